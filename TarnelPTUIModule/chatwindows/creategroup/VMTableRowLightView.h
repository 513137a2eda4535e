#pragma once

#include <memory>

#include "ui/TableRowView.h"

// The row view of the create-group window's lists: a light blue selection
// and always the light interior style, so that the rows' dark text stays.
class VMTableRowLightView : public ui::TableRowView {
public:
    static std::shared_ptr<VMTableRowLightView> create(const ui::Rect& frame = {});

    void drawSelectionInRect(const ui::Rect& dirtyRect) override;
    ui::BackgroundStyle interiorBackgroundStyle() const override { return ui::BackgroundStyle::Normal; }

protected:
    using ui::TableRowView::TableRowView;
};

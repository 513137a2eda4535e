#pragma once

#include <map>
#include <memory>

#include "ui/TableView.h"

// A table of rows built in advance: the owner registers each row's view by
// row index and hands it out from its view-for-row. No row shows a selection.
class VMTableControl : public ui::TableView {
public:
    static std::shared_ptr<VMTableControl> create(const ui::Rect& frame = {});

    void addRowView(const ui::ViewRef& view, long row);
    // Null when no view is registered for the row.
    ui::ViewRef findRowView(long row) const;
    // Takes every registered view that the table holds out of it, then forgets them all.
    void removeAllRowViews();

protected:
    explicit VMTableControl(const ui::Rect& frame);

private:
    std::map<long, ui::ViewRef> m_rowViews;
};

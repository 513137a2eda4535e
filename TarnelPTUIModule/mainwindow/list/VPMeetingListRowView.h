#pragma once

#include <memory>

#include "ui/TableRowView.h"

class VPMeetingListItemView;

// The row view of the meeting list: a light background, a grey separator
// along its bottom edge, a pale blue selection that keeps the contents in
// their normal look, and its cell view hovered while the row is selected.
class VPMeetingListRowView : public ui::TableRowView {
public:
    static std::shared_ptr<VPMeetingListRowView> create();

    // The first subview that is a meeting list cell view, null when none.
    std::shared_ptr<VPMeetingListItemView> cellView() const;

    void setSelected(bool selected) override;
    ui::BackgroundStyle interiorBackgroundStyle() const override { return ui::BackgroundStyle::Normal; }
    void drawSelectionInRect(const ui::Rect& dirtyRect) override;
    void drawBackgroundInRect(const ui::Rect& dirtyRect) override;
    void drawSeparatorInRect(const ui::Rect& dirtyRect);
    // Background, selection when selected, then the separator.
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    VPMeetingListRowView();
};

#pragma once

#include <memory>

#include "VCommonUI/VMInnerFocusRingOutlineView.h"

// The contact outline of the contacts-and-chats panel: Space or Return on
// the selected row acts as a click, a right click asks the delegate (a
// VMPTUserListMenuDelegate) for that row's menu, and no row has a disclosure
// mark: groups open and close when their rows are clicked.
class VMPTUserOutlineView : public VMInnerFocusRingOutlineView {
public:
    static std::shared_ptr<VMPTUserOutlineView> create(const ui::Rect& frame = {});

    bool needsPanelToBecomeKey() const { return false; }
    bool acceptsFirstResponder() override { return true; }
    std::shared_ptr<ui::Menu> menuForEvent(const ui::Event& event) override;
    void keyDown(const ui::Event& event) override;
    // The zero rectangle: there is no disclosure mark to draw or hit.
    ui::Rect frameOfOutlineCellAtRow(long row) const;

protected:
    explicit VMPTUserOutlineView(const ui::Rect& frame);
};

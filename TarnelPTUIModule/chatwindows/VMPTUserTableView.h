#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMInnerFocusRingTableView.h"
#include "ui/IndexSet.h"

// The flat contact lists (a group chat's members, the create-group window's
// picks): Space or Return on the selected row acts as a click, a right click
// asks the delegate (a VMPTUserListMenuDelegate) for that row's menu, and the
// selected row survives a reload that keeps it.
class VMPTUserTableView : public VMInnerFocusRingTableView {
public:
    static std::shared_ptr<VMPTUserTableView> create(const ui::Rect& frame = {});

    // Rows come and go one at a time through these two calls.
    virtual void insertRowsAtIndexes(const ui::IndexSet& rows, uint32_t animation)
    {
        ui::TableView::insertRowsAtIndexes(rows, animation);
    }
    virtual void removeRowsAtIndexes(const ui::IndexSet& rows, uint32_t animation)
    {
        ui::TableView::removeRowsAtIndexes(rows, animation);
    }

    // Reloads, then selects the row selected before when the table still has it.
    void reloadData();

    bool needsPanelToBecomeKey() const { return false; }
    bool acceptsFirstResponder() override { return true; }
    std::shared_ptr<ui::Menu> menuForEvent(const ui::Event& event) override;
    void keyDown(const ui::Event& event) override;

protected:
    explicit VMPTUserTableView(const ui::Rect& frame);
};

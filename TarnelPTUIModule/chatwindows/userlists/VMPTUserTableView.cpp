/*
 * A flat contact table that keeps its selected row across a reload. Menus and activation keys
 * follow the shared list rules, and keys not taken there go on to the base class.
 */
#include "chatwindows/VMPTUserTableView.h"

#include "VCommonUI/VMTableViewAdditions.h"
#include "chatwindows/VMPTUserListMenuDelegate.h"
#include "chatwindows/userlists/UserListEvents.h"

std::shared_ptr<VMPTUserTableView> VMPTUserTableView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTUserTableView>(new VMPTUserTableView(frame));
}

VMPTUserTableView::VMPTUserTableView(const ui::Rect& frame)
    : VMInnerFocusRingTableView(frame)
{
}

void VMPTUserTableView::reloadData()
{
    // Read before the reload, which may drop the selection.
    const long selected = selectedRow();
    ui::TableView::reloadData();
    // The new row count decides: with row 3 selected, five rows select it again, two rows leave it
    // dropped.
    if (selected >= 0 && selected < numberOfRows())
        selectRow(*this, selected);
}

std::shared_ptr<ui::Menu> VMPTUserTableView::menuForEvent(const ui::Event& event)
{
    return userlists::menuForEvent(*this, event, dynamic_cast<VMPTUserListMenuDelegate*>(delegate().get()));
}

void VMPTUserTableView::keyDown(const ui::Event& event)
{
    if (!userlists::takeActivationKey(*this, event))
        VMInnerFocusRingTableView::keyDown(event);
}

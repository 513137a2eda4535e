/*
 * An outline for contact lists that takes its menu and activation keys from the shared list rules,
 * hands other keys to its base class, and shows no disclosure mark.
 */
#include "chatwindows/VMPTUserOutlineView.h"

#include "chatwindows/VMPTUserListMenuDelegate.h"
#include "chatwindows/userlists/UserListEvents.h"

std::shared_ptr<VMPTUserOutlineView> VMPTUserOutlineView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTUserOutlineView>(new VMPTUserOutlineView(frame));
}

VMPTUserOutlineView::VMPTUserOutlineView(const ui::Rect& frame)
    : VMInnerFocusRingOutlineView(frame)
{
}

std::shared_ptr<ui::Menu> VMPTUserOutlineView::menuForEvent(const ui::Event& event)
{
    // The cast gives null when there is no delegate or it offers no menus; the shared rule then
    // returns no menu.
    return userlists::menuForEvent(*this, event, dynamic_cast<VMPTUserListMenuDelegate*>(delegate().get()));
}

void VMPTUserOutlineView::keyDown(const ui::Event& event)
{
    if (!userlists::takeActivationKey(*this, event))
        VMInnerFocusRingOutlineView::keyDown(event);
}

ui::Rect VMPTUserOutlineView::frameOfOutlineCellAtRow(long /*row*/) const { return {}; }

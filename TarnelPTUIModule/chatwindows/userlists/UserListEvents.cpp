/*
 * Decides what a right click or a key press means for a contact list. The list views call in with
 * themselves and the event; a click is turned into a row and passed to the menu delegate, a key
 * into the list's own action.
 */
#include "chatwindows/userlists/UserListEvents.h"

#include "chatwindows/VMPTUserListMenuDelegate.h"
#include "ui/Event.h"
#include "ui/TableView.h"

namespace userlists {

namespace {

constexpr uint16_t kSpaceKeyCode = 49;
constexpr uint16_t kReturnKeyCode = 36;
// Every modifier flag lies at or above the Caps Lock bit.
constexpr ui::ModifierFlags kFirstModifierFlag = 0x10000;

} // namespace

std::shared_ptr<ui::Menu> menuForEvent(ui::TableView& list, const ui::Event& event, VMPTUserListMenuDelegate* delegate)
{
    if (!delegate)
        return nullptr;
    // The event is in window coordinates; rowAtPoint() needs the list's own.
    const ui::Point point = list.convertPointFromView(event.locationInWindow(), nullptr);
    const long row = list.rowAtPoint(point);
    if (row < 0)
        return nullptr;
    return delegate->getOutlineViewMenu({ { "sender", base::Value(list.shared_from_this()) },
                                          { "row", base::Value(static_cast<int64_t>(row)) } });
}

bool takeActivationKey(ui::TableView& list, const ui::Event& event)
{
    const long selected = list.selectedRow();
    // Also refuses a selection past the current last row, so the action never runs for a row that
    // is gone.
    if (selected < 0 || selected >= list.numberOfRows())
        return false;
    const uint16_t key = event.keyCode();
    // Flags are compared as a number, so a single modifier bit is enough to refuse the key.
    if ((key != kSpaceKeyCode && key != kReturnKeyCode) || event.modifierFlags() >= kFirstModifierFlag)
        return false;
    list.sendAction();
    return true;
}

} // namespace userlists

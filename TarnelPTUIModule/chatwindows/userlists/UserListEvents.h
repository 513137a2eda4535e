#pragma once

#include <memory>

#include "ui/Forward.h"

class VMPTUserListMenuDelegate;

// The keyboard and context-menu rules the contact lists share.
namespace userlists {

// The delegate's menu for the row under the right click: null without a
// delegate that offers menus, or below the last row.
std::shared_ptr<ui::Menu> menuForEvent(ui::TableView& list, const ui::Event& event,
                                       VMPTUserListMenuDelegate* delegate);
// Space or Return without a modifier (Caps Lock counts as one), with a row
// selected: the list sends its action with itself as the sender. True when
// the key was taken so; any other key is left to the list's base class.
bool takeActivationKey(ui::TableView& list, const ui::Event& event);

} // namespace userlists

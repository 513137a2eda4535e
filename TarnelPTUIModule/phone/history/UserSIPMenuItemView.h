#pragma once

#include <memory>

#include "ui/View.h"

// A menu item's own look for the phone's contact menus: a light blue band
// while the item is highlighted and its title in black, medium weight when
// highlighted. No menu of the client uses it yet.
class UserSIPMenuItemView : public ui::View {
public:
    static std::shared_ptr<UserSIPMenuItemView> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};

#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Geometry.h"

namespace ui {
class Window;
}

// The gallery's controller: its user list, pages and tiles.
//
// Not built yet: its base size and the window its grid is laid out for are
// declared; nothing creates it.
class VMConfWallViewController : public base::Object {
public:
    // The meeting window's base content size.
    static ui::Size getBaseViewSize();

    // The window that shows the gallery; null here.
    virtual std::shared_ptr<ui::Window> getCurrentWindow() const { return nullptr; }
    // Clears the raised-hand marks of all tiles.
    virtual void lowerAllUsersHand() { }

protected:
    VMConfWallViewController() = default;
};

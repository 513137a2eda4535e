#pragma once

#include <functional>
#include <memory>

#include "ui/Button.h"
#include "ui/TouchBar.h"

// Whether the machine has a touch bar the client may fill (the system says;
// off by default).
bool NSTouchBarAvaliable();

// The framework's touch-bar helpers.
class VMTouchBar {
public:
    // A touch-bar item that stands for a button of a window: its view is a
    // touch-bar button with the button's title and image, and pressing it
    // clicks the window's button (nothing once that button is gone). The
    // item's identifier is the button's identifier, or a fresh automatic one.
    // Null for a null button.
    static std::shared_ptr<ui::CustomTouchBarItem> buttonItemWithAssociatedButton(const ui::ButtonRef& button);
    // The same, after which `handler` may change the touch-bar button (its
    // title, image, width) without touching the window's button.
    static std::shared_ptr<ui::CustomTouchBarItem> buttonItemWithAssociatedButton(
        const ui::ButtonRef& button, const std::function<void(ui::Button& barButton)>& handler);
    // A new, empty touch bar under a fresh automatic customisation identifier.
    static std::shared_ptr<ui::TouchBar> touchaBar();
};

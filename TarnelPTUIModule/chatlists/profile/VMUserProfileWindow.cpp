/*
 * Builds the card's window with a clear, non-opaque background; the constructor is protected, so
 * callers go through the factory and share ownership.
 */
#include "chatlists/profile/VMUserProfileWindow.h"

#include "ui/Color.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMUserProfileWindow> VMUserProfileWindow::create()
{
    return std::shared_ptr<VMUserProfileWindow>(new VMUserProfileWindow());
}

VMUserProfileWindow::VMUserProfileWindow()
    : ui::Window(ui::Rect(0, 0, kWidth, kInitialHeight), ui::WindowStyle::Borderless)
{
    setHasShadow(true);
    setOpaque(false);
    setBackgroundColor(ui::Color::clearColor());
    setLevel(ui::WindowLevel::Normal);
    // The shared pointers own the window, so closing must not release it too.
    setReleasedWhenClosed(false);
}

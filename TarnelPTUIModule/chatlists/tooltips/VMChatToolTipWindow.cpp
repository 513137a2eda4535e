/*
 * Sets up a see-through window, so that just what its content view draws, and the shadow, are
 * seen.
 */
#include "chatlists/tooltips/VMChatToolTipWindow.h"

#include "ui/Color.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMChatToolTipWindow> VMChatToolTipWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMChatToolTipWindow>(new VMChatToolTipWindow(contentRect));
}

VMChatToolTipWindow::VMChatToolTipWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
{
    setHasShadow(true);
    setBackgroundColor(ui::Color::clearColor());
    setOpaque(false);
    setLevel(ui::WindowLevel::Normal + 1);
    // The controller closes this window and shows it again later.
    setReleasedWhenClosed(false);
}

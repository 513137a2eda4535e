/*
 * Builds a borderless, transparent window with a shadow for the search drop-down, ignoring the
 * style mask passed in.
 */
#include "chatlists/search/VMChatSearchMenuWindow.h"

#include "ui/Color.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMChatSearchMenuWindow> VMChatSearchMenuWindow::create(const ui::Rect& contentRect, uint32_t /*styleMask*/)
{
    std::shared_ptr<VMChatSearchMenuWindow> window(new VMChatSearchMenuWindow(contentRect));
    window->setHasShadow(true);
    window->setBackgroundColor(ui::Color::clearColor());
    window->setOpaque(false);
    // The shared pointer owns the window, so closing must not release it too.
    window->setReleasedWhenClosed(false);
    return window;
}

VMChatSearchMenuWindow::VMChatSearchMenuWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
{
}

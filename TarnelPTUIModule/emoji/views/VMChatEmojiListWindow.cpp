/*
 * Provides the picker's borderless, transparent window, kept one level above normal windows, and
 * turns Escape into a close request to its controller.
 */
#include "emoji/VMChatEmojiListWindow.h"

#include "emoji/VMChatEmojiWindowController.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMChatEmojiListWindow> VMChatEmojiListWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMChatEmojiListWindow>(new VMChatEmojiListWindow(contentRect));
}

VMChatEmojiListWindow::VMChatEmojiListWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
{
    // Both settings are needed for the areas the content leaves clear to show what lies behind.
    setOpaque(false);
    setBackgroundColor(ui::Color::clearColor());
    setLevel(ui::WindowLevel::Normal + 1);
    setHasShadow(true);
    // Shared pointers own the window, so closing it must not release it too.
    setReleasedWhenClosed(false);
}

void VMChatEmojiListWindow::keyDown(const ui::Event& event)
{
    auto controller = std::dynamic_pointer_cast<VMChatEmojiWindowController>(windowController());
    if (event.keyCode() == kEscapeKeyCode && controller) {
        controller->closeEmojiWnd();
        return;
    }
    // Other keys, and Escape without a picker controller, get the default handling.
    ui::Window::keyDown(event);
}

#include "chatlists/notify/VMChatNotificationWindow.h"

#include "chatlists/VMChatNotificationWindowController.h"
#include "ui/Color.h"

std::shared_ptr<VMChatNotificationWindow> VMChatNotificationWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMChatNotificationWindow>(new VMChatNotificationWindow(contentRect));
}

VMChatNotificationWindow::VMChatNotificationWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::NonactivatingPanel)
{
    setOpaque(false);
    setBackgroundColor(ui::Color::clearColor());
    setAlphaValue(1.0);
    setMovable(false);
    setLevel(ui::WindowLevel::MainMenu + 3);
    setReleasedWhenClosed(false);
}

void VMChatNotificationWindow::mouseDown(const ui::Event&)
{
    if (auto controller = std::dynamic_pointer_cast<VMChatNotificationWindowController>(windowController()))
        controller->mouseClicked();
}

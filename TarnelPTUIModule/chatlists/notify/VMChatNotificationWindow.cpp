/*
 * Creates the bubble's window as a non-activating panel, three levels above the main menu, and
 * sends a mouse-down to the controller's mouseClicked().
 */
#include "chatlists/notify/VMChatNotificationWindow.h"

#include "chatlists/VMChatNotificationWindowController.h"
#include "chatlists/notices/NoticeWindowStyle.h"

std::shared_ptr<VMChatNotificationWindow> VMChatNotificationWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMChatNotificationWindow>(new VMChatNotificationWindow(contentRect));
}

VMChatNotificationWindow::VMChatNotificationWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::NonactivatingPanel)
{
    chat_notices::styleNoticeWindow(*this, ui::WindowLevel::MainMenu + 3);
}

void VMChatNotificationWindow::mouseDown(const ui::Event&)
{
    // A missing controller, or one of another type, casts to null and the click is ignored.
    if (auto controller = std::dynamic_pointer_cast<VMChatNotificationWindowController>(windowController()))
        controller->mouseClicked();
}

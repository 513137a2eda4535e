/*
 * Creates the alert window with new, since std::make_shared cannot reach its protected
 * constructor.
 */
#include "chatlists/alerts/VMChatAlertWindow.h"

std::shared_ptr<VMChatAlertWindow> VMChatAlertWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMChatAlertWindow>(new VMChatAlertWindow(contentRect));
}

/*
 * Creates the chat window through a factory, as its constructor is protected.
 */
#include "chat/window/VPChatInMeetingWindow.h"

std::shared_ptr<VPChatInMeetingWindow> VPChatInMeetingWindow::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    return std::shared_ptr<VPChatInMeetingWindow>(new VPChatInMeetingWindow(contentRect, styleMask));
}

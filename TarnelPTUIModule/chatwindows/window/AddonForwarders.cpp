// The chat windows hand an app card's overflow menu and its actions, and a
// jump into a chat's history, to the pane that shows the chat.
#include <memory>

#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"

void VMChatWindowController::showAddonMenuInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell)
{
    if (auto pane = getChatController(currentSessionID()))
        pane->showAddonMenuInCell(cell);
}

void VMChatWindowController::sendAddonActionWithInfo(const base::Dictionary& info)
{
    if (auto pane = getChatController(currentSessionID()))
        pane->sendAddonActionWithInfo(info);
}

void VMChatSingleChatWindow::showAddonMenuInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell)
{
    if (m_viewController)
        m_viewController->showAddonMenuInCell(cell);
}

void VMChatSingleChatWindow::sendAddonActionWithInfo(const base::Dictionary& info)
{
    if (m_viewController)
        m_viewController->sendAddonActionWithInfo(info);
}

void VMChatSingleChatWindow::jumpToHistoryWithRequestID(const std::string& requestID, const base::Value& date)
{
    if (m_viewController)
        m_viewController->jumpToHistoryWithRequestID(requestID, date);
}

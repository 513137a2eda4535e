// What the chat window and the single-chat window pass on to a pane: a
// member clicked in the mention popup, and keys typed elsewhere than in the
// pane's input box.
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "ui/Event.h"

void VMChatWindowController::selectUserInGroupList(const base::Dictionary& entry)
{
    if (auto pane = getChatController(currentSessionID()))
        pane->selectUserInGroupList(entry);
    else if (auto* popup = VMChatGroupListWindowController::defaultWindowController(); popup && isWindowLoaded())
        popup->removeFromPrarentWindow(window());
}

void VMChatSingleChatWindow::selectUserInGroupList(const base::Dictionary& entry)
{
    if (m_viewController)
        m_viewController->selectUserInGroupList(entry);
}

void VMChatSingleChatWindow::retainFocuse(const ui::Event& event)
{
    if (m_viewController)
        m_viewController->retainFocuse(event);
}

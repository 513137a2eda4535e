// What the chat window and the single-chat window pass on to a pane: a
// member clicked in the mention popup, and keys typed elsewhere than in the
// pane's input box.
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "ui/Event.h"

// The pane of the current session takes the chosen member. When there is no such pane, the choice
// is dropped and the popup is only detached from this window, provided the window is loaded.
void VMChatWindowController::selectUserInGroupList(const base::Dictionary& entry)
{
    if (auto pane = getChatController(currentSessionID()))
        pane->selectUserInGroupList(entry);
    else if (auto* popup = VMChatGroupListWindowController::defaultWindowController(); popup && isWindowLoaded())
        popup->removeFromPrarentWindow(window());
}

void VMChatSingleChatWindow::selectUserInGroupList(const base::Dictionary& entry)
{
    // The pane is null once cleanUp has released it, and late calls then do nothing.
    if (m_viewController)
        m_viewController->selectUserInGroupList(entry);
}

// Reached from VMSingleChatWindow::keyDown for keys the window doesn't handle itself.
void VMChatSingleChatWindow::retainFocuse(const ui::Event& event)
{
    if (m_viewController)
        m_viewController->retainFocuse(event);
}

// ---- The chat window's per-session forwarders: nothing without the session's pane ----

void VMChatWindowController::messageSendFailed(const MessageRef& message, const std::string& sessionID)
{
    // The session ID serves only to find the pane; the pane knows its own session, so the ID isn't
    // passed on. The forwarders below follow the same pattern.
    if (auto pane = forwardee(sessionID))
        pane->messageSendFailed(message);
}

// Unlike its neighbours, this one waits 0.1 seconds before telling the pane.
void VMChatWindowController::updateAttachmentWithMessageID(const std::string& messageID, const std::string& sessionID)
{
    auto pane = forwardee(sessionID);
    if (!pane)
        return;
    // Held weakly, so the wait neither keeps a closed pane alive nor calls into one that is gone.
    // The message ID is captured by value because the caller's reference may not last that long.
    std::weak_ptr<VMChatViewController> weakPane = pane;
    m_subscriptions.afterDelay(0.1, [weakPane, messageID] {
        if (auto kept = weakPane.lock())
            kept->updateAttachmentWithMessageID(messageID);
    });
}

void VMChatWindowController::updateFileProgressWithMessageID(const std::string& messageID, const std::string& sessionID,
                                                             int64_t ratio, int64_t completeSize, int64_t speed)
{
    // The three figures reach the pane unchanged and in the same order; no range check or rounding
    // happens here.
    if (auto pane = forwardee(sessionID))
        pane->updateFileProgressWithMessageID(messageID, ratio, completeSize, speed);
}

void VMChatWindowController::fileUplaodedWithMessageID(const std::string& messageID, const std::string& sessionID,
                                                       uint32_t result)
{
    if (auto pane = forwardee(sessionID))
        pane->fileUplaodedWithMessageID(messageID, result);
}

// Concerns a single message in the session, whereas onE2ESessionStateUpdate passes on a state for
// the pane as a whole.
void VMChatWindowController::onE2EMessageStateUpdate(const std::string& messageID, const std::string& sessionID,
                                                     uint32_t newState)
{
    if (auto pane = forwardee(sessionID))
        pane->updateE2EMessageStatus(messageID, newState);
}

void VMChatWindowController::onE2ESessionStateUpdate(const std::string& sessionID, uint32_t newState)
{
    if (auto pane = forwardee(sessionID))
        pane->updateE2EStatus(newState);
}

void VMChatWindowController::inputStatusChangedWithStatus(uint32_t status, const std::string& sessionID)
{
    if (auto pane = forwardee(sessionID))
        pane->inputStatusChangedWithStatus(status);
}

void VMChatWindowController::addGroupUser(const FriendRef& user, const std::string& sessionID)
{
    // Adding takes the whole friend object, while removal needs only the JID.
    if (auto pane = forwardee(sessionID))
        pane->addGroupUser(user);
}

void VMChatWindowController::removeGroupUser(const std::string& jid, const std::string& sessionID)
{
    if (auto pane = forwardee(sessionID))
        pane->removeGroupUser(jid);
}

// The ID is a session's, not an animation's: the pane is told to stop without being told which
// animation.
void VMChatWindowController::stopAnimationWithID(const std::string& sessionID)
{
    if (auto pane = forwardee(sessionID))
        pane->stopAnimation();
}

void VMChatWindowController::responseMessage(const std::string& text, const std::string& sessionID)
{
    if (auto pane = forwardee(sessionID))
        pane->responseMessage(text);
}

void VMChatWindowController::cleanUpUnreadMessages(const std::string& sessionID)
{
    if (auto pane = forwardee(sessionID))
        pane->cleanUpUnreadMessages();
}

// The request ID goes along with the result so that the pane can match the answer to its query. An
// answer for a session without a pane is dropped.
void VMChatWindowController::onQuerySessionFilesResponse(const std::string& sessionID, const std::string& requestID,
                                                         int32_t result, const IDs& fileIDs, int64_t timeStamp)
{
    if (auto pane = forwardee(sessionID))
        pane->onQueryFilesResponse(requestID, result, fileIDs, timeStamp);
}

/*
 * Passes a GIF download notification to the chat pane found for its session, and returns false
 * when the session id is missing or no pane exists, so the caller can handle it.
 */
#include "emoji/VMGiphyMgr.h"

#include "chatview/VMChatViewController.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"

bool VMGiphyMgr::isProcessedByChatSessionView(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    const std::string sessionID = info ? (*info)["_session_id"].stringValue() : std::string();
    auto chats = ptmanagers::chatMgr();
    auto pane = chats && !sessionID.empty() ? chats->getChatViewControllerBySessionId(sessionID) : nullptr;
    if (!pane)
        return false;
    pane->onGiphyDownloaded(notification);
    return true;
}

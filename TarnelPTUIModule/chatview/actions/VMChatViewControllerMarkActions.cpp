/*
 * Toggles the unread mark of one message and clears the whole session's unread state. Both
 * commands work through the session of the connected messenger, then call markUnreadOrReadChanged
 * and refresh the heads of the changed messages in the main list. The GUIDs marked from the menu
 * are also tracked in m_newAddedMarkUnreadMsgArray.
 */
#include "chatview/VMChatViewController.h"

#include <algorithm>
#include <string>

#include "chatview/VMChatMessagesTextView.h"
#include "chatview/actions/ActionSupport.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/MenuItem.h"

void VMChatViewController::onMenuMarkUnread(ui::MenuItem& /*item*/)
{
    MessageRef message = getSelectMessage();
    VMMessengerAdapter* adapter = message ? chat_actions::connectedMessenger() : nullptr;
    auto session = adapter ? adapter->getSessionByID(m_sessionId) : nullptr;
    if (!session)
        return;
    const Text& guid = message->m_XMPPGuid;
    const std::string key = guid.value_or("");
    bool changed = false;
    if (session->isMessageMarkUnread(guid)) {
        changed = session->unmarkUnreadMessage(guid);
        std::erase(m_newAddedMarkUnreadMsgArray, key);
    } else {
        changed = session->markMessageAsUnread(guid);
        m_newAddedMarkUnreadMsgArray.push_back(key);
    }
    if (!changed)
        return;
    markUnreadOrReadChanged();
    if (m_textView)
        m_textView->updateHeadForMessage(message, false);
}

void VMChatViewController::onMenuMarkAllRead(ui::MenuItem& /*item*/)
{
    VMMessengerAdapter* adapter = chat_actions::connectedMessenger();
    auto session = adapter ? adapter->getSessionByID(m_sessionId) : nullptr;
    if (!session)
        return;
    if (session->getUnreadMessageCount() > 0)
        cleanUpUnreadMessages();
    // Marks are kept apart from the unread count, so they are handled even when that count is
    // zero. The array holds server-side times, and each one has to be turned back into a message
    // before its mark and head can change.
    const auto marked = session->getMarkUnreadMessageArray();
    if (!marked || marked->empty())
        return;
    for (const int64_t serverTime : *marked) {
        MessageRef message = session->getMessageByServerSideTime(static_cast<uint64_t>(serverTime));
        if (message && session->unmarkUnreadMessage(message->m_XMPPGuid) && m_textView)
            m_textView->updateHeadForMessage(message, false);
    }
    // The loop passes over a time that finds no message; this call clears such marks as well.
    session->clearAllMarkedUnreadMessage();
    markUnreadOrReadChanged();
}

/*
 * Carries out the message menu's delete and revoke choices on the selected message. Delete picks
 * its route by state and type: a failed send is removed locally, a picture or file is unshared by
 * its web file ID, and an E2E picture or file, like the remaining messages, is revoked through the
 * session. Revoke takes back only a message the user sent, within a time window. Both give up
 * quietly when there is no connected messenger or no selected message.
 */
#include "chatview/VMChatViewController.h"

#include <cstdint>
#include <string>

#include "base/Object.h"
#include "chatlists/VMChatFileItem.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/actions/ActionSupport.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/MenuItem.h"

namespace delete_actions {

// A message whose send failed was never delivered.
bool sendFailed(const VMMessageAdapter& message) { return message.m_msgState == 4 || message.m_msgState == 6; }

bool isPictureOrFile(const VMMessageAdapter& message)
{
    switch (message.m_msgType) {
    case VMChatViewController::kSendPicture:
    case VMChatViewController::kSendPNGPicture:
    case VMChatViewController::kSendGIFPicture:
    case VMChatViewController::kSendFile: return true;
    default: return false;
    }
}

// A sent message may be taken back for this long after it was sent.
constexpr int64_t kRevokeSeconds = 120;

} // namespace delete_actions

void VMChatViewController::onMenuDelete(ui::MenuItem& /*item*/)
{
    VMMessengerAdapter* adapter = chat_actions::connectedMessenger();
    MessageRef message = adapter ? getSelectMessage() : nullptr;
    if (!message)
        return;
    auto session = getChatSession();
    // This test comes before the type tests, so a picture or file that failed to send is also
    // removed by its local message ID and no unshare or revoke is asked for it.
    if (delete_actions::sendFailed(*message)) {
        // Never delivered: it goes from here only, with its resend mark.
        if (session)
            session->deleteLocalMessage(message->m_msgID);
        const std::string messageID = message->m_msgID.value_or("");
        if (m_textView) {
            m_textView->getRecsendCellByID(messageID, true);
            m_textView->deleteMessageWithID(messageID);
        }
        removeMessageIDInMessagesArray(messageID);
        return;
    }
    // A sticker is kept out of this branch even when its type is a picture, so it falls through to
    // the plain revoke at the end.
    if (!message->isStickerMessage && delete_actions::isPictureOrFile(*message)) {
        if (message->isE2EMessage) {
            if (session)
                session->revokeMessageByXMPPGuid(message->m_XMPPGuid);
            return;
        }
        // The file is withdrawn from this chat; the messenger's events update the list.
        auto file = adapter->getFIleWithMessageID(message->m_XMPPGuid, m_sessionId);
        const std::string webID = file ? file->webFileID().value_or("") : std::string();
        if (!webID.empty())
            adapter->unshareWithFileID(webID, { sessionId() });
        return;
    }
    if (message->m_msgType == kSendText && m_textView)
        m_textView->hideLinkPreviewWithID(message->m_XMPPGuid.value_or(""), true);
    if (session)
        session->revokeMessageByXMPPGuid(message->m_XMPPGuid);
}

void VMChatViewController::onMenuRevokeMessage(const base::Object* /*sender*/)
{
    MessageRef message = getSelectMessage();
    VMMessengerAdapter* adapter = message ? chat_actions::connectedMessenger() : nullptr;
    if (!adapter || !message->m_senderID || *message->m_senderID != getMyJID() || !message->m_timeStamp)
        return;
    const int64_t sent = static_cast<int64_t>(message->m_timeStamp->timeIntervalSince1970());
    // Age is measured on the messenger's server time, so a wrong local clock does not move the
    // window. A message sent at 1000 can be revoked at 1120 (age 120) but not at 1121, and one
    // that seems to come from the future is refused too.
    const int64_t age = adapter->serverTimeInterval() - sent;
    if (age < 0 || age > delete_actions::kRevokeSeconds)
        return;
    if (auto session = getChatSession())
        session->revokeMessageByXMPPGuid(message->m_XMPPGuid);
}

// Receiving a chat message: kept, counted while the chat hides, tipped by
// the toolbar, listed by the window and spoken.
#include "chat/VPConfChatMgr.h"

#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Notification.h"
#include "base/StringFormat.h"
#include "business/IQorUser.h"
#include "chat/VPChatInMeeting.h"
#include "chat/VPChatMessageHelper.h"
#include "chat/window/VPChatInMeetingWindowCtrl.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VPAvatarImageHelper.h"

namespace {

std::string localized(std::string_view key)
{
    return VPBundleHelper::localizedString(key);
}

std::string format(std::string_view key, const std::vector<std::string>& arguments)
{
    return base::stringWithFormat(localized(key), arguments);
}

bool isChatOff()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isChatOff();
}

// A file message's description: shared with everyone or all panelists, or
// sent to one person.
std::string fileDescription(const VPChatInMeeting& message)
{
    const bool toGroup = message.receiveID() == VPChatInMeeting::kToEveryone
        || message.receiveID() == VPChatInMeeting::kToAllPanelists;
    return localized(toGroup ? "Shared a file in the meeting." : "Sent you a file.");
}

} // namespace

void VPConfChatMgr::chatMessageReceivedNotification(const base::Notification& notification)
{
    if (isChatOff() || !m_chatMessageHelper)
        return;
    const auto messageId = VPConfEventHandler::parseNotify(notification).stringValue();
    auto message = messageId.empty() ? nullptr : m_chatMessageHelper->getMessageByID(messageId);
    if (!message)
        return;
    message->setPhotoURL(VPAvatarImageHelper::getUserAvatarPathByUser(static_cast<uint32_t>(message->sendID())));
    m_chats.push_back(message);
    if (!message->isSelfSend()) {
        if (!markSentToMe(*message))
            return;
        if (!isChatShowing())
            countAndTip(*message);
    }
    if (m_windowController)
        m_windowController->receiveMessage(message);
    speakChatMessage(message);
}

// Marks a message addressed to the local user; NO when there is no local user.
bool VPConfChatMgr::markSentToMe(VPChatInMeeting& message) const
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    if (!me)
        return false;
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool sameUser = helper && helper->isSameUser(static_cast<uint32_t>(message.receiveID()), me->GetUserId());
    const std::string myJid = me->GetJID().str();
    if (sameUser || (!myJid.empty() && message.receiveJID() == myJid))
        message.setIsSendToMe(true);
    return true;
}

void VPConfChatMgr::countAndTip(const VPChatInMeeting& message)
{
    plusplusFriendUnread(message.sendID());
    setUnread(m_unread + 1);
    if (auto toolbar = managers::toolbarController())
        toolbar->showChatTip(message.photoURL().value_or(""), tipTitle(message), tipDescription(message),
                             static_cast<uint32_t>(message.sendID()), static_cast<uint32_t>(message.receiveID()));
}

std::string VPConfChatMgr::tipTitle(const VPChatInMeeting& message)
{
    const std::string sender = message.sendName().value_or("");
    if (message.isFile())
        return sender;
    switch (message.messageType()) {
    case VPChatInMeeting::kToEveryone:
        return format("From %@ to Everyone", { sender });
    case VPChatInMeeting::kToAllPanelists:
        return format("From %@ to All Panelists", { sender });
    case VPChatInMeeting::kToOneAndAllPanelists:
        return message.isSendToMe() ? format("From %@ to Me, All Panelists", { sender })
                                    : format("From %@ to %@, All Panelists", { sender, message.receiveName().value_or("") });
    default:
        return format("From %@ to Me (Privately)", { sender });
    }
}

std::string VPConfChatMgr::tipDescription(const VPChatInMeeting& message)
{
    return message.isFile() ? fileDescription(message) : message.messageContent().value_or("");
}

// "Ann to everyone: hello", "Ann to me: ...", "Your message was sent to
// everyone" (a self-sent text has no body).
std::string VPConfChatMgr::spokenText(const VPChatInMeeting& message)
{
    const bool privately = message.messageType() == VPChatInMeeting::kPrivately;
    const std::string receiver = privately ? message.receiveName().value_or("") : localized("everyone");
    std::string prefix;
    if (message.isSelfSend())
        prefix = localized("Your message was sent to ") + receiver;
    else
        prefix = format("%@ to %@", { message.sendName().value_or(""), message.isSendToMe() ? localized("me") : receiver });
    std::string body;
    if (message.isFile())
        body = fileDescription(message);
    else if (!message.isSelfSend())
        body = message.messageContent().value_or("");
    return body.empty() ? prefix : base::stringWithFormat("%@: %@", { prefix, body });
}

void VPConfChatMgr::speakChatMessage(const std::shared_ptr<VPChatInMeeting>& message) const
{
    if (message && !isChatOff())
        VMSpeecher::speakString(spokenText(*message));
}

// Counts under the key of the first sender the conference calls the same
// user, so a participant who rejoined under a new id keeps one count.
void VPConfChatMgr::plusplusFriendUnread(int32_t senderId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    for (auto& [key, count] : m_unreadDic) {
        if (helper && helper->isSameUser(static_cast<uint32_t>(std::stoll(key)), static_cast<uint32_t>(senderId))) {
            ++count;
            return;
        }
    }
    m_unreadDic[std::to_string(senderId)] = 1;
}

int32_t VPConfChatMgr::getUnreadWithFriendId(int32_t userId) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    for (const auto& [key, count] : m_unreadDic)
        if (helper && helper->isSameUser(static_cast<uint32_t>(std::stoll(key)), static_cast<uint32_t>(userId)))
            return count;
    return 0;
}

/*
 * Writes a system message in two steps: the messenger stores it and returns an ID, then the bridge
 * is shown a message built around that ID. The order matters, because an empty ID from a failed
 * store is what keeps tell() quiet.
 */
#include "messaging/sink/IMSystemMessage.h"

#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/sink/SinkSupport.h"

std::string IMSystemMessage::store() const
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return {};
    const auto stored = messenger->insertSystemMessage(sessionID, messageID, buddyID, body, time, type, isRead,
                                                       serverSideTime, prevMsgTime);
    return stored.value_or(std::string());
}

void IMSystemMessage::tell(const std::string& storedID, int32_t shownType,
                           const std::optional<std::string>& sender) const
{
    // Without a bridge the line stays stored but is not announced, so the bridge must be set
    // before telling.
    if (storedID.empty() || !bridge)
        return;
    auto message = VMMessageAdapter::init();
    message->m_msgID = storedID;
    message->m_msgType = shownType;
    // A one-to-one conversation is stored under its peer, but shown under its session ID.
    message->m_msgGroupID = sessionID.empty() && buddyID ? *buddyID : sessionID;
    message->m_timeStamp = time;
    message->m_msgBody = body;
    message->m_isUnread = false;
    // With no sender given, the message keeps whatever sender init() left in it.
    if (sender)
        message->m_senderID = sender;
    bridge->onSystemMessageReceive(message);
}

std::string IMSystemMessage::storeAndTell(int32_t shownType, const std::optional<std::string>& sender) const
{
    const std::string storedID = store();
    tell(storedID, shownType, sender);
    return storedID;
}

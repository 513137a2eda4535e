#include "chatlists/VMChatSearchMessageInfo.h"

#include "business/MessengerUIRecords.h"

std::shared_ptr<VMChatSearchMessageInfo> VMChatSearchMessageInfo::initWithMessageContent(
    const MessageSearchResult_s& content)
{
    auto info = std::shared_ptr<VMChatSearchMessageInfo>(new VMChatSearchMessageInfo());
    info->m_sessionID = content.sessionID.str();
    info->m_messageID = content.messageID.str();
    info->m_senderJID = content.senderJID.str();
    info->m_senderName = content.senderName.str();
    info->m_body = content.body.str();
    info->m_searchKey = content.searchKey.str();
    info->m_timeStamp = content.timeStamp;
    info->m_positions = content.positions;
    return info;
}

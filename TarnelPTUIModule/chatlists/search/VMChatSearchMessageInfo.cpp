/*
 * Copies one message search hit into an object that the search list can hold, turning each text
 * field into a plain string and the hit positions into ranges.
 */
#include "chatlists/VMChatSearchMessageInfo.h"

#include <algorithm>

#include "business/MessengerUIRecords.h"
#include "chatlists/search/SearchHitRanges.h"

namespace {

std::string withoutLineBreaks(std::string text)
{
    // Both characters are dropped with nothing put in their place, so "one\r\ntwo" becomes
    // "onetwo" and the body stays on one line.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

} // namespace

std::shared_ptr<VMChatSearchMessageInfo> VMChatSearchMessageInfo::initWithMessageContent(
    const MessageSearchResult_s& content)
{
    auto info = std::shared_ptr<VMChatSearchMessageInfo>(new VMChatSearchMessageInfo());
    info->m_sessionID = content.sessionID.str();
    info->m_messageID = content.messageID.str();
    info->m_senderJID = content.senderJID.str();
    info->m_senderName = content.senderName.str();
    info->m_body = withoutLineBreaks(content.body.str());
    info->m_searchKey = content.searchKey.str();
    info->m_timeStamp = content.timeStamp;
    info->m_positions = searchHitRanges(content.positions);
    return info;
}

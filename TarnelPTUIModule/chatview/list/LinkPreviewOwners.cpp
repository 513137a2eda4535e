// Which message shows the preview of each link: the first message that
// carried it, until a message carrying it an hour later or more takes it over.
#include <map>
#include <string>

#include "base/Date.h"
#include "chatview/VMChatMessagesTextView.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"

namespace {

// Within this many seconds of its owner's message, a message shows no second preview of a link.
constexpr double kLinkTakeOverSeconds = 3600;

} // namespace

// Decides whether this message may show the link's preview, and on a takeover also records it as
// the new owner, so asking can change the state. A link without an owner goes to the message that
// asks, as does one whose owner the session no longer finds or whose times cannot be compared.
bool VMChatMessagesTextView::isNeedShowLinkPreview(const std::string& link, const std::string& guid)
{
    if (isHistory() || link.empty() || guid.empty())
        return false;
    const Text key = simpleURLString(link);
    auto session = getChatSession();
    auto message = session ? session->getMessageByXMPPGuid(guid) : nullptr;
    if (!key || key->empty() || !message)
        return false;
    Text ownerGuid;
    if (m_link2MSGGuidDict) {
        if (const auto owner = m_link2MSGGuidDict->find(*key); owner != m_link2MSGGuidDict->end())
            ownerGuid = owner->second;
    }
    auto ownerMessage = ownerGuid ? session->getMessageByXMPPGuid(ownerGuid) : nullptr;
    if (ownerMessage && ownerMessage->m_timeStamp && message->m_timeStamp && message->m_XMPPGuid) {
        // With the owner sent at second 1000, a message from 4599 is refused (3599 < 3600) and one
        // from 4600 takes over. An earlier message is refused. At a difference of 0 only the owner
        // itself passes, so rebuilding its preview works while another message of the same time is
        // turned away.
        const double since = message->m_timeStamp->timeIntervalSinceDate(*ownerMessage->m_timeStamp);
        if (since < 0)
            return false;
        if (since == 0 && guid == *ownerGuid)
            return true;
        if (since < kLinkTakeOverSeconds)
            return false;
    }
    updateLink(link, guid);
    return true;
}

// Sets the owner without comparing times, overwriting an earlier one; isNeedShowLinkPreview makes
// that comparison beforehand.
bool VMChatMessagesTextView::updateLink(const std::string& link, const std::string& guid)
{
    const Text key = link.empty() ? std::nullopt : simpleURLString(link);
    if (isHistory() || guid.empty() || !key || key->empty())
        return false;
    if (!m_link2MSGGuidDict)
        m_link2MSGGuidDict.emplace();
    (*m_link2MSGGuidDict)[*key] = guid;
    return true;
}

// Forgets links whose owner is older than the oldest message of the list. Entries whose owner
// cannot be found or has no time are kept.
void VMChatMessagesTextView::removeUnusedLink2MSGItems()
{
    if (!m_link2MSGGuidDict || m_link2MSGGuidDict->empty())
        return;
    const Text oldestID = oldestMessageID();
    auto session = getChatSession();
    auto oldest = session && oldestID ? session->getMessageByID(oldestID) : nullptr;
    if (!oldest || !oldest->m_timeStamp)
        return;
    std::erase_if(*m_link2MSGGuidDict, [&](const auto& entry) {
        auto owner = session->getMessageByXMPPGuid(entry.second);
        return owner && owner->m_timeStamp && *owner->m_timeStamp < *oldest->m_timeStamp;
    });
}

// One message can own several links, so the whole map is searched by value.
void VMChatMessagesTextView::removeLink2MsgItemBy(const std::string& guid)
{
    if (m_link2MSGGuidDict)
        std::erase_if(*m_link2MSGGuidDict, [&](const auto& entry) { return entry.second == guid; });
}

void VMChatMessagesTextView::removeAllLink2MSGItems()
{
    if (m_link2MSGGuidDict)
        m_link2MSGGuidDict->clear();
}

/*
 * Answers who a JID belongs to by asking the messenger afresh on each call, so no name is kept
 * here that could go stale.
 */
#include "messaging/sink/GroupEventTexts.h"

#include "core/VMBuddyAdapter.h"
#include "messaging/VMMessengerAdapter.h"

bool GroupEventTexts::isMe(const std::string& jid) const { return m_messenger.isMyJID(jid); }

std::shared_ptr<VMBuddyAdapter> GroupEventTexts::buddy(const std::string& jid) const
{
    return jid.empty() ? nullptr : m_messenger.getBuddyByJID(jid);
}

std::string GroupEventTexts::screenName(const std::string& jid) const
{
    auto found = buddy(jid);
    return found ? found->getScreenName().value_or(std::string()) : std::string();
}

std::string GroupEventTexts::join(const std::vector<std::string>& names, const std::string& separator)
{
    std::string joined;
    for (const std::string& name : names) {
        // Depends on the text so far, not on position: {"A", "B"} with ", " gives "A, B", and
        // leading empty names add no separator.
        if (!joined.empty())
            joined += separator;
        joined += name;
    }
    return joined;
}

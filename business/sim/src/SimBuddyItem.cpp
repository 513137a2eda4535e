/*
 * Answers the buddy item interface with one stored value per method, which each getter fetches by
 * passing its interface method to read. No getter derives its result from another, so related
 * values such as presence and online state have to be set to agree.
 */
#include "sim/SimBuddyItem.h"

namespace sim {

using ISimBuddyItem = ITTNBuddyItem;

// The label comes from the creator; SimBuddyHelper builds it from the JID.
SimBuddyItem::SimBuddyItem(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
{
}

// SimBuddyHelper searches by this same answer, so changing it also changes which JID finds the
// item.
const SimBuddyItem::QorString& SimBuddyItem::GetJid() { return read<&ISimBuddyItem::GetJid>(); }

const SimBuddyItem::QorString& SimBuddyItem::GetScreenName() { return read<&ISimBuddyItem::GetScreenName>(); }

const SimBuddyItem::QorString& SimBuddyItem::GetPicture() { return read<&ISimBuddyItem::GetPicture>(); }

int32_t SimBuddyItem::GetPresence() { return read<&ISimBuddyItem::GetPresence>(); }

const SimBuddyItem::QorString& SimBuddyItem::GetResourceID() { return read<&ISimBuddyItem::GetResourceID>(); }

const SimBuddyItem::QorString& SimBuddyItem::GetNickName() { return read<&ISimBuddyItem::GetNickName>(); }

bool SimBuddyItem::IsTarnelUser() { return read<&ISimBuddyItem::IsTarnelUser>(); }

bool SimBuddyItem::HasNoResource() { return read<&ISimBuddyItem::HasNoResource>(); }

// Not worked out from GetPresence: each of the two has its own answer.
bool SimBuddyItem::IsOnline() { return read<&ISimBuddyItem::IsOnline>(); }

bool SimBuddyItem::IsTarnelOnline() { return read<&ISimBuddyItem::IsTarnelOnline>(); }

const SimBuddyItem::QorString& SimBuddyItem::GetPictureUrl() { return read<&ISimBuddyItem::GetPictureUrl>(); }

const SimBuddyItem::QorString& SimBuddyItem::GetLocalPicturePath() { return read<&ISimBuddyItem::GetLocalPicturePath>(); }

const SimBuddyItem::QorString& SimBuddyItem::GetProfileUrl() { return read<&ISimBuddyItem::GetProfileUrl>(); }

const SimBuddyItem::QorString& SimBuddyItem::GetUserID() { return read<&ISimBuddyItem::GetUserID>(); }

bool SimBuddyItem::IsPending() { return read<&ISimBuddyItem::IsPending>(); }

bool SimBuddyItem::IsAvailable() { return read<&ISimBuddyItem::IsAvailable>(); }

bool SimBuddyItem::IsNoneFriend() { return read<&ISimBuddyItem::IsNoneFriend>(); }

} // namespace sim

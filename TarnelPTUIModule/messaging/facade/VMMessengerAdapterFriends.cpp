// The contact lists of the messenger facade and their three orders.
#include <algorithm>

#include "base/TextCompare.h"
#include "business/IVelaMessenger.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/facade/MessengerText.h"

namespace {

constexpr int64_t kPresenceOffline = 0;
constexpr int64_t kPresenceDoNotDisturb = 4;

bool friendNameBefore(const VMMessengerAdapter::FriendRef& a, const VMMessengerAdapter::FriendRef& b)
{
    return base::compare(a->friendName().value_or(""), b->friendName().value_or(""), base::CompareOptions::CaseInsensitive) < 0;
}

// Every other presence comes first, then do-not-disturb, then offline.
int presenceRun(int64_t presence)
{
    if (presence == kPresenceOffline)
        return 2;
    return presence == kPresenceDoNotDisturb ? 1 : 0;
}

bool presenceBefore(const VMMessengerAdapter::FriendRef& a, const VMMessengerAdapter::FriendRef& b)
{
    if (a->presence() == b->presence())
        return friendNameBefore(a, b);
    const int runA = presenceRun(a->presence());
    const int runB = presenceRun(b->presence());
    if (runA != runB)
        return runA < runB;
    return a->presence() > b->presence();
}

double secondsOf(const std::optional<base::Date>& time) { return time ? time->timeIntervalSince1970() : 0; }

// The time a recent-first entry carries.
double entryTime(const VMMessengerAdapter::FriendRef& entry) { return secondsOf(entry->time()); }
double entryTime(const VMMessengerAdapter::BuddyRef& entry) { return secondsOf(entry->time); }

std::string entryJID(const VMMessengerAdapter::FriendRef& entry) { return entry->JID().value_or(""); }
std::string entryJID(const VMMessengerAdapter::BuddyRef& entry) { return entry->m_jID.value_or(""); }

void setEntryTime(const VMMessengerAdapter::FriendRef& entry, std::optional<base::Date> time) { entry->setTime(time); }
void setEntryTime(const VMMessengerAdapter::BuddyRef& entry, std::optional<base::Date> time) { entry->time = time; }

} // namespace

VMMessengerAdapter::BuddyList VMMessengerAdapter::keptBuddies(bool keepRooms)
{
    BuddyList kept;
    for (uint32_t i = 0; i < getBuddyCount(); ++i) {
        BuddyRef buddy = getBuddyAt(i);
        if (!buddy || (!keepRooms && buddy->isVelaRoom) || !buddy->isBuddy || buddy->isPending)
            continue;
        if (buddy->m_jID && !buddy->m_jID->empty())
            kept.push_back(std::move(buddy));
    }
    return kept;
}

VMMessengerAdapter::FriendList VMMessengerAdapter::getAllFriends()
{
    FriendList friends;
    for (const BuddyRef& buddy : keptBuddies(false))
        friends.push_back(VPFriend::initWithBuddy(buddy));
    return friends;
}

VMMessengerAdapter::FriendList VMMessengerAdapter::getAllFriendsSortWithAlphabet()
{
    FriendList friends = getAllFriends();
    std::stable_sort(friends.begin(), friends.end(), friendNameBefore);
    return friends;
}

VMMessengerAdapter::FriendList VMMessengerAdapter::getAllFriendsSortWithPresence()
{
    FriendList friends = getAllFriends();
    std::stable_sort(friends.begin(), friends.end(), presenceBefore);
    return friends;
}

std::optional<std::vector<VMMessengerAdapter::FriendEntry>> VMMessengerAdapter::getAllSortedFriends()
{
    JIDs jids;
    for (const BuddyRef& buddy : keptBuddies(true))
        jids.push_back(*buddy->m_jID);
    return sortBudddies(jids, false);
}

std::optional<std::vector<VMMessengerAdapter::FriendEntry>> VMMessengerAdapter::sortBudddies(const JIDs& ids, bool isJID)
{
    return recentFirst<FriendEntry>(ids, isJID, [](const BuddyRef& buddy) { return VPFriend::initWithBuddy(buddy); });
}

std::optional<std::vector<VMMessengerAdapter::BuddyEntry>> VMMessengerAdapter::sortedBudddies(const JIDs& ids, bool isJID)
{
    return recentFirst<BuddyEntry>(ids, isJID, [](const BuddyRef& buddy) { return buddy; });
}

// IDs with a last message come first, newest first; a stable sort keeps equal
// times in the given order. The others follow in the messenger's order.
template <class Entry, class Make>
std::optional<std::vector<Entry>> VMMessengerAdapter::recentFirst(const JIDs& ids, bool isJID, Make make)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return std::nullopt;
    using Item = std::invoke_result_t<Make, const BuddyRef&>;
    std::vector<Item> timed;
    JIDs untimed;
    for (const std::string& id : ids) {
        auto session = findSessionByID(id);
        auto lastMessage = session ? session->getLastMessage() : nullptr;
        if (!lastMessage) {
            untimed.push_back(id);
            continue;
        }
        if (BuddyRef buddy = getBuddyByJID(id)) {
            Item item = make(buddy);
            setEntryTime(item, lastMessage->m_timeStamp);
            timed.push_back(std::move(item));
        }
    }
    std::stable_sort(timed.begin(), timed.end(), [](const Item& a, const Item& b) { return entryTime(a) > entryTime(b); });
    std::vector<Entry> result;
    for (Item& item : timed) {
        if (isJID)
            result.push_back(entryJID(item));
        else
            result.push_back(std::move(item));
    }
    IVelaMessenger::JIDList sorted;
    messenger_text::QorText ignored;
    messenger->SortIDs(messenger_text::toQorList(untimed), 0, sorted, ignored);
    for (const auto& id : sorted) {
        if (isJID) {
            if (!id.str().empty())
                result.push_back(id.str());
        } else if (BuddyRef buddy = getBuddyByJID(id.str())) {
            result.push_back(make(buddy));
        }
    }
    if (result.empty())
        return std::nullopt;
    return result;
}

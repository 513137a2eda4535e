// The contact lists of the messenger facade and their three orders.
#include <algorithm>
#include <set>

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

// A nil name is compared as the empty text. Names that differ only in case count as equal, so the
// stable sorts leave them in the order they had.
bool friendNameBefore(const VMMessengerAdapter::FriendRef& a, const VMMessengerAdapter::FriendRef& b)
{
    using messenger_text::viewOf;
    return base::compare(viewOf(a->friendName()), viewOf(b->friendName()), base::CompareOptions::CaseInsensitive) < 0;
}

// Every other presence comes first, then do-not-disturb, then offline.
int presenceRun(int64_t presence)
{
    if (presence == kPresenceOffline)
        return 2;
    return presence == kPresenceDoNotDisturb ? 1 : 0;
}

// Entries with the same presence are ordered by name, otherwise the run decides, and within a run
// the higher number comes first. Presences 3, 4, 0, 2 thus end up as 3, 2, 4, 0.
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

// A missing time counts as 0, so in a newest-first order it falls behind times after 1970.
double secondsOf(const std::optional<base::Date>& time) { return time ? time->timeIntervalSince1970() : 0; }

// The time a recent-first entry carries.
double entryTime(const VMMessengerAdapter::FriendRef& entry) { return secondsOf(entry->time()); }
double entryTime(const VMMessengerAdapter::BuddyRef& entry) { return secondsOf(entry->time); }

// These pairs of overloads give friends and buddies the same small interface, so that
// recentFirst() can handle both with one body.
std::string entryJID(const VMMessengerAdapter::FriendRef& entry) { return entry->JID().value_or(""); }
std::string entryJID(const VMMessengerAdapter::BuddyRef& entry) { return entry->m_jID.value_or(""); }

void setEntryTime(const VMMessengerAdapter::FriendRef& entry, std::optional<base::Date> time) { entry->setTime(time); }
void setEntryTime(const VMMessengerAdapter::BuddyRef& entry, std::optional<base::Date> time) { entry->time = time; }

} // namespace

// A buddy that passes has a JID that is neither nil nor empty; keptFriends() and
// getAllSortedFriends() read through m_jID without a check because of this.
bool VMMessengerAdapter::isKeptBuddy(const BuddyRef& buddy, bool keepRooms)
{
    if (!buddy || (!keepRooms && buddy->isVelaRoom) || !buddy->isBuddy || buddy->isPending)
        return false;
    return buddy->m_jID && !buddy->m_jID->empty();
}

VMMessengerAdapter::BuddyList VMMessengerAdapter::keptBuddies(bool keepRooms)
{
    BuddyList kept;
    for (uint32_t i = 0; i < getBuddyCount(); ++i) {
        BuddyRef buddy = getBuddyAt(i);
        if (isKeptBuddy(buddy, keepRooms))
            kept.push_back(std::move(buddy));
    }
    return kept;
}

// The entries are shared between answers until their contact changes.
const VMMessengerAdapter::FriendList& VMMessengerAdapter::keptFriends()
{
    if (!m_friends) {
        // Changes noted so far are dropped, since the full read that follows already takes them
        // in.
        m_changedContacts.clear();
        m_friends.emplace();
        m_friendIndex.clear();
        for (const BuddyRef& buddy : keptBuddies(false)) {
            // The position must be taken before the entry is added: the first contact gets 0. If a
            // JID occurs twice, emplace keeps the first position.
            m_friendIndex.emplace(*buddy->m_jID, m_friends->size());
            m_friends->push_back(VPFriend::initWithBuddy(buddy));
        }
    }
    std::set<std::string> changed;
    // The names are moved into a local set because rereadFriend() can end in contactListChanged(),
    // which clears m_changedContacts and would break a loop over it.
    changed.swap(m_changedContacts);
    for (const std::string& jid : changed) {
        // A false answer means that the lists were dropped, so the call starts over. The second
        // pass rebuilds them and clears the noted changes, which ends the recursion.
        if (!m_friends || !rereadFriend(jid))
            return keptFriends();
    }
    return *m_friends;
}

// Only notes the contact; the reading waits for the next keptFriends(), and several changes to one
// contact cost a single reread. Without a kept list there is nothing to correct.
void VMMessengerAdapter::contactInfoChanged(const std::string& jid)
{
    if (m_friends)
        m_changedContacts.insert(jid);
}

// NO when the contact joined or left the lists, which are then read again.
bool VMMessengerAdapter::rereadFriend(const std::string& jid)
{
    const auto found = m_friendIndex.find(jid);
    BuddyRef fresh = readBuddy(jid);
    // The second attempt in readBuddy() may find a record under a different JID. That one does not
    // count as this contact, or the index would point to the wrong entry.
    const bool kept = isKeptBuddy(fresh, false) && *fresh->m_jID == jid;
    const bool listed = found != m_friendIndex.end();
    if (!listed || !kept) {
        if (listed || kept)
            contactListChanged();
        // A contact that is neither listed nor wanted needs no work and gives true. If just one of
        // the two holds, the lists have been dropped above and the answer is false.
        return !listed && !kept;
    }
    const size_t index = found->second;
    FriendRef entry = VPFriend::initWithBuddy(fresh);
    // This must come before the entry is replaced, because the old entry is needed to find its
    // place. If it isn't found, the order is dropped and sorted again on the next request.
    if (m_friendsByPresence && !movedInPresenceOrder((*m_friends)[index], entry, index))
        m_friendsByPresence.reset();
    (*m_friends)[index] = std::move(entry);
    return true;
}

// The presence order is a stable sort of the entries: entries that compare
// equal stand in the entries' order. One changed entry leaves its place and
// takes the one its new presence and name give it, without sorting again.
bool VMMessengerAdapter::movedInPresenceOrder(const FriendRef& old, const FriendRef& fresh, size_t index)
{
    FriendList& order = *m_friendsByPresence;
    const auto place = [this, &order](const FriendRef& entry, size_t entryIndex) {
        return std::lower_bound(order.begin(), order.end(), entry, [this, entryIndex](const FriendRef& standing, const FriendRef& key) {
            if (presenceBefore(standing, key))
                return true;
            if (presenceBefore(key, standing))
                return false;
            // Equal entries are told apart by their position in m_friends, as a stable sort would
            // leave them. Of two equal contacts at 2 and 5, the one at 2 stands first.
            const auto standingIndex = m_friendIndex.find(entryJID(standing));
            return standingIndex != m_friendIndex.end() && standingIndex->second < entryIndex;
        });
    };
    const auto from = place(old, index);
    // The search relies on the old entry still having the presence and name it was sorted by. If
    // another entry stands there, nothing has been changed yet and the caller drops the order.
    if (from == order.end() || *from != old)
        return false;
    // The old entry is taken out first, so that the second search runs over a correctly sorted
    // list; the iterator from the first search is not used again.
    order.erase(from);
    order.insert(place(fresh, index), fresh);
    return true;
}

// These go together, because the index holds positions in m_friends and the presence order holds
// its entries.
void VMMessengerAdapter::contactListChanged()
{
    m_changedContacts.clear();
    m_friendIndex.clear();
    m_friends.reset();
    m_friendsByPresence.reset();
}

VMMessengerAdapter::FriendList VMMessengerAdapter::getAllFriends()
{
    if (!getMessenger())
        return {};
    return keptFriends();
}

VMMessengerAdapter::FriendList VMMessengerAdapter::getAllFriendsSortWithAlphabet()
{
    // Sorts a copy of the list, so the positions in m_friendIndex stay true for the kept one.
    FriendList friends = getAllFriends();
    std::stable_sort(friends.begin(), friends.end(), friendNameBefore);
    return friends;
}

VMMessengerAdapter::FriendList VMMessengerAdapter::getAllFriendsSortWithPresence()
{
    if (!getMessenger())
        return {};
    // This has to run before the order is looked at, because it may move entries in
    // m_friendsByPresence or drop it.
    const FriendList& friends = keptFriends();
    if (!m_friendsByPresence) {
        m_friendsByPresence = friends;
        std::stable_sort(m_friendsByPresence->begin(), m_friendsByPresence->end(), presenceBefore);
    }
    return *m_friendsByPresence;
}

std::optional<std::vector<VMMessengerAdapter::FriendEntry>> VMMessengerAdapter::getAllSortedFriends()
{
    JIDs jids;
    // Rooms are included here, unlike in getAllFriends().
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
        // An ID without a session or without a last message has no time to sort by and is left to
        // the messenger's order. With A at time 100, B without a message and C at 300, the result
        // is C, A, B.
        if (!lastMessage) {
            untimed.push_back(id);
            continue;
        }
        // An ID that has a last message but no contact is dropped, even when only JIDs are asked
        // for.
        if (BuddyRef buddy = getBuddyByJID(id)) {
            Item item = make(buddy);
            // The message time is written into the entry itself, where the sort below reads it and
            // the caller finds it.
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
        // For JIDs only blank texts are skipped and no contact is looked up; for entries, an ID
        // without a contact is left out. The two forms can therefore differ in length.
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

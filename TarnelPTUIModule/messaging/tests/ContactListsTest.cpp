// The facade's contact lists: which contacts they keep and their three
// orders (by name, by presence, by the latest chat).
#include <gtest/gtest.h>

#include "business/IVelaMessenger.h"
#include "core/VMBuddyAdapter.h"
#include "MessengerTestSupport.h"
#include "messaging/VPFriend.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;
using ContactListsTest = MessengerFacadeTest;

// Flattens the entries to their names in list order, so one comparison checks both which contacts
// were kept and where they stand. A missing name becomes "nil", which keeps the length right and
// tells it from an empty name.
std::vector<std::string> namesOf(const VMMessengerAdapter::FriendList& friends)
{
    std::vector<std::string> names;
    for (const auto& entry : friends)
        names.push_back(entry->friendName().value_or("nil"));
    return names;
}

// The JID of an entry of a recent-first list, whatever it holds.
struct RecentEntryJID {
    // std::visit needs an overload for every alternative an entry can hold. A plain JID comes back
    // as it is, while the two object forms may lack one and then give "nil".
    std::string operator()(const std::string& jid) const { return jid; }
    std::string operator()(const VMMessengerAdapter::FriendRef& entry) const { return entry->JID().value_or("nil"); }
    std::string operator()(const VMMessengerAdapter::BuddyRef& entry) const { return entry->m_jID.value_or("nil"); }
};

// A nil list and an empty list both come out as an empty vector here, so a test that must tell
// them apart compares the facade's result with std::nullopt directly.
template <class Entry>
std::vector<std::string> jidsOf(const std::optional<std::vector<Entry>>& entries)
{
    std::vector<std::string> jids;
    for (const auto& entry : entries.value_or(std::vector<Entry> {}))
        jids.push_back(std::visit(RecentEntryJID {}, entry));
    return jids;
}

TEST_F(ContactListsTest, ByPresenceOthersGoHighestFirstThenDoNotDisturbThenOfflineEachByName)
{
    // The contacts are added in an order that matches neither sorted result, so each expectation
    // below fails if its sort does nothing.
    contact("p1@x", "p1", 1);
    contact("b@x", "b", 4);
    contact("p0@x", "p0", 0);
    contact("p2@x", "p2", 2);
    contact("a@x", "a", 4);
    // A plain descending sort would put the two contacts with presence 4 on top. They rank below 2
    // and 1 instead, and 0 comes last. "b" was added before "a", so their swapped places show that
    // ties go by name.
    EXPECT_EQ(namesOf(facade().getAllFriendsSortWithPresence()), (std::vector<std::string> { "p2", "p1", "a", "b", "p0" }));
    EXPECT_EQ(namesOf(facade().getAllFriendsSortWithAlphabet()), (std::vector<std::string> { "a", "b", "p0", "p1", "p2" }));
    EXPECT_EQ(namesOf(facade().getAllFriends()), (std::vector<std::string> { "p1", "b", "p0", "p2", "a" }))
        << "the messenger's order";
}

TEST_F(ContactListsTest, AlphabeticalOrderIgnoresCase)
{
    // Comparing raw character codes would put "Bea" before "ann", because capitals have lower
    // codes. All three share presence 3, so the presence order comes down to its name tie-break,
    // which must ignore case as well.
    contact("c@x", "carl", 3);
    contact("b@x", "Bea", 3);
    contact("a@x", "ann", 3);
    EXPECT_EQ(namesOf(facade().getAllFriendsSortWithAlphabet()), (std::vector<std::string> { "ann", "Bea", "carl" }));
    EXPECT_EQ(namesOf(facade().getAllFriendsSortWithPresence()), (std::vector<std::string> { "ann", "Bea", "carl" }));
}

TEST_F(ContactListsTest, TheListsKeepBuddiesOnlyAndTheSortedOneKeepsMeetingRooms)
{
    contact("kept@x", "Kept");
    // A meeting room is what separates the two lists: getAllFriends leaves it out,
    // getAllSortedFriends keeps it. The pending contact is in neither.
    contact("room@x", "Room").setAnswer(&IVelaBuddy::IsVelaRoom, true);
    contact("pending@x", "Pending").setAnswer(&IVelaBuddy::IsPending, true);
    messenger().addBuddy("stranger@x").setAnswer(&IVelaBuddy::GetScreenName, QorString("Stranger"));
    messenger().addBuddy("").setAnswer(&IVelaBuddy::GetScreenName, QorString("No JID"));
    // "stranger@x" is known to the messenger but left out of this set, so it drops out for not
    // being a buddy. The empty JID is in the set, so only its emptiness can exclude it.
    auto buddies = std::set<QorString> { "kept@x", "room@x", "pending@x", "" };
    messenger().setMyBuddies(buddies);

    EXPECT_EQ(namesOf(facade().getAllFriends()), std::vector<std::string> { "Kept" });
    EXPECT_EQ(jidsOf(facade().getAllSortedFriends()), (std::vector<std::string> { "kept@x", "room@x" }));
    // Filtering comes before sorting: the pending and the empty ID never reach SortIDs.
    EXPECT_EQ(calls().last(&Messenger::SortIDs).arguments, std::tuple(std::vector<QorString> { "kept@x", "room@x" }, 0));
}

TEST_F(ContactListsTest, RecentFirstPutsTheNewestChatsFirstThenTheRestInTheMessengersOrder)
{
    contact("ten@x", "Ten");
    contact("eleven@x", "Eleven");
    contact("zed@x", "Zed");
    contact("abe@x", "Abe");
    lastMessageAt("ten@x", 10 * 3600);
    lastMessageAt("eleven@x", 11 * 3600);
    // This is the latest time of all, but no contact goes with it. If the time alone decided,
    // "ghost@x" would lead the list.
    lastMessageAt("ghost@x", 12 * 3600);

    const std::vector<std::string> ids { "zed@x", "ten@x", "ghost@x", "eleven@x", "abe@x" };
    // The timed chats run 11 h, then 10 h. The untimed pair follows as "abe", "zed" although the
    // IDs name "zed" first, because the messenger orders that part.
    const std::vector<std::string> expected { "eleven@x", "ten@x", "abe@x", "zed@x" };
    EXPECT_EQ(jidsOf(facade().sortBudddies(ids, false)), expected) << "the unknown contact is dropped";
    // A timed ID without a contact is dropped even when plain JIDs are asked for.
    EXPECT_EQ(jidsOf(facade().sortBudddies(ids, true)), expected);
    EXPECT_EQ(jidsOf(facade().sortedBudddies(ids, false)), expected);
    // Only the untimed IDs are handed to SortIDs, in the caller's order. The timed ones are sorted
    // without it.
    EXPECT_EQ(calls().last(&Messenger::SortIDs).arguments, std::tuple(std::vector<QorString> { "zed@x", "abe@x" }, 0));

    auto entries = facade().sortBudddies(ids, false);
    ASSERT_TRUE(entries);
    const auto& newest = std::get<VMMessengerAdapter::FriendRef>(entries->front());
    ASSERT_TRUE(newest->time());
    EXPECT_EQ(newest->time()->timeIntervalSince1970(), 11 * 3600);
    EXPECT_FALSE(std::get<VMMessengerAdapter::FriendRef>(entries->back())->time()) << "untimed entries carry no time";
    auto buddies = facade().sortedBudddies(ids, false);
    ASSERT_TRUE(buddies);
    EXPECT_EQ(std::get<VMMessengerAdapter::BuddyRef>(buddies->front())->time->timeIntervalSince1970(), 11 * 3600);
}

TEST_F(ContactListsTest, EqualTimesKeepTheGivenOrder)
{
    // The IDs are deliberately not alphabetical, and all get the time 500. Running the reversed
    // list as well rules out a hidden tie-break by JID, which would give the same result for both
    // inputs.
    const std::vector<std::string> ids { "c@x", "a@x", "d@x", "b@x" };
    for (const std::string& id : ids) {
        contact(id.c_str(), id.c_str());
        lastMessageAt(id.c_str(), 500);
    }
    EXPECT_EQ(jidsOf(facade().sortBudddies(ids, true)), ids);
    const std::vector<std::string> reversed(ids.rbegin(), ids.rend());
    EXPECT_EQ(jidsOf(facade().sortBudddies(reversed, true)), reversed);
}

TEST_F(ContactListsTest, NothingToOrderGivesNil)
{
    contact("a@x", "Ann");
    // With no entries left the result is nil rather than an empty list, so these two checks avoid
    // jidsOf, which would hide the difference.
    EXPECT_EQ(facade().sortBudddies({}, false), std::nullopt);
    EXPECT_EQ(facade().sortBudddies({ "nobody@x" }, false), std::nullopt) << "no contact found for it";
    EXPECT_EQ(jidsOf(facade().sortBudddies({ "nobody@x" }, true)), std::vector<std::string> { "nobody@x" })
        << "as JIDs the untimed ID stays";
    EXPECT_EQ(jidsOf(facade().sortBudddies({ "" }, true)), std::vector<std::string> {}) << "an empty ID never";
}

} // namespace
} // namespace ptui::test

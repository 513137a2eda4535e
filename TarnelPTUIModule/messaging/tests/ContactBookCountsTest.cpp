// The contact book is read from the messenger once per change: what a
// contact costs does not grow with the book, an answer after one contact
// changed reads that contact only, and what the messenger reports changed
// shows in the next answer.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "business/IVelaGroup.h"
#include "MessengerTestSupport.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VPFriend.h"

namespace ptui::test {
namespace {

// The tests change what the simulated messenger answers, report the change through the bridge or
// leave it unreported, and then look at the facade's next answer or at the number of business
// calls it took.
class ContactBookCountsTest : public MessengerFacadeTest {
protected:
    static std::string jidOf(int i) { return "contact" + std::to_string(i) + "@x"; }

    // count contacts of mixed presence, "contact<i>@x".
    void book(int count)
    {
        std::set<QorString> buddies;
        for (int i = 0; i < count; ++i) {
            auto& buddy = messenger().addBuddy(QorString(jidOf(i).c_str()));
            buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(("Contact " + std::to_string(i)).c_str()));
            // Presences run 0 to 4 and start over, so contact 7 has presence 2.
            buddy.setAnswer(&IVelaBuddy::GetPresence, i % 5);
            buddies.insert(QorString(jidOf(i).c_str()));
            // Appended, never replaced: index i stands for contact i only if the vector was empty
            // when the book was filled.
            m_contacts.push_back(&buddy);
        }
        messenger().setMyBuddies(std::move(buddies));
    }

    // The messenger says the contact's presence is now the given one.
    void presenceChanged(int i, int32_t presence)
    {
        // The new answer is in place before the report, so whatever reads the contact because of
        // the event already finds it.
        m_contacts[i]->setAnswer(&IVelaBuddy::GetPresence, presence);
        bridge->onBuddyInfoUpdated(jidOf(i), true);
    }

    // The first figure is divided by the size of the book; the other two are calls for one whole
    // answer, so they can be compared directly between a small and a large book.
    struct Costs {
        double firstPerContact;
        double perChangedAnswer;
        double perUnchangedAnswer;
    };
    Costs costsAt(int count)
    {
        constexpr int kRounds = 5;
        book(count);
        // Drops the calls made while the book was filled, which are not part of the facade's cost.
        layer().calls().clear();
        facade().getAllFriendsSortWithPresence();
        Costs costs {};
        costs.firstPerContact = static_cast<double>(layer().calls().total()) / count;
        layer().calls().clear();
        // The rounds touch contacts 0 to 4, one each, so the book must hold at least five. The
        // calls caused by the report are counted together with those of the answer.
        for (int round = 0; round < kRounds; ++round) {
            presenceChanged(round, 3);
            facade().getAllFriendsSortWithPresence();
        }
        costs.perChangedAnswer = static_cast<double>(layer().calls().total()) / kRounds;
        // No report comes between the last answer and this one, so what is counted now is the
        // price of an answer that can be kept.
        layer().calls().clear();
        facade().getAllFriendsSortWithPresence();
        costs.perUnchangedAnswer = static_cast<double>(layer().calls().total());
        return costs;
    }

    std::vector<sim::SimBuddy*> m_contacts;
    std::shared_ptr<VMIMMsgSinkWrapper> bridge = VMIMMsgSinkWrapper::create();
};

TEST_F(ContactBookCountsTest, BusinessCallsPerContactDoNotGrowWithTheBook)
{
    const Costs small = costsAt(10);
    // The second book starts from nothing: the old pointers would shift the indexes that
    // presenceChanged uses, and the list report makes the facade let go of the ten contacts it has
    // kept.
    m_contacts.clear();
    messenger().setMyBuddies({});
    bridge->onBuddyListUpdated();
    const Costs large = costsAt(1000);

    EXPECT_GT(small.firstPerContact, 0);
    // The factor of two leaves room for small differences. If one contact's cost grew in step with
    // the book, the large figure would be about a hundred times the small one.
    EXPECT_LE(large.firstPerContact, 2 * small.firstPerContact);
    EXPECT_GT(small.perChangedAnswer, 0) << "the changed contact is read again";
    EXPECT_LE(large.perChangedAnswer, 2 * small.perChangedAnswer);
    // The added 2 keeps the bound usable when the small book's unchanged answer takes no calls at
    // all, since twice zero would allow none.
    EXPECT_LE(large.perUnchangedAnswer, 2 * small.perUnchangedAnswer + 2);
}

// Follows three contacts through a presence change and a departure. Each line pairs name and
// presence, so both the order and the values are checked.
TEST_F(ContactBookCountsTest, AChangeTheMessengerReportsShowsInTheNextAnswer)
{
    book(3); // presences 0, 1, 2
    auto names = [this] {
        std::vector<std::string> out;
        for (const auto& entry : facade().getAllFriendsSortWithPresence())
            out.push_back(entry->friendName().value_or("nil") + ":" + std::to_string(entry->presence()));
        return out;
    };
    // The highest presence stands first, the reverse of the order in which the contacts were
    // added.
    EXPECT_EQ(names(), (std::vector<std::string> { "Contact 2:2", "Contact 1:1", "Contact 0:0" }));

    presenceChanged(0, 3);
    EXPECT_EQ(names(), (std::vector<std::string> { "Contact 0:3", "Contact 2:2", "Contact 1:1" }));

    // A contact leaving the list is reported as a list change.
    m_contacts[2]->setAnswer(&IVelaBuddy::IsPending, true);
    bridge->onBuddyInfoUpdated(jidOf(2), false);
    EXPECT_EQ(names(), (std::vector<std::string> { "Contact 0:3", "Contact 1:1" }));
    // The plain list must lose the contact too, not only the sorted one.
    EXPECT_EQ(facade().getAllFriends().size(), 2u);
}

// Presences of five kinds and names that repeat: each changed contact takes
// the place a fresh sort of the whole book gives it, ties in the book's order.
TEST_F(ContactBookCountsTest, AContactWhosePresenceChangedStandsWhereAFreshSortPutsIt)
{
    // Names are given again below as seven endings in two spellings, so many contacts share a name
    // apart from its case and ties are common.
    book(40);
    for (int i = 0; i < 40; ++i)
        m_contacts[i]->setAnswer(&IVelaBuddy::GetScreenName, QorString(((i % 2 ? "same " : "Same ") + std::to_string(i % 7)).c_str()));
    // One list report covers all the new names, in place of forty single ones.
    bridge->onBuddyListUpdated();
    auto order = [this] {
        std::vector<std::string> jids;
        for (const auto& entry : facade().getAllFriendsSortWithPresence())
            jids.push_back(entry->JID().value_or("nil"));
        return jids;
    };
    // Makes the facade build its sorted list once, so that the rounds start from a kept list.
    order();
    for (int round = 0; round < 30; ++round) {
        presenceChanged(round * 13 % 40, round * 3 % 5);
        const auto moved = order();
        // Throws the kept lists away, so the order() that follows reads and sorts the whole book
        // and serves as the yardstick for the answer taken before it.
        facade().keptListsOutdated();
        EXPECT_EQ(moved, order()) << "round " << round;
    }
}

// Events before the bridge registered went nowhere, and a reload of the
// messenger's data reports no single contact: the next answer reads afresh.
TEST_F(ContactBookCountsTest, WhatChangedUnreportedShowsOnceTheBridgeRegistersOrTheMessengerReloads)
{
    book(2);
    auto presenceOfFirst = [this] {
        for (const auto& entry : facade().getAllFriendsSortWithPresence())
            if (entry->friendName() == "Contact 0")
                return entry->presence();
        // Returned when the contact is not in the list; no expected presence is negative, so the
        // checks fail plainly.
        return int64_t { -1 };
    };
    struct Case {
        const char* event;
        std::function<void()> raise;
    };
    // The first case leaves the bridge registered for the two that follow, until the end of the
    // test.
    const Case cases[] = {
        { "the bridge registers", [this] { bridge->initUISink(); bridge->registerUISink(); } },
        { "the messenger's data is ready", [this] { bridge->onDataReady(); } },
        { "the own JID is updated", [this] { bridge->onJIDUpdated(); } },
    };
    // Carried from case to case: it begins as contact 0's presence in the book and goes up by one
    // each time, so the three cases move it from 0 to 3.
    int32_t presence = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(presenceOfFirst(), presence) << c.event;
        m_contacts[0]->setAnswer(&IVelaBuddy::GetPresence, ++presence);
        // Shows that the old value is really being kept. Without this check, a facade that read
        // everything each time would pass as well.
        EXPECT_EQ(presenceOfFirst(), presence - 1) << "kept while nothing reports it, before " << c.event;
        c.raise();
        EXPECT_EQ(presenceOfFirst(), presence) << c.event;
    }
    // Undoes the registration made by the first case.
    bridge->unregisterUISink();
}

// The group is renamed in the messenger before the bridge reports it, so the old name must show
// until the report and the new one after it.
TEST_F(ContactBookCountsTest, GroupChatsAreReadOncePerChange)
{
    auto& group = messenger().addGroup("g@conference.x", "First");
    group.setAnswer(&IVelaGroup::IsRoom, true);
    group.setAnswer(&IVelaGroup::AmIInGroup, true);
    group.setMembers({ &messenger().addBuddy("member@x") });
    EXPECT_EQ(facade().getAllGroups().front()->friendName(), "First");

    layer().calls().clear();
    group.setAnswer(&IVelaGroup::GetGroupName, QorString("Renamed"));
    EXPECT_EQ(facade().getAllGroups().front()->friendName(), "First") << "kept until the messenger reports it";
    // One call is allowed for an answer from the kept list.
    EXPECT_LE(layer().calls().total(), 1u) << "no group is read";

    bridge->onGroupInfoChangedWithId("g@conference.x");
    EXPECT_EQ(facade().getAllGroups().front()->friendName(), "Renamed");
}

// One group chat's change among many reads that group alone, and the list
// stays what reading every group gives: renamed, left, deleted, created, and
// renamed to a namesake of another (whose place the messenger's order decides).
TEST_F(ContactBookCountsTest, OneGroupChatsChangeReadsThatGroupAloneAndKeepsTheListAFreshReadGives)
{
    // Large enough that reading one group and reading them all are far apart in calls.
    constexpr int kGroups = 200;
    auto& member = messenger().addBuddy("member@x");
    auto addGroup = [&](const std::string& id, const std::string& name) -> sim::SimGroup& {
        auto& group = messenger().addGroup(QorString(id.c_str()), QorString(name.c_str()));
        group.setAnswer(&IVelaGroup::IsRoom, true);
        group.setAnswer(&IVelaGroup::AmIInGroup, true);
        group.setMembers({ &member });
        return group;
    };
    std::vector<sim::SimGroup*> groups;
    for (int g = 0; g < kGroups; ++g)
        groups.push_back(&addGroup("g" + std::to_string(g) + "@conference.x", "Group " + std::to_string(g * 37 % kGroups)));
    // The JID goes with the name so that two groups of the same name can still be told apart, and
    // a swap of their places shows.
    auto names = [](const VMMessengerAdapter::FriendList& list) {
        std::vector<std::string> out;
        for (const auto& entry : list)
            out.push_back(entry->JID().value_or("") + "=" + entry->friendName().value_or(""));
        return out;
    };
    // Builds the kept list before the first change; otherwise the first case would have to read
    // every group.
    facade().getAllGroups();
    struct Change {
        const char* what;
        std::function<std::string()> apply;
    };
    // The changes add up, each acting on the list the earlier ones left. Each returns the ID to
    // report. Names were dealt out as g * 37 % 200, which gives each group a different one, so
    // "Group 0" belongs to g0 until g11 takes it too.
    const std::vector<Change> changes {
        { "renamed", [&] { groups[5]->setAnswer(&IVelaGroup::GetGroupName, QorString("Aardvark")); return std::string("g5@conference.x"); } },
        { "left", [&] { groups[7]->setAnswer(&IVelaGroup::AmIInGroup, false); return std::string("g7@conference.x"); } },
        { "deleted", [&] { messenger().removeGroup("g9@conference.x"); return std::string("g9@conference.x"); } },
        { "created", [&] { addGroup("new@conference.x", "Zebra"); return std::string("new@conference.x"); } },
        { "namesake", [&] { groups[11]->setAnswer(&IVelaGroup::GetGroupName, QorString("Group 0")); return std::string("g11@conference.x"); } },
    };
    for (const auto& change : changes) {
        const std::string id = change.apply();
        // Cleared after the change is made, so the count covers the report and the answer only.
        layer().calls().clear();
        bridge->onGroupInfoChangedWithId(id);
        const auto kept = names(facade().getAllGroups());
        const uint64_t calls = layer().calls().total();
        // Reports a change of the group chats as a whole, so the next answer reads all the groups
        // and gives the list to compare with.
        facade().groupChatsChanged();
        layer().calls().clear();
        EXPECT_EQ(kept, names(facade().getAllGroups())) << change.what;
        const uint64_t readingAll = layer().calls().total();
        // The namesake's list is compared like the others, but its calls are not held to the
        // bound, as its place depends on the messenger's order.
        if (std::string(change.what) != "namesake") {
            // The answer must take less than a twentieth of a full reading: if reading every group
            // took 800 calls, fewer than 40 would be allowed here.
            EXPECT_LT(calls * 20, readingAll) << change.what << ": only the changed group is read (" << calls
                                              << " calls; reading every group " << readingAll << ")";
        }
    }
}

} // namespace
} // namespace ptui::test

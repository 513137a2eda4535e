// The participants panel's order, talkers and re-filing of users.
#include <gtest/gtest.h>

#include <functional>

#include "core/VMTimer.h"
#include "participants/VMHCTableView.h"
#include "participants/tests/PlistTestSupport.h"

namespace confui::test {
namespace {

using PlistTrait = void (*)(sim::SimUser::Info&);

// Audio type 2 is what these tests use for no audio; such a user ranks below a muted one.
void plistNoAudio(sim::SimUser::Info& info) { info.audioStatus.audioType = 2; }
// Order 1 must rank ahead of order 2 even when the names, Zed and Ann, would say the opposite.
void plistHandAt1(sim::SimUser::Info& info)
{
    info.handRaised = true;
    info.raiseHandOrder = 1;
}
void plistHandAt2(sim::SimUser::Info& info)
{
    info.handRaised = true;
    info.raiseHandOrder = 2;
}

// Fixture for the order of usersArray, the recent talkers and the way single changes are filed.
// Most tests put people into the simulated roster, call makeReady and then compare positions or
// whole id lists. usersArray is the panel's own order and displayUserArray is what the table
// shows; the two may differ while the panel is hidden, so a test must ask the right one.
class VPHCWindowControllerListsTest : public PlistMeetingTest {
protected:
    // Ids 100 ... of users talking with the given talk orders.
    void talkers(std::initializer_list<int64_t> orders)
    {
        // Ids start at 500: talkers({ 10, 20 }) makes 500 "T10" and 501 "T20". A second call in
        // the same test would start at 500 again.
        uint32_t id = 500;
        for (int64_t order : orders) {
            auto& user = person(id++, "T" + std::to_string(order), { plistTalking });
            user.info().audioStatus.talkOrder = order;
        }
    }
    // The row is cast to an unsigned type, so a negative row would become a huge position and fail
    // the comparisons that expect a place near the top.
    size_t position(uint32_t id) { return static_cast<size_t>(plist().getUserRowById(id, plist().usersArray())); }
};

TEST_F(VPHCWindowControllerListsTest, TheOrderRanksRolesBeforeAudioAndThenNames)
{
    struct Side {
        std::function<void(sim::SimUser::Info&)> traits;
        const char* name;
    };
    // Each of the first six rows pits two neighbouring ranks against each other, and the higher
    // one is called Zed, so sorting by name alone would fail. Together they give host, sharer,
    // raised hand, co-host, unmuted, muted, no audio. "ann" before "Bob" shows that case is
    // ignored, since by character code "B" comes before "a".
    const struct {
        const char* name;
        Side first;
        Side second;
    } cases[] = {
        { "host over computer-sound sharer", { asHost, "Zed" }, { plistSharingSound, "Ann" } },
        { "sharer over raised hand", { plistSharingSound, "Zed" }, { withHandRaised, "Ann" } },
        { "raised hand over co-host", { withHandRaised, "Zed" }, { asCoHost, "Ann" } },
        { "co-host over unmuted", { asCoHost, "Zed" }, { plistUnmuted, "Ann" } },
        { "unmuted over muted", { plistUnmuted, "Zed" }, { plistMuted, "Ann" } },
        { "muted over no audio", { plistMuted, "Zed" }, { plistNoAudio, "Ann" } },
        { "names in order", { plistMuted, "ann" }, { plistMuted, "Bob" } },
        { "an empty name after Zed", { plistMuted, "Zed" }, { plistMuted, "" } },
        { "the earlier hand first", { plistHandAt1, "Zed" }, { plistHandAt2, "Ann" } },
    };
    makeReady();
    uint32_t id = 1000;
    for (const auto& c : cases) {
        // Joined in the opposite order, so that the order is the panel's own.
        const uint32_t second = id++, first = id++;
        // The user who should rank lower is created first, as 1000 in the first row, and the
        // higher one second, as 1001.
        c.second.traits(person(second, c.second.name).info());
        c.first.traits(person(first, c.first.name).info());
        plist().updatePanelistArray();
        EXPECT_EQ(position(kMe), 0u) << c.name << ": the own user leads";
        EXPECT_LT(position(first), position(second)) << c.name;
        // Both go again, so the next pair meets just the own user.
        confApp().removeUser(first);
        confApp().removeUser(second);
    }
}

TEST_F(VPHCWindowControllerListsTest, EqualKeysKeepTheirPlaces)
{
    // In the first two rows a plain comparison of names would put b ahead of a: "Bob" has the
    // smaller character code, and Ann comes before Zed. They must still count as equal, as letter
    // case does not matter and names do not decide between equal hand orders.
    const struct {
        const char* name;
        PlistTrait traits;
        const char* a;
        const char* b;
    } cases[] = {
        { "names differing in case", plistMuted, "bob", "Bob" },
        { "equal raise-hand orders", withHandRaised, "Zed", "Ann" },
        { "two empty names", plistMuted, "", "" },
    };
    makeReady();
    uint32_t id = 2000;
    for (const auto& c : cases) {
        const uint32_t a = id++, b = id++;
        person(a, c.a, { c.traits });
        person(b, c.b, { c.traits });
        plist().updatePanelistArray();
        // Checks direct neighbours, so nothing may come between the two and a stays first.
        EXPECT_EQ(position(a) + 1, position(b)) << c.name << ": in the order they joined";
        confApp().removeUser(a);
        confApp().removeUser(b);
    }
}

TEST_F(VPHCWindowControllerListsTest, AUserWhoseBusinessObjectIsGoneSortsLast)
{
    person(2, "Ann", { plistMuted });
    person(3, "Bob", { plistNoAudio });
    makeReady();
    // No leave is reported, so the panel still holds its entry for user 2 while the simulated user
    // behind it is gone.
    confApp().removeUser(2);
    // Sorts the list the panel has, without reading the roster again. User 2 therefore stays
    // listed and ends up behind Bob, who has no audio and would otherwise be the last.
    plist().resortUserArray();
    EXPECT_EQ(ids(plist().usersArray()), (std::vector<uint32_t> { kMe, 3, 2 }));
}

TEST_F(VPHCWindowControllerListsTest, ANewUserGoesAfterTheUsersItEquals)
{
    person(2, "Ann", { plistMuted });
    person(3, "bob", { plistMuted });
    person(4, "Cid", { plistMuted });
    makeReady();
    const struct {
        const char* name;
        const char* newName;
        // The list is the own user at 0, Ann 1, bob 2 and Cid 3. "Bob" equals bob and goes after
        // him, to 3; "Aa" goes before Ann, to 1; "Zed" goes to the end, 4.
        size_t index;
    } cases[] = { { "equal to bob", "Bob", 3 }, { "before everyone muted", "Aa", 1 }, { "after everyone", "Zed", 4 } };
    for (const auto& c : cases) {
        person(90, c.newName, { plistMuted });
        // Just computes the place; user 90 is not inserted, so the array is the same for each row.
        EXPECT_EQ(plist().calcuteUserIndex(VMUser::initWithUserId(90), plist().usersArray()), c.index) << c.name;
        confApp().removeUser(90);
    }
    EXPECT_EQ(plist().calcuteUserIndex(VMUser::initWithUserId(2), {}), 0u) << "an empty array";
}

TEST_F(VPHCWindowControllerListsTest, FromSevenUsersAtMostFourRecentTalkersRankAboveTheUnmuted)
{
    // Counts the own user in: 2, plus four talkers, plus Aaron, make the seven from which talkers
    // are ranked.
    people(2);
    talkers({ 10, 20, 30, 40 });
    person(600, "Aaron", { plistUnmuted });
    makeReady();
    ASSERT_EQ(plist().usersArray().size(), 7u);
    plist().updateActiveTalkingArray();
    EXPECT_EQ(plist().activeTalkingArray(), (std::vector<uint32_t> { 500, 501, 502, 503 }));
    plist().resortUserArray();
    // By name Aaron would come before "T40", so the talker can lead only through the talker rank.
    EXPECT_LT(position(503), position(600)) << "a talker above an unmuted user named earlier";

    // The four places are taken by orders 10, 20, 30 and 40. A fifth talker needs an order above
    // the smallest, 10: orders 10 and 5 change nothing, while 50 takes over the slot of user 500,
    // so 700 stands first in the array.
    const struct {
        const char* name;
        int64_t order;
        std::vector<uint32_t> talkers;
    } cases[] = {
        { "an equal order replaces nobody", 10, { 500, 501, 502, 503 } },
        { "a smaller order replaces nobody", 5, { 500, 501, 502, 503 } },
        { "a larger order replaces the oldest", 50, { 700, 501, 502, 503 } },
    };
    for (const auto& c : cases) {
        auto& fifth = person(700, "Fifth", { plistTalking });
        fifth.info().audioStatus.talkOrder = c.order;
        plist().updateActiveTalkingArray();
        EXPECT_EQ(plist().activeTalkingArray(), c.talkers) << c.name;
        confApp().removeUser(700);
        // Updated once more without the fifth talker, so the next row starts from the same four.
        plist().updateActiveTalkingArray();
    }
}

TEST_F(VPHCWindowControllerListsTest, InAMeetingOfSixTalkingNeverReorders)
{
    people(4);
    talkers({ 10, 20 });
    makeReady();
    // One below the seven at which talkers start to count; the test means nothing with another
    // size.
    ASSERT_EQ(plist().usersArray().size(), 6u);
    const auto before = ids(plist().usersArray());
    // False reports that the talker list did not change. The speaker change and the re-sort that
    // follow must leave the order alone as well.
    EXPECT_FALSE(plist().updateActiveTalkingArray());
    plist().activeSpeakerChanged();
    plist().resortUserArray();
    EXPECT_TRUE(plist().activeTalkingArray().empty());
    EXPECT_EQ(ids(plist().usersArray()), before);
}

TEST_F(VPHCWindowControllerListsTest, ABurstOfSpeakerChangesResortsOnceAfterTwoSecondsWhenFloating)
{
    people(6);
    makeReady();
    openPanel();
    auto* timer = VMTimer::shareTimer_1_0();
    ASSERT_NE(timer, nullptr);
    // Read before anything is registered, because it decides how long the wait below has to be.
    const bool wasRunning = timer->isRunning();
    talkers({ 10, 20 });
    // The two talkers join after the panel has opened and are filed by name behind the six already
    // there, T10 at row 6 and T20 at row 7.
    plist().userJoinById(500);
    plist().userJoinById(501);
    ASSERT_EQ(position(500), 6u) << "joined among the unmuted, by name";
    plist().activeSpeakerChanged();
    ASSERT_TRUE(timer->isExistObserver(&plist(), VPHCWindowController::kActiveTalkerTimerTag));
    // Remembered so that the second speaker change can be shown to keep the same item; a new one
    // would start the two seconds again.
    auto item = timer->getTimerItemWithObserve(&plist(), VPHCWindowController::kActiveTalkerTimerTag);
    // Something really changes between the two calls, so the second is not ignored merely for
    // bringing nothing new.
    confApp().user(501)->info().audioStatus.isMuted = true;
    plist().activeSpeakerChanged();
    EXPECT_EQ(timer->getTimerItemWithObserve(&plist(), VPHCWindowController::kActiveTalkerTimerTag), item)
        << "not registered again while pending";
    EXPECT_EQ(position(500), 6u) << "not re-sorted yet";

    // A stopped timer credits one period at once, so the 2 s pass a second sooner.
    advance(wasRunning ? 2.1 : 1.1);
    // The timer entry removes itself after firing once. User 500 has moved from row 6 to row 1 by
    // then.
    EXPECT_FALSE(timer->isExistObserver(&plist(), VPHCWindowController::kActiveTalkerTimerTag));
    EXPECT_EQ(position(500), 1u) << "the talker ranks under the own user";
    EXPECT_EQ(ids(plist().displayUserArray()), ids(plist().usersArray())) << "reloaded while Panelists show";
}

TEST_F(VPHCWindowControllerListsTest, TheResortDoesNotReloadAHiddenPanel)
{
    people(6);
    makeReady();
    ASSERT_FALSE(plist().isPlistViewShowing());
    talkers({ 10 });
    // Makes seven users, enough for talkers to be ranked, and files user 500 at row 6 in both
    // lists.
    plist().userJoinById(500);
    ASSERT_EQ(plist().getUserRowById(500, plist().displayUserArray()), 6);
    plist().activeSpeakerChanged();
    advance(3.0);
    EXPECT_FALSE(VMTimer::shareTimer_1_0()->isExistObserver(&plist(), VPHCWindowController::kActiveTalkerTimerTag));
    EXPECT_EQ(position(500), 1u) << "re-sorted";
    // The delayed re-sort moved the user to 1 in usersArray, while the list behind the table still
    // has the user at 6.
    EXPECT_EQ(plist().getUserRowById(500, plist().displayUserArray()), 6) << "the table's list waits for the next showing";
}

TEST_F(VPHCWindowControllerListsTest, AUserMovingToOrFromTheWaitingRoomIsRefiledAtOnceWhenFloating)
{
    person(2, "Ann", { plistMuted });
    makeReady();
    openPanel();
    ASSERT_NE(plist().getUserById(2, plist().usersArray()), nullptr);

    // A non-zero state puts the user in the waiting room. No event is raised; the update call
    // alone must take the user out of both lists, without any time passing.
    confApp().user(2)->info().silentModeState = 1;
    plist().onPanelistUserUpdate(2);
    EXPECT_EQ(plist().getUserById(2, plist().usersArray()), nullptr) << "no longer listed in the meeting";
    EXPECT_EQ(plist().getUserById(2, plist().displayUserArray()), nullptr);

    confApp().user(2)->info().silentModeState = 0;
    plist().onPanelistUserUpdate(2);
    EXPECT_NE(plist().getUserById(2, plist().usersArray()), nullptr) << "back in the meeting";
    // A second update for somebody already listed must not add another entry.
    plist().onPanelistUserUpdate(2);
    EXPECT_EQ(ids(plist().usersArray()), (std::vector<uint32_t> { kMe, 2 })) << "listed once";
}

TEST_F(VPHCWindowControllerListsTest, JoinsAndLeavesIgnoreUsersThatDoNotBelongWhenFloating)
{
    makeReady();
    openPanel();
    const struct {
        const char* name;
        PlistTrait traits;
    } cases[] = { { "view-only attendee", asViewOnly }, { "in a breakout room", inBreakoutRoom } };
    uint32_t id = 3000;
    for (const auto& c : cases) {
        person(id, "X", { c.traits });
        plist().userJoinById(id);
        EXPECT_EQ(plist().getUserById(id, plist().usersArray()), nullptr) << c.name;
        // The user stays in the roster, so the next row needs a new id; the final check then also
        // covers that neither was filed later.
        ++id;
    }
    // 4242 was never created and 0 stands for nobody; join, leave and update must each cope with
    // an id they cannot look up.
    plist().userJoinById(4242);
    plist().userLeftById(4242);
    plist().onPanelistUserUpdate(0);
    EXPECT_EQ(ids(plist().usersArray()), (std::vector<uint32_t> { kMe })) << "unknown ids change nothing";
}

TEST_F(VPHCWindowControllerListsTest, WithoutAUserListTheListsStayEmpty)
{
    person(2, "Ann");
    // Taken away before makeReady, so the panel finds no user list when it first fills its own.
    // Ann is in the meeting but cannot be read.
    confApp().setPartAvailable(sim::ConfPart::UserList, false);
    makeReady();
    EXPECT_TRUE(plist().usersArray().empty());
    EXPECT_FALSE(plist().updateActiveTalkingArray());
    plist().updateTitle();
    // The title is still written, with a count of 0.
    EXPECT_EQ(plist().window()->title(), "Participants (0)");
}

// Between rebuilds the lists follow the roster: at the refresh a change
// schedules (half a second later) a join, a leave, an audio change or a hand
// refiles that one user, an update reads everybody again, and every list is
// then the one a rebuild from the whole user list gives.
TEST_F(VPHCWindowControllerListsTest, AfterEachKindOfChangeTheRefreshLeavesTheListsARebuildGivesWhenFloating)
{
    constexpr uint32_t kRosterChange = 2, kAudioStatus = 9, kJoined = 1, kLeft = 3, kUpdated = 4, kRaiseHand = 35;
    // Without the host role no waiting list is kept, and the comparison of waiting users would be
    // empty on both sides.
    confApp().user(kMe)->info().host = true;
    person(2, "Ann", { plistMuted });
    person(3, "Bob", { plistMuted });
    person(4, "Cid");
    person(5, "Dan", { plistMuted });
    person(6, "Eve");
    person(7, "Fay", { plistMuted });
    person(8, "Gus", { plistNoAudio });
    makeReady();
    openPanel();
    // Lets refreshes still pending from the set-up run out, so the first change below schedules
    // its own.
    advance(1.0);
    auto record = [this](uint32_t id, uint32_t change) { ASSERT_TRUE(layer().raiseRosterEvent(kRosterChange, { { id, change } })); };
    // Each row is one kind of change together with the event that reports it. Two rows pair a hand
    // or audio change with a join, so a single refresh has to deal with both.
    const struct {
        const char* name;
        std::function<void()> happen;
    } cases[] = {
        { "renamed to sort first", [&] { confApp().user(5)->info().screenName = QorString("Aaron"); record(5, kUpdated); } },
        { "raises a hand as Hal joins", [&] {
              plistHandAt1(confApp().user(3)->info());
              ASSERT_TRUE(layer().raiseUserEvent(kRaiseHand, 3));
              person(10, "Hal", { plistMuted });
              record(10, kJoined);
          } },
        { "unmutes and talks as Ida joins", [&] {
              auto& info = confApp().user(2)->info();
              // Unmuted, talking and talk order 7 are set before the audio event, so the handler
              // finds the finished state.
              info.audioStatus.isMuted = false;
              info.audioStatus.isTalking = true;
              info.audioStatus.talkOrder = 7;
              ASSERT_TRUE(layer().raiseRosterEvent(kAudioStatus, { { 2, 0 } }));
              person(11, "Ida", { plistMuted });
              record(11, kJoined);
          } },
        { "goes to the waiting room", [&] { asWaiting(confApp().user(4)->info()); record(4, kUpdated); } },
        { "hides", [&] { confApp().user(6)->info().hidden = true; record(6, kUpdated); } },
        { "joins", [&] { person(9, "Abe", { plistMuted }); record(9, kJoined); } },
        { "leaves", [&] { confApp().removeUser(8); record(8, kLeft); } },
    };
    for (const auto& c : cases) {
        c.happen();
        // Exactly the delay of the scheduled refresh, so what is compared next is its work.
        advance(0.5);
        // Copies, taken before the three update calls below rebuild the same arrays from the whole
        // user list.
        const std::vector<uint32_t> listed = ids(plist().usersArray());
        const std::vector<uint32_t> waiting = ids(plist().waitingUsersArray());
        const std::vector<uint32_t> voip = plist().voipTalkingArray();
        EXPECT_EQ(ids(plist().displayUserArray()), listed) << c.name;
        EXPECT_EQ(plist().tableView()->numberOfRows(), static_cast<long>(listed.size())) << c.name;
        plist().updatePanelistArray();
        plist().updateWaitingUsersArray();
        plist().updateSpeakingArray();
        EXPECT_EQ(listed, ids(plist().usersArray())) << c.name;
        EXPECT_EQ(waiting, ids(plist().waitingUsersArray())) << c.name;
        EXPECT_EQ(voip, plist().voipTalkingArray()) << c.name;
        // Brings the table's list in line with the rebuilt arrays, so the next row does not start
        // from a difference the rebuild made.
        plist().reloadData();
    }
    // The own user leads, then Bob with the raised hand and Ann, who is unmuted. The muted follow
    // by name: Aaron (5), Abe (9), Fay (7), Hal (10) and Ida (11). User 4 waits, 6 is hidden and 8
    // has left.
    EXPECT_EQ(ids(plist().usersArray()), (std::vector<uint32_t> { kMe, 3, 2, 5, 9, 7, 10, 11 }));
    EXPECT_EQ(ids(plist().waitingUsersArray()), (std::vector<uint32_t> { 4 }));
}

} // namespace
} // namespace confui::test

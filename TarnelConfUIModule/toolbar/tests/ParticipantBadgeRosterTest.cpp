// The Participants badge of a running meeting follows the roster: after a
// join, a leave, an update of one user or of many, a change of role, of the
// waiting room or of view-only attendees, and in a meeting that ends and a
// new one that starts, the badge and the meeting's kept participant count
// equal what a walk of every user gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "VCommonUI/VMBadgeView.h"
#include "VCommonUI/VMButton.h"
#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "core/RosterTally.h"
#include "core/VMNotificationCenter.h"
#include "core/VMUserHelper.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimUser.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "toolbar/view/VPConfToolbarTags.h"

namespace confui::test {
namespace {

// The local user's id. The other participants take the ids right after it, so user n is kBadgeMe +
// n.
constexpr uint32_t kBadgeMe = 16778240;
constexpr uint32_t kBadgeOthers = 6;
constexpr uint32_t kBadgeReady = 8;
// Several of these numbers repeat, such as 1 for leaving and for a host change. They do not clash,
// because one is raised as a conference status and the other as a user event.
constexpr uint32_t kBadgeLeave = 1;
constexpr uint32_t kBadgeRosterChange = 2;
constexpr uint32_t kBadgeUpdated = 4;
// A roster record of no known kind: only the closing "many users" update.
constexpr uint32_t kBadgeUnknownChange = 99;
constexpr uint32_t kBadgeHostChanged = 1;
constexpr uint32_t kBadgeCoHostChanged = 43;
constexpr uint32_t kBadgeViewOnlyCountChanged = 87;

// Starts a simulated meeting for each test and offers two ways to count its users: the kept tally
// with the badge drawn from it, and a fresh walk over everybody. Members used by the table of
// changes are public because those lambdas reach the fixture through a reference to this class,
// which protected access from a derived test would not allow.
class ParticipantBadgeRosterTest : public MeetingTest {
public:
    sim::SimBusinessLayer& business() { return layer(); }
    void passSeconds(double seconds) { advance(seconds); }

protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        // A failed ASSERT only returns from the function it stands in, so the base's outcome has
        // to be checked before a meeting is started on top of it.
        if (!HasFatalFailure())
            startMeeting(kBadgeMe);
    }

    void startMeeting(uint32_t myId)
    {
        m_myId = myId;
        // The first id not yet taken: 16778240 + 6 + 1 = 16778247. Each newcomer uses it and moves
        // it on, so m_nextId - 1 is the last id handed out.
        m_nextId = myId + kBadgeOthers + 1;
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), myId, kBadgeOthers));
        ASSERT_TRUE(layer().raiseConfStatus(kBadgeReady, 0));
        // Simulated time has to pass before the toolbar and the tally are expected to exist.
        advance(1.0);
        ASSERT_NE(toolbarView(), nullptr);
        ASSERT_NE(tally(), nullptr);
    }

    static std::shared_ptr<VPConfToolbarView> toolbarView()
    {
        auto controller = managers::toolbarController();
        return controller ? controller->toolbarView() : nullptr;
    }
    // Null when there is no notification center or it holds no tally, which the test of an ended
    // meeting relies on.
    static RosterTally* tally()
    {
        auto hub = managers::notificationCenter();
        return hub ? hub->rosterTally() : nullptr;
    }
    // The badge's number as it reads; empty when no badge shows.
    static std::string badge()
    {
        auto view = toolbarView();
        auto button = view ? std::dynamic_pointer_cast<VMButton>(view->viewWithTag(toolbar_tag::kParticipants)) : nullptr;
        // A missing view, button or badge and a hidden badge all read as empty, the same text
        // walkedBadge gives for a count below 1.
        if (!button || !button->badgeView() || button->badgeView()->isHidden())
            return "";
        return button->badgeView()->text().string();
    }
    // A walk of every user, as the query helper counts.
    static RosterTally::Counts walked()
    {
        RosterTally::Counts counts;
        counts.total = VMUserHelper::sharedHelper()->getAllUserCount(&counts.host, &counts.coHost, &counts.waiting, &counts.tempTalk);
        return counts;
    }
    static std::string walkedBadge()
    {
        const RosterTally::Counts counts = walked();
        // The number the badge should show. With 9 users, 1 of them allowed to talk for a time and
        // 2 waiting, a host or co-host expects 8 and anybody else 6.
        int64_t count = counts.total - counts.tempTalk;
        if (!VMUserHelper::sharedHelper()->amIHostCoHost())
            count -= counts.waiting;
        return count >= 1 ? std::to_string(count) : "";
    }

public:
    // Somebody new joins, which refreshes the badge from the kept count.
    void newcomerJoins() { ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), m_nextId++, "Newcomer", true, false)); }
    // Place 1 is the first of the other participants. The user is dereferenced unchecked, so it
    // must still be in the meeting.
    sim::SimUser& other(uint32_t place) { return *confApp().user(m_myId + place); }
    sim::SimUser& me() { return *confApp().user(m_myId); }
    // Raises the event only. A case must change the user's data first, so that whoever handles the
    // event reads the new values.
    void rosterRecord(uint32_t userId, uint32_t change) { ASSERT_TRUE(layer().raiseRosterEvent(kBadgeRosterChange, { { userId, change } })); }

    void expectKeptEqualsWalked(const std::string& what)
    {
        // Compared before the join as well, since the join brings an update of its own that could
        // hide a count the change had left wrong.
        EXPECT_EQ(tally()->counts(), walked()) << what;
        newcomerJoins();
        EXPECT_EQ(badge(), walkedBadge()) << what << ", then a join";
        EXPECT_EQ(tally()->counts(), walked()) << what << ", then a join";
    }

    uint32_t m_myId { 0 };
    uint32_t m_nextId { 0 };
};

using BadgeChange = std::function<void(ParticipantBadgeRosterTest&)>;

TEST_F(ParticipantBadgeRosterTest, TheBadgeCountsEveryoneAfterTheMeetingStarts)
{
    EXPECT_EQ(badge(), std::to_string(kBadgeOthers + 1));
    expectKeptEqualsWalked("ready");
    // Seven at the start, the local user and six others, and one more from the join inside
    // expectKeptEqualsWalked.
    EXPECT_EQ(badge(), std::to_string(kBadgeOthers + 2));
}

TEST_F(ParticipantBadgeRosterTest, EachRosterChangeLeavesTheKeptCountEqualToAWalk)
{
    struct Case {
        const char* what;
        BadgeChange change;
    };
    // The order matters: users keep the flags that earlier cases gave them, and later cases build
    // on that state.
    const Case cases[] = {
        { "a join", [](ParticipantBadgeRosterTest& t) { t.newcomerJoins(); } },
        { "a leave", [](ParticipantBadgeRosterTest& t) { ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(t.business(), t.m_nextId - 1)); } },
        { "a join and a leave in one turn",
          [](ParticipantBadgeRosterTest& t) {
              // The id is taken here instead of through newcomerJoins because the same user has to
              // leave again, with no time passing in between.
              const uint32_t id = t.m_nextId++;
              ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(t.business(), id, "Brief", false, false));
              ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(t.business(), id));
          } },
        { "users added and removed with no roster event",
          [](ParticipantBadgeRosterTest& t) {
              // Goes straight to the user list, so no roster event tells of the change. The user
              // removed is the newcomer the loop added just before, and two are added, so the
              // total differs by one and a stale count would show.
              t.business().confApp().removeUser(t.m_nextId - 1);
              t.business().confApp().addUser(t.m_nextId++);
              t.business().confApp().addUser(t.m_nextId++);
          } },
        { "one user updated into the waiting room",
          [](ParticipantBadgeRosterTest& t) {
              t.other(1).info().silentModeState = 1;
              t.rosterRecord(t.m_myId + 1, kBadgeUpdated);
          } },
        { "one user updated to an attendee allowed to talk",
          [](ParticipantBadgeRosterTest& t) {
              t.other(2).info().viewOnlyAttendee = true;
              t.other(2).info().tempTalkAllowed = true;
              t.rosterRecord(t.m_myId + 2, kBadgeUpdated);
          } },
        { "many users updated at once, none named",
          [](ParticipantBadgeRosterTest& t) {
              // Two users change but the record names only the first, so correcting that user
              // alone would leave the count wrong.
              t.other(3).info().viewOnlyAttendee = true;
              t.other(4).info().silentModeState = 1;
              t.rosterRecord(t.m_myId + 3, kBadgeUnknownChange);
          } },
        { "the host changes",
          [](ParticipantBadgeRosterTest& t) {
              // The local user gives up the host role here, and the role decides whether waiting
              // users belong in the badge. The badge's rule is therefore tested along with the
              // tally.
              t.me().info().host = false;
              t.other(5).info().host = true;
              t.other(1).info().silentModeState = 1;
              ASSERT_TRUE(t.business().raiseUserEvent(kBadgeHostChanged, t.m_myId + 5));
          } },
        { "a co-host is made",
          [](ParticipantBadgeRosterTest& t) {
              t.other(6).info().coHost = true;
              t.other(6).info().tempTalkAllowed = true;
              ASSERT_TRUE(t.business().raiseUserEvent(kBadgeCoHostChanged, t.m_myId + 6));
          } },
        { "view-only attendees change",
          [](ParticipantBadgeRosterTest& t) {
              t.other(2).info().viewOnlyAttendee = true;
              ASSERT_TRUE(t.business().raiseConfStatus(kBadgeViewOnlyCountChanged, 0));
          } },
        { "every user's data is read again half a second after a change",
          [](ParticipantBadgeRosterTest& t) {
              t.other(4).info().silentModeState = 1;
              t.rosterRecord(t.m_myId + 1, kBadgeUpdated);
              // Lets the delayed reading named in the case come due before the counts are
              // compared.
              t.passSeconds(0.5);
          } },
        // Last: the waiting room holds back the events the cases above raise.
        { "I go into the waiting room", [](ParticipantBadgeRosterTest& t) { ASSERT_TRUE(sim::SimMeetingRoster::waitingRoom(t.business(), true)); } },
    };
    // One meeting through all of them, each change on top of the ones before.
    for (const Case& c : cases) {
        // Names the running case in failures reported from inside the helpers and lambdas, whose
        // own lines are shared by many cases.
        SCOPED_TRACE(c.what);
        // The kept count is in use before the change.
        newcomerJoins();
        // The change has to meet a tally already in use; one rebuilt from scratch afterwards could
        // match the walk whatever the change did.
        ASSERT_TRUE(tally()->isValid());
        c.change(*this);
        expectKeptEqualsWalked(c.what);
    }
}

// Ends one meeting and starts another within a single test, to show that no count carries over
// from the first to the second.
TEST_F(ParticipantBadgeRosterTest, ANewMeetingAfterTheLastOneEndedIsCountedAfresh)
{
    newcomerJoins();
    ASSERT_TRUE(tally()->isValid());
    ASSERT_TRUE(layer().raiseConfStatus(kBadgeLeave, 0));
    advance(1.0);
    EXPECT_EQ(tally(), nullptr) << "the kept count goes with the meeting";
    // Taken down and set up by hand to get a fresh environment. The base's SetUp is called, not
    // this class's, which would start a meeting under the old id; the framework's own TearDown
    // then matches this second setup.
    TearDown();
    MeetingTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    // Far enough from the first meeting's ids that none is used twice.
    const uint32_t newMe = kBadgeMe + 100;
    startMeeting(newMe);
    // No event is raised for this user; only the co-host change below is announced, yet the count
    // has to include the waiting user as well.
    other(2).info().silentModeState = 1;
    other(3).info().coHost = true;
    ASSERT_TRUE(layer().raiseUserEvent(kBadgeCoHostChanged, newMe + 3));
    expectKeptEqualsWalked("a new meeting");
}

} // namespace
} // namespace confui::test

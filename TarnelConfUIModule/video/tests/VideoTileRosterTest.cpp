// The video tile facts a running meeting keeps follow the roster: after each
// kind of change (a join, a leave, video off, a user into the waiting room,
// hidden, into a breakout room, another order level, users changed with no
// record, a change of host, a meeting that ends and a new one that starts)
// the kept facts are those a walk of every user reads, and the strip's and
// the gallery's lists are those derived afresh. Joins and leaves are
// followed without a walk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "business/ConfUIRecords.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimUser.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"
#include "video/VideoTileRoster.h"
#include "VideoTileListsTestSupport.h"

namespace confui::test {
namespace {

constexpr uint32_t kTileRosterMe = 16778240;
constexpr uint32_t kTileRosterOthers = 8;
constexpr uint32_t kTileRosterReady = 8;
constexpr uint32_t kTileRosterLeave = 1;
constexpr uint32_t kTileRosterRosterEvent = 2;
constexpr uint32_t kTileRosterUpdated = 4;
// A roster record of no known kind: only the closing "many users" update.
constexpr uint32_t kTileRosterUnknownChange = 99;
constexpr uint32_t kTileRosterHostChanged = 1;
constexpr uint32_t kTileRosterRaiseHand = 35;
constexpr uint32_t kTileRosterActiveVideo = 6;
constexpr uint32_t kTileRosterLateOrderLevel = 9;
constexpr uint32_t kTileRosterCrowd = 400;

class VideoTileRosterTest : public MeetingTest {
public:
    sim::SimBusinessLayer& business() { return layer(); }
    sim::SimUser& other(uint32_t place) { return *confApp().user(m_myId + place); }
    void rosterRecord(uint32_t userId, uint32_t change) { ASSERT_TRUE(layer().raiseRosterEvent(kTileRosterRosterEvent, { { userId, change } })); }
    void newcomerJoins() { ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), m_nextId++, "Newcomer", true, false)); }
    void passSeconds(double seconds) { advance(seconds); }

    uint32_t m_myId { 0 };
    uint32_t m_nextId { 0 };

protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (!HasFatalFailure())
            startMeeting(kTileRosterMe);
    }

    void startMeeting(uint32_t myId)
    {
        m_myId = myId;
        m_nextId = myId + kTileRosterOthers + 1;
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), myId, kTileRosterOthers));
        ASSERT_TRUE(layer().raiseConfStatus(kTileRosterReady, 0));
        advance(1.0);
        ASSERT_NE(roster(), nullptr);
        ASSERT_NE(stripMgr(), nullptr);
    }

    static VideoTileRoster* roster() { return VideoTileRoster::ofRunningMeeting(); }
    static std::shared_ptr<VPUserListVideosMgr> stripMgr()
    {
        auto strip = managers::thumbnailController();
        return strip ? strip->videosMgr() : nullptr;
    }

    static std::vector<uint32_t> stripList() { return stripListDerivedNow(static_cast<uint32_t>(stripMgr()->activeVideoForUserList())); }
    static std::vector<uint32_t> galleryList() { return galleryListDerivedNow(true); }

    // The kept facts against a walk; the strip's and the gallery's lists as
    // the kept facts give them against the lists derived afresh.
    void expectKeptAsAWalkGives(const std::string& what)
    {
        SCOPED_TRACE(what);
        auto* helper = VPConfHelper::sharedConfHelper();
        IQorUserList* list = helper->getUserList();
        IQorConfStatus* status = VMConfHelper::getConfStatusObject();
        ASSERT_TRUE(list && status);
        const uint32_t myId = helper->getMyUserID();
        const auto* kept = roster()->tiles(*list, *status, myId);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(*kept, VideoTileRoster::walked(*list, *status, myId));
        const auto keptStrip = stripList();
        const auto keptGallery = galleryList();
        roster()->invalidate();
        EXPECT_EQ(keptStrip, stripList());
        roster()->invalidate();
        EXPECT_EQ(keptGallery, galleryList());
    }

    uint64_t userListReads(const std::function<void()>& action)
    {
        layer().calls().clear();
        action();
        return calls().calls(&IQorUserList::GetUserAt).size();
    }
};

using TileChange = std::function<void(VideoTileRosterTest&)>;

TEST_F(VideoTileRosterTest, EachRosterChangeLeavesTheKeptFactsEqualToAWalk)
{
    struct Case {
        const char* what;
        TileChange change;
    };
    const Case cases[] = {
        { "a join", [](VideoTileRosterTest& t) { t.newcomerJoins(); } },
        { "a leave", [](VideoTileRosterTest& t) { ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(t.business(), t.m_myId + 3)); } },
        { "a join and a leave in one turn",
          [](VideoTileRosterTest& t) {
              const uint32_t id = t.m_nextId++;
              ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(t.business(), id, "Brief", false, false));
              ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(t.business(), id));
          } },
        { "a pure call-in user joins",
          [](VideoTileRosterTest& t) {
              const uint32_t id = t.m_nextId++;
              t.business().confApp().addUser(id).setPureCallInUser(true);
              t.rosterRecord(id, 1);
          } },
        { "users added and removed with no roster event",
          [](VideoTileRosterTest& t) {
              t.business().confApp().removeUser(t.m_myId + 4);
              t.business().confApp().addUser(t.m_nextId++);
              t.business().confApp().addUser(t.m_nextId++);
          } },
        { "a user joins who is not the list's last entry",
          [](VideoTileRosterTest& t) {
              const uint32_t early = t.m_nextId++;
              t.business().confApp().addUser(early);
              t.business().confApp().addUser(t.m_nextId++);
              t.rosterRecord(early, 1);
          } },
        { "video off", [](VideoTileRosterTest& t) { ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(t.business(), t.m_myId + 1, false)); } },
        { "one user updated into the waiting room",
          [](VideoTileRosterTest& t) {
              t.other(2).info().silentModeState = 1;
              t.rosterRecord(t.m_myId + 2, kTileRosterUpdated);
          } },
        { "one user updated to hidden",
          [](VideoTileRosterTest& t) {
              t.other(5).info().hidden = true;
              t.rosterRecord(t.m_myId + 5, kTileRosterUpdated);
          } },
        { "one user updated into a breakout room",
          [](VideoTileRosterTest& t) {
              t.other(6).info().inBreakoutRoom = true;
              t.rosterRecord(t.m_myId + 6, kTileRosterUpdated);
          } },
        { "one user updated to a late order level",
          [](VideoTileRosterTest& t) {
              t.other(7).answers().set(&IQorUser::GetVideoOrderLevel, kTileRosterLateOrderLevel);
              t.rosterRecord(t.m_myId + 7, kTileRosterUpdated);
          } },
        { "many users updated at once, none named",
          [](VideoTileRosterTest& t) {
              t.other(7).answers().set(&IQorUser::GetVideoOrderLevel, 0u);
              t.other(8).info().videoStatus.isSending = 0;
              t.rosterRecord(t.m_myId + 8, kTileRosterUnknownChange);
          } },
        { "a raised hand",
          [](VideoTileRosterTest& t) {
              t.other(6).info().inBreakoutRoom = false;
              ASSERT_TRUE(t.business().raiseUserEvent(kTileRosterRaiseHand, t.m_myId + 6));
          } },
        { "the host changes",
          [](VideoTileRosterTest& t) {
              t.other(5).info().hidden = false;
              ASSERT_TRUE(t.business().raiseUserEvent(kTileRosterHostChanged, t.m_myId + 5));
          } },
        { "every user's data is read again half a second after a change",
          [](VideoTileRosterTest& t) {
              t.other(2).info().silentModeState = 0;
              t.rosterRecord(t.m_myId + 1, kTileRosterUpdated);
              t.passSeconds(0.5);
          } },
        // Last: the waiting room holds back the events the cases above raise.
        { "I go into the waiting room", [](VideoTileRosterTest& t) { ASSERT_TRUE(sim::SimMeetingRoster::waitingRoom(t.business(), true)); } },
    };
    // One meeting through all of them, each change on top of the ones before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The kept facts are in use before the change.
        newcomerJoins();
        ASSERT_TRUE(roster()->isValid());
        c.change(*this);
        expectKeptAsAWalkGives(c.what);
    }
}

// In a meeting of a few hundred, a join and a leave read the one user (and
// the few users the bounded counts look at), not everybody; a change the
// facts do not keep (who speaks) leaves them in use; one they may keep has
// the next question walk.
TEST_F(VideoTileRosterTest, JoinsAndLeavesAreFollowedWithoutAWalk)
{
    std::vector<QorRosterChange_s> joins;
    for (uint32_t i = 0; i < kTileRosterCrowd; ++i) {
        confApp().addUser(m_nextId).info().videoStatus.isSending = 1;
        joins.push_back({ m_nextId++, 1 });
    }
    ASSERT_TRUE(layer().raiseRosterEvent(kTileRosterRosterEvent, joins));
    advance(1.0);
    newcomerJoins();
    advance(0);
    ASSERT_TRUE(roster()->isValid());
    const uint64_t reads = userListReads([this] {
        newcomerJoins();
        ASSERT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), m_nextId - 1));
        advance(0);
    });
    EXPECT_TRUE(roster()->isValid());
    EXPECT_LT(reads, kTileRosterCrowd / 4) << "user-list reads for a join and a leave";
    // The strip derived its list at the leave.
    const auto strip = stripMgr()->getTotalUsersIDs();
    roster()->invalidate();
    EXPECT_EQ(strip, stripList());
    expectKeptAsAWalkGives("a join and a leave");

    ASSERT_TRUE(layer().raiseUserEvent(kTileRosterActiveVideo, m_myId + 2));
    EXPECT_TRUE(roster()->isValid()) << "a new active video";
    ASSERT_TRUE(layer().raiseUserEvent(kTileRosterRaiseHand, m_myId + 2));
    EXPECT_FALSE(roster()->isValid()) << "a raised hand";
}

// Users asked in list order find the same facts as asked by id, whether the
// asker skips a few users, many, goes back, or names one the roster lacks.
TEST_F(VideoTileRosterTest, LookupsInListOrderAnswerAsLookupsById)
{
    for (uint32_t i = 0; i < 40; ++i)
        newcomerJoins();
    advance(1.0);
    auto* helper = VPConfHelper::sharedConfHelper();
    const auto* kept = roster()->tiles(*helper->getUserList(), *VMConfHelper::getConfStatusObject(), helper->getMyUserID());
    ASSERT_TRUE(kept && kept->size() > 40);
    std::vector<uint32_t> asked;
    for (size_t index : { 0, 1, 3, 30, 31, 2, 39 })
        asked.push_back((*kept)[index].userId);
    asked.push_back(m_nextId + 50);
    size_t next = 0;
    for (uint32_t userId : asked) {
        SCOPED_TRACE(userId);
        EXPECT_EQ(roster()->tileOf(userId, next), roster()->tileOf(userId));
    }
}

TEST_F(VideoTileRosterTest, ANewMeetingIsReadAfresh)
{
    newcomerJoins();
    ASSERT_TRUE(roster()->isValid());
    ASSERT_TRUE(layer().raiseConfStatus(kTileRosterLeave, 0));
    advance(1.0);
    EXPECT_EQ(roster(), nullptr) << "the kept facts go with the meeting";
    TearDown();
    MeetingTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    startMeeting(kTileRosterMe + 100);
    expectKeptAsAWalkGives("a new meeting");
    ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), m_myId + 2, false));
    other(3).info().silentModeState = 1;
    rosterRecord(m_myId + 3, kTileRosterUpdated);
    expectKeptAsAWalkGives("changes in the new meeting");
}

} // namespace
} // namespace confui::test

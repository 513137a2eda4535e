// The in-meeting module's work per roster change does not grow with the
// meeting: measured in business calls (stable where times are not) in a
// meeting of 10 and of 1,000 people, brought up as the host brings it up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "business/ConfUIRecords.h"
#include "chat/VPConfChatMgr.h"
#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VMUser.h"
#include "participants/VPHCWindowController.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimUser.h"
#include "toolbar/VPConfToolbarController.h"

namespace confui::test {
namespace {

constexpr uint32_t kScaleTestMe = 16778240;
constexpr uint32_t kScaleTestReady = 8;
constexpr uint32_t kScaleTestRosterChange = 2;
constexpr uint32_t kScaleTestJoined = 1;
constexpr uint32_t kScaleTestSmall = 10;
constexpr uint32_t kScaleTestLarge = 1000;
// The delay of the refresh of every user's data after a roster change.
constexpr double kScaleTestRefreshDelay = 0.5;

class MeetingScaleTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        layer().calls().setCountOnly(true);
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kScaleTestMe, kScaleTestSmall - 1));
        ASSERT_TRUE(layer().raiseConfStatus(kScaleTestReady, 0));
        advance(1.0);
        m_size = kScaleTestSmall;
    }

    uint64_t total() { return layer().calls().total(); }
    uint32_t nextUserId() { return kScaleTestMe + m_size + m_extra++; }

    // The meeting grows to `size` people in one roster event; the business
    // calls per joiner.
    double growTo(uint32_t size)
    {
        std::vector<QorRosterChange_s> joins;
        for (uint32_t place = m_size; place < size; ++place) {
            const uint32_t userId = nextUserId();
            confApp().addUser(userId).info().screenName = Qor::CStringT<char>("Guest");
            joins.push_back({ userId, kScaleTestJoined });
        }
        const uint64_t before = total();
        EXPECT_TRUE(layer().raiseRosterEvent(kScaleTestRosterChange, joins));
        const uint64_t calls = total() - before;
        advance(1.0);
        m_size = size;
        return static_cast<double>(calls) / static_cast<double>(joins.size());
    }

    // One participant joins and leaves through the sink; the calls the
    // toolbar makes for them, asked again as the hub asks it.
    uint64_t toolbarCallsForAJoinAndALeave()
    {
        auto toolbar = managers::toolbarController();
        EXPECT_NE(toolbar, nullptr);
        if (!toolbar)
            return 0;
        const uint32_t userId = nextUserId();
        EXPECT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), userId, "Newcomer", true, false));
        uint64_t before = total();
        toolbar->userJoinById(userId);
        uint64_t calls = total() - before;
        EXPECT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), userId));
        before = total();
        toolbar->userLeftById(userId);
        calls += total() - before;
        advance(1.0);
        return calls;
    }

    // One participant joins and leaves through the sink, the run loop takes
    // a turn: every business call of it.
    uint64_t callsForAJoinAndALeave()
    {
        const uint64_t before = total();
        joinAndLeave();
        const uint64_t calls = total() - before;
        advance(1.0);
        return calls;
    }

    // The same, and the run loop goes on to the refresh of every user's data
    // that the two schedule: every business call of it.
    uint64_t callsForAJoinAndALeaveAndTheRefresh()
    {
        const uint64_t before = total();
        joinAndLeave();
        advance(kScaleTestRefreshDelay);
        const uint64_t calls = total() - before;
        advance(1.0);
        return calls;
    }

    // The business calls of one rebuild of the chat's recipient list, which
    // follows every roster batch and lists every participant by design.
    uint64_t callsOfTheChatRecipientRebuild()
    {
        auto chat = managers::chatMgr();
        const uint64_t before = total();
        if (chat)
            chat->onUserUpdated();
        return total() - before;
    }

    // The user-list reads (one per user a walk passes) of the same.
    uint64_t userListReadsForAJoinAndALeave()
    {
        layer().calls().setCountOnly(false);
        uint64_t reads = 0;
        layer().calls().setListener([&reads](const sim::CallRecord& call) { reads += call.operation == "GetUserAt"; });
        joinAndLeave();
        layer().calls().setListener(nullptr);
        layer().calls().setCountOnly(true);
        advance(1.0);
        return reads;
    }

    // The participants panel opened in its own floating window (docking it
    // beside the video is not built yet).
    void openParticipants()
    {
        confApp().options().popupParticipantWindow = true;
        auto main = managers::mainUIMgr();
        ASSERT_NE(main, nullptr);
        main->openParticipantPanel();
        advance(1.0);
        auto panel = managers::plistMgr();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isPlistViewShowing());
    }

    // The participants list filtered by `text`.
    static void search(const std::string& text)
    {
        auto panel = managers::plistMgr();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->searchField(), nullptr);
        panel->searchField()->setStringValue(text);
        panel->onSearch();
    }

    static std::vector<uint32_t> idsOf(const VPHCWindowController::UserArray& users)
    {
        std::vector<uint32_t> ids;
        for (const auto& user : users)
            ids.push_back(user ? user->userId() : 0);
        return ids;
    }

    void joinAndLeave()
    {
        const uint32_t userId = nextUserId();
        EXPECT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), userId, "Newcomer", true, false));
        EXPECT_TRUE(sim::SimMeetingRoster::participantLeaves(layer(), userId));
        advance(0);
    }

    uint32_t m_size { 0 };
    uint32_t m_extra { 0 };
};

TEST_F(MeetingScaleTest, AWholeMeetingJoiningAtOnceCostsTheSamePerJoiner)
{
    const double small = growTo(2 * kScaleTestSmall);
    const double large = growTo(kScaleTestLarge);
    EXPECT_GT(small, 0);
    EXPECT_LE(large, 2 * small) << "calls per joiner: " << small << " joining 10, " << large << " joining 980";
}

TEST_F(MeetingScaleTest, TheToolbarsShareOfAJoinAndALeaveDoesNotGrowWithTheMeeting)
{
    const uint64_t small = toolbarCallsForAJoinAndALeave();
    growTo(kScaleTestLarge);
    const uint64_t large = toolbarCallsForAJoinAndALeave();
    EXPECT_GT(small, 0u);
    EXPECT_LE(large, 2 * small) << "toolbar calls: " << small << " at 10 people, " << large << " at 1,000";
}

// Counting the participants and deriving the tile lists while being told of
// a join and a leave read what the meeting keeps; no walk is left.
TEST_F(MeetingScaleTest, AJoinAndALeaveWalkTheUserListOnceAtMost)
{
    growTo(kScaleTestLarge);
    const uint64_t reads = userListReadsForAJoinAndALeave();
    EXPECT_GT(reads, 0u);
    EXPECT_LT(reads, 3 * kScaleTestLarge / 2) << "user-list reads for one join and leave at 1,000 people";
}

// The video tile lists follow the roster as the participant count does.
TEST_F(MeetingScaleTest, OneJoinAndLeaveDoesNotGrowWithTheMeeting)
{
    const uint64_t small = callsForAJoinAndALeave();
    growTo(kScaleTestLarge);
    const uint64_t large = callsForAJoinAndALeave();
    EXPECT_GT(small, 0u);
    EXPECT_LE(large, 2 * small) << "business calls: " << small << " at 10 people, " << large << " at 1,000";
}

// The participants panel follows a join and a leave from the roster's own
// records: its title, counts, lists and table rows cost the same at any size.
TEST_F(MeetingScaleTest, OneJoinAndLeaveWithTheParticipantsPanelOpenDoesNotGrowWithTheMeetingWhenFloating)
{
    openParticipants();
    if (HasFatalFailure())
        return;
    const uint64_t small = callsForAJoinAndALeave();
    growTo(kScaleTestLarge);
    const uint64_t large = callsForAJoinAndALeave();
    RecordProperty("calls_at_10", static_cast<int>(small));
    RecordProperty("calls_at_1000", static_cast<int>(large));
    EXPECT_GT(small, 0u);
    EXPECT_LE(large, 2 * small) << "business calls: " << small << " at 10 people, " << large << " at 1,000";
    auto panel = managers::plistMgr();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->usersArray().size(), kScaleTestLarge);
    EXPECT_EQ(panel->displayUserArray().size(), kScaleTestLarge);
}

// The refresh of every user's data that a join and a leave schedule reads
// only the users the roster named, without and with a search text: the
// panel's lists stay what a rebuild from the whole user list gives.
class MeetingScaleRefreshTest : public MeetingScaleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MeetingScaleRefreshTest, OneJoinAndLeaveAndTheirRefreshWithTheParticipantsPanelOpenDoNotGrowWithTheMeetingWhenFloating)
{
    openParticipants();
    if (HasFatalFailure())
        return;
    search(GetParam());
    advance(1.0);
    const uint64_t small = callsForAJoinAndALeaveAndTheRefresh() - callsOfTheChatRecipientRebuild();
    growTo(kScaleTestLarge);
    advance(1.0);
    const uint64_t chatRebuild = callsOfTheChatRecipientRebuild();
    const uint64_t large = callsForAJoinAndALeaveAndTheRefresh() - chatRebuild;
    RecordProperty("calls_at_10", static_cast<int>(small));
    RecordProperty("calls_at_1000", static_cast<int>(large));
    RecordProperty("chat_recipient_rebuild_calls_at_1000", static_cast<int>(chatRebuild));
    EXPECT_GT(small, 0u);
    // The refresh checks the kept participant tally once and the toolbar's,
    // the panel's and the floating video's counts read it; the hands are
    // counted only for a raise-hand tip on screen. The chat's recipient list
    // is rebuilt from every participant after each roster batch: its calls
    // are counted apart.
    EXPECT_LE(large, 2 * small) << "business calls with the refresh: " << small << " at 10 people, " << large << " at 1,000";
    auto panel = managers::plistMgr();
    ASSERT_NE(panel, nullptr);
    const std::vector<uint32_t> kept = idsOf(panel->usersArray());
    const std::vector<uint32_t> shown = idsOf(panel->displayUserArray());
    EXPECT_EQ(kept.size(), kScaleTestLarge);
    EXPECT_EQ(shown, idsOf(panel->filterPanelistByKey(GetParam(), panel->usersArray())));
    panel->updatePanelistArray();
    EXPECT_EQ(kept, idsOf(panel->usersArray()));
}

INSTANTIATE_TEST_SUITE_P(SearchTexts, MeetingScaleRefreshTest, ::testing::Values("", "er"));

} // namespace
} // namespace confui::test

// Attention tracking: the smoothed reports of whether the local user pays
// attention, and the sink the business layer asks.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "base/RandomSource.h"
#include "business/IQorAttentionTrackMgrAPI.h"
#include "business/IQorUser.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "core/attention/VMAttentionTrackEventSink.h"
#include "core/attention/VMAttentionTrackMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sim/SimAttentionTrackMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfStatus.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimUser.h"
#include "ui/Application.h"

namespace confui::test {
namespace {

// The meeting's own attention manager, in a meeting made ready; the
// conference tracks attention.
class VMAttentionTrackMgrTest : public MeetingTest {
public:
    // Open to the arrange steps of case tables.
    using MeetingTest::confApp;

protected:
    // Given to both the conference and its status in SetUp, which must agree on who the local user
    // is; the participant who joins in the last test is kMe + 1.
    static constexpr uint32_t kMe = 16778240;

    void SetUp() override
    {
        MeetingTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the rest would go on with a meeting that was not brought up.
        if (HasFatalFailure())
            return;
        // The length of a countdown is random; a fixed seed gives the same lengths in each run.
        base::RandomSource::shared().seed(2024);
        tracking().answers().set(&IQorAttentionTrackMgrAPI::IsWebAttentionTrackEnabled, true);
        tracking().answers().set(&IQorAttentionTrackMgrAPI::IsConfAttentionTrackEnabled, true);
        // 1 means the conference took the report. ARefusedReportIsTriedAgainAtTheNextRecheck sets
        // 0 to have it refused.
        tracking().answers().set(&IQorAttentionTrackMgrAPI::ReportMyAttention, 1);
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        if (!startsReady()) {
            // The meeting makes its own once it is ready.
            m_manager = VMAttentionTrackMgr::create();
            return;
        }
        ASSERT_TRUE(makeMeetingReady(layer()));
        m_manager = managers::attentionTrackMgr();
        ASSERT_NE(m_manager, nullptr) << "the meeting has no attention manager";
    }
    void TearDown() override
    {
        m_manager = nullptr;
        MeetingTest::TearDown();
    }
    // Called from SetUp rather than from a constructor, so a derived fixture's override takes
    // effect.
    virtual bool startsReady() const { return true; }

    sim::SimAttentionTrackMgr& tracking() { return confApp().attentionTrackMgr(); }
    size_t reports() { return calls().count(&IQorAttentionTrackMgrAPI::ReportMyAttention); }
    // The argument is 0 for an inattentive user and 1 for an attentive one.
    int32_t lastReport() { return calls().last(&IQorAttentionTrackMgrAPI::ReportMyAttention).arg<0>(); }
    // Attention is judged by whether the application is active. After the switch a test calls
    // updateMyAttentionMode() or lets time run until a re-check sees it.
    static void lookAway() { ui::Application::sharedApplication()->deactivate(); }
    static void lookBack() { ui::Application::sharedApplication()->activateIgnoringOtherApps(true); }
    // Advances in whole seconds until a report arrives; the seconds it took, or -1.
    int secondsUntilReport(int limit)
    {
        // The wait compares with the count at its start, so earlier reports do not end it. Whole
        // steps round up: a report due after 25.3 s is seen at 26.
        const size_t before = reports();
        for (int second = 1; second <= limit; ++second) {
            advance(1.0);
            if (reports() > before)
                return second;
        }
        // -1 fails a lower bound of 0 or more but passes an upper bound, so the tests that check a
        // maximum check a minimum too.
        return -1;
    }

    std::shared_ptr<VMAttentionTrackMgr> m_manager;
};

// A manager made while the meeting is not ready yet.
class VMAttentionTrackMgrBeforeReadyTest : public VMAttentionTrackMgrTest {
protected:
    bool startsReady() const override { return false; }
};

TEST_F(VMAttentionTrackMgrBeforeReadyTest, BeforeTheMeetingIsReadyNothingIsReported)
{
    lookAway();
    EXPECT_TRUE(m_manager->isCurrentAttentMode()) << "everyone counts as attentive before the meeting is ready";
    // Both ways into a countdown are tried, the state check and a direct request for 25 s. The 60
    // s that follow outlast the longest countdown of 40 s.
    m_manager->updateMyAttentionMode();
    m_manager->exitAttentionMode(25.0f);
    advance(60);
    EXPECT_EQ(reports(), 0u);
    EXPECT_TRUE(m_manager->isInSilentMode());
}

TEST_F(VMAttentionTrackMgrTest, AQuickReturnSendsNothing)
{
    lookAway();
    m_manager->updateMyAttentionMode();
    EXPECT_TRUE(m_manager->isCountingDown());
    // 10 s is less than the shortest countdown of 25 s, so the user is back before a report can be
    // due.
    advance(10);
    lookBack();
    advance(60);
    EXPECT_EQ(reports(), 0u);
    EXPECT_FALSE(m_manager->isCountingDown());
    EXPECT_TRUE(m_manager->isInSilentMode());
}

TEST_F(VMAttentionTrackMgrTest, AReturnEndsTheCountdownSoTheNextAbsenceCountsAnew)
{
    lookAway();
    m_manager->updateMyAttentionMode();
    advance(10);
    lookBack();
    advance(5);
    EXPECT_FALSE(m_manager->isCountingDown()) << "the re-check saw the user back";
    lookAway();
    // 15 s of the first countdown have passed; had it been 30 s long and kept running, a report
    // would come after 15 s. A new countdown takes at least 25 s.
    EXPECT_GE(secondsUntilReport(60), 25) << "not the old countdown's remaining seconds";
}

TEST_F(VMAttentionTrackMgrTest, StayingAwayIsReportedOnceAfter25To40Seconds)
{
    for (uint32_t seed : { 1u, 7u, 2024u, 99991u }) {
        SCOPED_TRACE(seed);
        base::RandomSource::shared().seed(seed);
        // The previous round left the manager inattentive, with re-checks running. Cleaning up
        // returns it to silent mode, and the emptied log lets reports() count this round alone.
        m_manager->cleanUp();
        calls().clear();
        lookBack();
        lookAway();
        m_manager->updateMyAttentionMode();
        const int seconds = secondsUntilReport(60);
        EXPECT_GE(seconds, 25);
        EXPECT_LE(seconds, 40);
        EXPECT_EQ(lastReport(), 0);
        EXPECT_FALSE(m_manager->isInSilentMode());
        advance(120);
        EXPECT_EQ(reports(), 1u) << "the re-checks find nothing new";
    }
}

TEST_F(VMAttentionTrackMgrTest, ReturningIsReportedWithinFiveSeconds)
{
    lookAway();
    m_manager->updateMyAttentionMode();
    secondsUntilReport(60);
    lookBack();
    // A re-check comes within 5 s and the report at most 4.9 s after it, 9.9 s together, which
    // whole-second steps see at 10.
    const int seconds = secondsUntilReport(20);
    EXPECT_GE(seconds, 0);
    EXPECT_LE(seconds, 10) << "seen at the next re-check, reported within 4.9 s";
    EXPECT_EQ(lastReport(), 1);
    EXPECT_TRUE(m_manager->isInSilentMode());
}

TEST_F(VMAttentionTrackMgrTest, TheCountdownOnlyGetsShorter)
{
    lookAway();
    struct Case {
        float first;
        float second;
        int tick;
    };
    // The shorter request wins in either order: 39 then 25 gives 25, 25 then 39 stays at 25, and
    // 25.3 then 30 stays at 25.3, seen at second 26.
    for (const Case& c : { Case { 39.0f, 25.0f, 25 }, Case { 25.0f, 39.0f, 25 }, Case { 25.3f, 30.0f, 26 } }) {
        SCOPED_TRACE(c.first);
        m_manager->cleanUp();
        m_manager->exitAttentionMode(c.first);
        m_manager->exitAttentionMode(c.second);
        EXPECT_EQ(secondsUntilReport(45), c.tick);
    }
}

TEST_F(VMAttentionTrackMgrTest, ARefusedReportIsTriedAgainAtTheNextRecheck)
{
    tracking().answers().set(&IQorAttentionTrackMgrAPI::ReportMyAttention, 0);
    lookAway();
    m_manager->updateMyAttentionMode();
    // A refused report is still a logged call, so the wait ends here although the manager's state
    // does not change.
    EXPECT_GT(secondsUntilReport(60), 0);
    EXPECT_TRUE(m_manager->isInSilentMode()) << "refused: the state stays";

    tracking().answers().set(&IQorAttentionTrackMgrAPI::ReportMyAttention, 1);
    EXPECT_GT(secondsUntilReport(50), 0) << "a new countdown from the next re-check";
    EXPECT_EQ(reports(), 2u);
    EXPECT_FALSE(m_manager->isInSilentMode());
}

TEST_F(VMAttentionTrackMgrTest, WithoutTrackingNothingIsCheckedAgain)
{
    tracking().answers().set(&IQorAttentionTrackMgrAPI::IsConfAttentionTrackEnabled, false);
    lookAway();
    m_manager->updateMyAttentionMode();
    // The first check has asked its questions by now. With the log emptied, one more query for the
    // web setting would betray a re-check.
    calls().clear();
    advance(60);
    EXPECT_EQ(calls().count(&IQorAttentionTrackMgrAPI::IsWebAttentionTrackEnabled), 0u) << "no re-arm";
    EXPECT_EQ(reports(), 0u);
    EXPECT_FALSE(m_manager->isCountingDown());
}

TEST_F(VMAttentionTrackMgrTest, WithoutTheInterfaceTheStateStays)
{
    lookAway();
    m_manager->exitAttentionMode(25.0f);
    // The interface goes away while the 25 s are running, so the countdown ends with nobody to
    // report to. Without an accepted report the manager stays in silent mode.
    confApp().setPartAvailable(sim::ConfPart::AttentionTrackMgr, false);
    advance(30);
    EXPECT_TRUE(m_manager->isInSilentMode());
    EXPECT_FALSE(m_manager->isCountingDown());
}

TEST_F(VMAttentionTrackMgrTest, CleanUpEndsEveryPendingReport)
{
    lookAway();
    m_manager->updateMyAttentionMode();
    m_manager->cleanUp();
    advance(120);
    EXPECT_EQ(reports(), 0u);
    EXPECT_TRUE(m_manager->isInSilentMode());
    EXPECT_EQ(m_manager->clockCnt(), 0);
}

// The participants panel in its own floating window: each of its rows reads
// its user's attention when the sink refreshes the marks.
TEST_F(VMAttentionTrackMgrTest, TheSinkRefreshesIconsOnlyForThoseWhoMaySeeThemWhenFloating)
{
    ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kMe + 1, "Ann", false, false));
    confApp().user(kMe + 1)->info().attentive = false;
    // Set before the panel is opened, so that it opens in its own window.
    confApp().options().popupParticipantWindow = true;
    managers::mainUIMgr()->openParticipantPanel();
    advance(1.0);
    auto attentionReads = [&] {
        // Emptying the log first leaves just the reads that this one event causes.
        calls().clear();
        VMAttentionTrackEventSink::sharedSink()->OnAttentionChanged();
        return calls().count(&IQorUser::IsAttentive);
    };
    auto* sink = VMAttentionTrackEventSink::sharedSink();
    EXPECT_FALSE(sink->CanShowPanelistAttention());
    EXPECT_FALSE(sink->CanShowAttendeeAttention());
    EXPECT_EQ(attentionReads(), 0u) << "an attendee sees nobody's attention";

    confApp().user(kMe)->info().host = true;
    EXPECT_TRUE(sink->CanShowPanelistAttention());
    EXPECT_GT(attentionReads(), 0u) << "the rows are refreshed for the host";

    // The shared sink outlives the meeting's UI, so an event can still arrive after the UI manager
    // is cleaned up and taken out of the shared place.
    managers::uiMgr()->cleanUp();
    VPConfUIMgr::uninitUIMgr();
    EXPECT_EQ(attentionReads(), 0u) << "no meeting UI: nothing to refresh";
}

} // namespace
} // namespace confui::test

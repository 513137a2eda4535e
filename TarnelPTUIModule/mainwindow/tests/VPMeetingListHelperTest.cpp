// The meeting list kept current: listings, updates and deletions the
// business layer reports, the list's views, and the calendar configuration
// asked for again after the user went to connect a calendar.
#include "MeetingListTestSupport.h"
#include "business/ITNPTAppAPI.h"
#include "business/PTAppSinkRecords.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "sim/SimMeetingHistoryItem.h"

namespace mainwindow::test {
namespace {

// Feeds the list with the events it lives on and checks the rows, the chosen tab and the tips that
// follow. Listings end through listingEnds(), updates and deletions are raised on the simulated
// layer as OnScheduleEvent, calendar changes arrive as notifications, and timers move when a test
// calls advance(). The list keeps separate upcoming and calendar lists beside the displayed one,
// so several tests check that one changes while another stays. Tests that count calls often clear
// the record after open(), so that calls made while opening do not count.
class VPMeetingListHelperTest : public MeetingListTest {
protected:
    // Passing nullopt posts the notification without any userInfo, which differs from a dictionary
    // that lacks the count. The refresh cases below use both.
    void postRefreshRequest(std::optional<base::Dictionary> info)
    {
        base::NotificationCenter::defaultCenter()->post(
            base::Notification("Noti_Refresh_CalendarConfig", {}, std::move(info)));
    }
    size_t refreshes() { return calls().count(&ITNPTAppPrimaryAPI::RefreshCalendarConfig); }
    std::optional<base::Notification> tip(base::test::NotificationRecorder& recorder)
    {
        // Tips are posted from the queue, so without this a tip already on its way would be
        // reported as absent.
        runLoop().runPending();
        return recorder.last("Noti_ConfPoppingUpTipRequest");
    }
    // Needs a notification that carries userInfo, so callers first assert that a tip was posted.
    static std::string tipText(const base::Notification& posted)
    {
        return (*posted.userInfo())["Param_ConfPoppingUpTipMessage"].stringValue();
    }
};

TEST_F(VPMeetingListHelperTest, TheRealRootMakesTheHelperAndTheCalendarHelperAndTheLayoutMakesTheList)
{
    auto root = ptmanagers::loader();
    ASSERT_NE(root->meetingListController(), nullptr);
    ASSERT_NE(root->calendarUtilHelper(), nullptr);
    EXPECT_NE(root->calendarUtilHelper()->calendarAdapter(), nullptr);
    // Checked before open() because the list belongs to the main window's layout. The helper
    // exists earlier and is given its list when the window is made.
    EXPECT_EQ(root->meetingListController()->meetingListController(), nullptr) << "no main window yet";
    open();
    EXPECT_EQ(helper().meetingListController(), main().meetingListController());
    EXPECT_TRUE(list().isShowingUpcoming());
    EXPECT_EQ(list().outlets().retryButton->title(), "Retry");
}

TEST_F(VPMeetingListHelperTest, AFailedListingShowsTheErrorView)
{
    open();
    // The second value, 5, makes the listing end in failure, and the error view takes the place of
    // the rows.
    listingEnds(4, 5);
    EXPECT_EQ(selectedListTab(), "Error");
}

TEST_F(VPMeetingListHelperTest, AListingWhileTheMainWindowIsNotAvailableChangesNothing)
{
    open();
    addMeeting(7, "m", 10);
    // The meeting exists and the listing succeeds, but the helper can no longer reach a main
    // window, so both lists must stay as empty as they were.
    login().setMainWindowController(nullptr);
    listingEnds(4);
    EXPECT_TRUE(list().upcomingList().empty());
    EXPECT_TRUE(list().displayingList().empty());
}

TEST_F(VPMeetingListHelperTest, AnUpdateRebuildsTheRowsThenAFailureBecomesATip)
{
    open();
    // Added after opening and with no listing, so the one row found below can come only from the
    // schedule event.
    auto& item = addMeeting(123, "m", 10);
    base::test::NotificationRecorder recorder({ "Noti_ConfPoppingUpTipRequest" });
    ScheduleResult_s result;
    result.meetingItem = &item;
    // For event 2 the untyped pointer leads to a ScheduleResult_s holding the meeting. The result
    // 3 is a failure: the rows are still rebuilt, and the 3 ends up in the tip's text.
    layer().raise(&ITNPTAppSink::OnScheduleEvent, 2u, 3u, static_cast<void*>(&result));
    runLoop().runPending();

    EXPECT_EQ(list().upcomingList().size(), 1u);
    const auto posted = tip(recorder);
    ASSERT_TRUE(posted.has_value());
    EXPECT_EQ(tipText(*posted), "Update Meeting Info error for meeting ID: 123, error code: 3.");
    EXPECT_EQ((*posted->userInfo())["Param_ConfPoppingUpTipType"].intValue(), 3);

    // Without clearing, tip() would return the earlier failure and the check for no tip would
    // fail.
    recorder.clear();
    layer().raise(&ITNPTAppSink::OnScheduleEvent, 2u, 0u, static_cast<void*>(&result));
    EXPECT_FALSE(tip(recorder).has_value()) << "a successful update only rebuilds";
}

TEST_F(VPMeetingListHelperTest, AFailedDeletionBecomesATip)
{
    open();
    auto& item = addMeeting(123, "m", 10);
    base::test::NotificationRecorder recorder({ "Noti_ConfPoppingUpTipRequest" });
    // For event 3 the pointer is the meeting itself, with no result structure around it. The inner
    // cast to ITNMeetingItem* matters: a void pointer forgets its type, so it has to be made from
    // the very type the receiver casts back to.
    layer().raise(&ITNPTAppSink::OnScheduleEvent, 3u, 5u, static_cast<void*>(static_cast<ITNMeetingItem*>(&item)));
    runLoop().runPending();
    const auto posted = tip(recorder);
    ASSERT_TRUE(posted.has_value());
    EXPECT_EQ(tipText(*posted), "Cannot delete this meeting. Error code: 5.");
}

TEST_F(VPMeetingListHelperTest, AnEmptyListingShowsTheNoMeetingsPromptEvenWithCalendarEvents)
{
    open();
    connectCalendar();
    calendarReads({ { "event", 60 } });
    ASSERT_EQ(list().calendarMeetingList().size(), 1u);
    // No meeting was added, so this listing is empty. The prompt goes by the listing alone,
    // although the calendar list still holds one event.
    listingEnds(4);

    EXPECT_EQ(selectedListTab(), "NoItems");
    EXPECT_EQ(list().outlets().noItemTitle->stringValue(), "No Upcoming Meetings");
    EXPECT_EQ(list().outlets().noItemContent->stringValue(), "The scheduled meetings will be listed here.");
}

TEST_F(VPMeetingListHelperTest, ACalendarListingWithoutEventsEmptiesTheCalendarRowsButKeepsTheTable)
{
    addMeeting(7, "m", 10);
    open();
    listingEnds(4);
    connectCalendar();
    calendarReads({ { "event", 60 } });
    ASSERT_EQ(list().displayingList().size(), 2u);

    // An empty calendar reading clears calendarMeetingList but does not rebuild the displayed
    // rows: the meeting and the event listed before remain, so the table still has 2.
    calendarReads({});
    EXPECT_TRUE(list().calendarMeetingList().empty());
    EXPECT_EQ(list().displayingList().size(), 2u);
    EXPECT_EQ(table().numberOfRows(), 2);
}

TEST_F(VPMeetingListHelperTest, RecordedRowsAndTheirPrompt)
{
    open();
    auto& history = meetings().addHistory(77);
    history.setAnswer(&ITNMeetingHistoryItem::GetMeetingTopic, QorString("Review"));
    // The stored text holds two percent-encoded paths split by a semicolon. The row decodes %20 to
    // a space and ends each path with a semicolon, giving "/rec/a b.mp4;" and "/rec/c.mp4;" after
    // the caption.
    history.setAnswer(&ITNMeetingHistoryItem::GetRecordingPath, QorString("/rec/a%20b.mp4;/rec/c.mp4"));
    list().outlets().meetingListType->setSelectedSegment(VPMeetingListMainController::kRecordedSegment);
    listingEnds(5);

    ASSERT_EQ(list().displayingList().size(), 1u);
    const auto& row = *list().displayingList().front();
    EXPECT_EQ(row.meetingTopic, "Topic: Review");
    EXPECT_EQ(row.meetingInfos, "Recording Path: /rec/a b.mp4;  /rec/c.mp4; ");
    EXPECT_EQ(row.numberOfMeeting, 77) << "a local recording is known by its history ID";
    EXPECT_EQ(selectedListTab(), "List");
}

TEST_F(VPMeetingListHelperTest, TenRefreshesOneAtOnceThenEveryFifteenSeconds)
{
    open();
    calls().clear();
    postRefreshRequest(base::Dictionary { { "refreshTimes", 10 } });
    EXPECT_EQ(refreshes(), 1u);
    // One refresh came at once, and nine ticks bring the total to 10. The timer is still there
    // after the ninth; the tenth tick refreshes nothing and removes it.
    for (int tick = 1; tick <= 9; ++tick)
        advance(VPMeetingListMainController::kCalendarRefreshInterval);
    EXPECT_EQ(refreshes(), 10u);
    EXPECT_TRUE(list().hasRefreshTimer());
    advance(VPMeetingListMainController::kCalendarRefreshInterval);
    EXPECT_EQ(refreshes(), 10u);
    EXPECT_FALSE(list().hasRefreshTimer()) << "the tenth tick removes the timer";
}

TEST_F(VPMeetingListHelperTest, OneRefreshStartsNoTimerAndNoneDoesNothing)
{
    struct Case {
        const char* name;
        std::optional<base::Dictionary> info;
        size_t refreshes;
    };
    open();
    const std::vector<Case> cases = {
        { "1", base::Dictionary { { "refreshTimes", 1 } }, 1 },
        { "0", base::Dictionary { { "refreshTimes", 0 } }, 0 },
        { "-3", base::Dictionary { { "refreshTimes", -3 } }, 0 },
        { "no userInfo", std::nullopt, 0 },
        { "no count", base::Dictionary { { "other", 4 } }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls().clear();
        postRefreshRequest(c.info);
        // Two whole intervals pass, so a timer started by mistake would have added calls by now.
        advance(VPMeetingListMainController::kCalendarRefreshInterval * 2);
        EXPECT_EQ(refreshes(), c.refreshes);
        EXPECT_FALSE(list().hasRefreshTimer());
    }
}

TEST_F(VPMeetingListHelperTest, AChangedCalendarConfigurationStopsTheRefreshesAndListsAgain)
{
    // The flags are set before opening so that the list starts out knowing them. The first
    // notification below then finds no difference and leaves the timer running.
    setCalendarFlags(true, false, false);
    open();
    postRefreshRequest(base::Dictionary { { "refreshTimes", 10 } });
    calls().clear();

    base::NotificationCenter::defaultCenter()->post(base::Notification("Noti_CalendarConfigReady"));
    EXPECT_TRUE(list().hasRefreshTimer()) << "unchanged flags do nothing";
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::ListMeetingUpcoming), 0u);

    // Only the second flag changes, from false to true. That is enough to stop the timer and ask
    // for the upcoming meetings once.
    setCalendarFlags(true, true, false);
    base::NotificationCenter::defaultCenter()->post(base::Notification("Noti_CalendarConfigReady"));
    EXPECT_FALSE(list().hasRefreshTimer());
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::ListMeetingUpcoming), 1u);
}

TEST_F(VPMeetingListHelperTest, TheRefreshButtonListsAgainWithTheLoadingView)
{
    open();
    calls().clear();
    list().outlets().refreshButton->performClick();
    EXPECT_EQ(selectedListTab(), "Loading");
    EXPECT_TRUE(list().outlets().waitingProgress->isAnimating());
    EXPECT_EQ(calls().count(&ITNPTMeetingHelper::ListMeetingUpcoming), 1u);
    EXPECT_EQ(refreshes(), 1u);
}

TEST_F(VPMeetingListHelperTest, RowButtonsFollowTheMeetingInProgress)
{
    addMeeting(7, "mine", 10);
    addMeeting(8, "other", 20);
    open();
    std::vector<std::shared_ptr<NotingRowView>> views;
    // Registered before the listing, so the rows it makes use these views, which note each time
    // they are told whether starting is allowed.
    table().registerViewMaker(VPMainWindowController::kMeetingRowIdentifier, [&views] {
        views.push_back(NotingRowView::make());
        return views.back();
    });
    ptApp().setActiveMeeting(7);
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 2u);
    listingEnds(4);
    // The rows' buttons are updated by a delayed call after a listing. Before this time has passed
    // the views may not have been told anything.
    advance(VPMeetingListMainController::kButtonsDelay);

    std::vector<std::vector<bool>> told;
    for (long row = 0; row < 2; ++row) {
        auto* view = dynamic_cast<NotingRowView*>(table().viewAtColumn(0, row, false).get());
        ASSERT_NE(view, nullptr);
        told.push_back(view->startAllowed);
        EXPECT_GE(view->showingRefreshes, 1);
    }
    ASSERT_TRUE(helper().isInMeeting());
    // The last value told is the one that counts. Meeting 7 comes first in the table, so front()
    // is the running meeting's row and back() is meeting 8's.
    EXPECT_FALSE(told.front().back()) << "the running meeting's row may not start";
    EXPECT_TRUE(told.back().back());

    // The answer and the event change together, so the list finds status 0 whether it uses the
    // value passed in or asks the layer again.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 0u);
    helper().onCallStatusChanged(0);
    advance(VPMeetingListMainController::kButtonsDelay);
    auto* first = dynamic_cast<NotingRowView*>(table().viewAtColumn(0, 0, false).get());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->startAllowed.back()) << "once the meeting ended";
}

} // namespace
} // namespace mainwindow::test

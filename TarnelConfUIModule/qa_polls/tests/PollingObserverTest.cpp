// The poll sink and manager: the order of the component's reports, the
// outcome of each request, and how many users are expected to vote.
#include "PollMeetingTest.h"

#include <cstdint>
#include <string>

#include "business/IQorConfMgrAPI.h"
#include "business/IVelaPollingDoc.h"
#include "VCommonUI/VMGradientButton.h"
#include "qa_polls/polls/PollNotifications.h"
#include "sim/SimConfContext.h"

namespace confui::test {
namespace {

using PollingObserverTest = PollMeetingTest;

// Sends document, status, result and request reports to the poll sink and checks what becomes of
// them in the manager, its timer, the windows, the alerts and the posted notifications. The order
// matters: until the documents have arrived, status and result reports have no effect, so tests
// that need a running poll go through documentsThenState(). State 1 then starts or resets the
// one-second timer and opens a window, and state 2 stops the timer and closes the result window.
// Elapsed times move with advance() on the manual clock.
TEST_F(PollingObserverTest, AStateChangeBeforeTheFirstDocumentsDoesNothing)
{
    // Nine seconds have already passed in the document, so a report that was wrongly handled would
    // show up as a nonzero elapsed time.
    lunchPoll(1).setElapsedMilliseconds(9000);
    runPolls();
    base::test::NotificationRecorder posted;
    ASSERT_TRUE(poll().reportStatusChanged(1, "p1"));
    ASSERT_TRUE(poll().reportResultUpdated("p1"));
    advance(2);
    EXPECT_EQ(resultWindow(), nullptr) << "no window opened";
    EXPECT_FALSE(polls().hasTimer());
    EXPECT_EQ(polls().elaspedTime(), 0);
    // The message is evaluated when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(posted.empty()) << posted.names().front();
}

TEST_F(PollingObserverTest, ARunningPollOpensTheHostsRunningViewOrTheAnsweringViewWithItsElapsedSeconds)
{
    const struct Case {
        const char* who;
        bool host;
        uint64_t type;
    } cases[] = {
        { "the user who runs the polls", true, PollsWindowMgr::kHostRunning },
        { "an attendee", false, PollsWindowMgr::kAnswering },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        runPolls(c.host);
        // The poll outlives the first case, so it is added once and reused by the second.
        if (!poll().poll("p1"))
            lunchPoll();
        // The launch window belongs to the host. It is opened first so that the later check sees
        // it close when the poll starts running.
        if (c.host) {
            ASSERT_TRUE(poll().reportDocumentsReceived());
            windows().showPollLaunchWindow({});
            ASSERT_TRUE(launchShows());
        }
        // 65999 milliseconds are cut to 65 seconds, not rounded to 66. One tick later the value is
        // 66, shown to the host as 00:01:06.
        poll().poll("p1")->setElapsedMilliseconds(65999);
        documentsThenState(1);
        ASSERT_TRUE(resultWindowShows());
        EXPECT_EQ(resultWindow()->resultType(), c.type);
        EXPECT_EQ(resultWindow()->pollingID(), "p1");
        EXPECT_FALSE(launchShows()) << "the host's launch window closes";
        EXPECT_EQ(polls().elaspedTime(), 65) << "whole seconds of the reported milliseconds";
        advance(1);
        EXPECT_EQ(polls().elaspedTime(), 66);
        if (c.host) {
            EXPECT_EQ(resultWindow()->timeLabel()->stringValue(), "00:01:06");
        }
        // Closing here makes the next case open its window itself; otherwise the visibility check
        // could pass on the window left from this one.
        windows().closeAllPollWindow();
    }
}

TEST_F(PollingObserverTest, ASecondRunningStateKeepsOneTimerAndTakesItsElapsedTime)
{
    runPolls();
    lunchPoll().setElapsedMilliseconds(10000);
    documentsThenState(1);
    advance(3);
    EXPECT_EQ(polls().elaspedTime(), 13);
    // The running time is at 13 by now. The second report replaces it with the document's 2
    // seconds instead of adding to it or being ignored.
    poll().poll("p1")->setElapsedMilliseconds(2000);
    ASSERT_TRUE(poll().reportStatusChanged(1, "p1"));
    EXPECT_EQ(polls().elaspedTime(), 2);
    // A leftover first timer would add a second tick here and give 4 instead of 3.
    advance(1);
    EXPECT_EQ(polls().elaspedTime(), 3) << "one tick a second: one timer";
}

TEST_F(PollingObserverTest, AnEndedPollStopsTheTimerAndOffersTheHostTheLaunchWindowWithThatPoll)
{
    runPolls();
    // This poll comes first in the list, so finding p1 selected later cannot be the result of a
    // default to the first tab.
    poll().addPoll("p0", "Breakfast").addQuestion("z1", "Tea?", 0).addAnswer("y1", "Yes");
    lunchPoll();
    documentsThenState(1);
    advance(2);
    ASSERT_TRUE(resultWindowShows());
    ASSERT_TRUE(poll().reportStatusChanged(2, "p1"));
    EXPECT_FALSE(polls().hasTimer());
    EXPECT_EQ(polls().elaspedTime(), 0);
    EXPECT_FALSE(resultWindowShows());
    EXPECT_TRUE(launchShows());
    EXPECT_EQ(launchSelectedPoll(), "p1") << "the ended poll's tab, not the first";
    ASSERT_NE(launchWindow()->launchPollButton(), nullptr);
    EXPECT_EQ(launchWindow()->launchPollButton()->title(), "Share Results") << "the launch window read the ended state";
}

TEST_F(PollingObserverTest, EachRequestOutcomeShowsItsAlertAndPostsItsFailure)
{
    // Requests 0 to 5 each have their own alert text and failure notification, with the result
    // code in the text except for a failed submission. The last three rows stay silent: an empty
    // poll id, a request outside that range, and result 0, which means success.
    const struct Case {
        int32_t request;
        const char* pollId;
        int32_t result;
        const char* alert;
        const char* notification;
    } cases[] = {
        { 3, "p1", 1, "The poll was closed before you submitted your answer", kOnPollSubmitFailed },
        { 1, "p1", 5, "Failed to launch poll. Error:5", kOnPollLaunchFailed },
        { 0, "p1", 2, "Failed to fetch poll. Error:2", kOnPollFetchFailed },
        { 2, "p1", 7, "Failed to end poll. Error:7", kOnPollEndFailed },
        { 4, "p1", 3, "Failed to share poll result. Error:3", kOnPollShareFailed },
        { 5, "p1", 4, "Failed to stop sharing. Error:4", kOnPollStopShareFailed },
        { 2, "", 7, "", nullptr },
        { 6, "p1", 7, "", nullptr },
        { 3, "p1", 0, "", nullptr },
    };
    lunchPoll(1);
    attend();
    documentsThenState(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.request) + " " + c.pollId + " " + std::to_string(c.result));
        // An alert from the previous case would otherwise still be on screen and be read as this
        // one's, above all in the cases that expect none.
        dismissAlertsOnScreen();
        // A new recorder for each case starts its count at zero. kOnPollingResultUpdated is listed
        // although no case expects it, so posting it by mistake would break the count.
        base::test::NotificationRecorder posted({ kOnPollFetchFailed, kOnPollLaunchFailed, kOnPollEndFailed, kOnPollSubmitFailed,
                                                  kOnPollShareFailed, kOnPollStopShareFailed, kOnPollingResultUpdated });
        ASSERT_TRUE(poll().reportRequestResult(static_cast<sim::SimPoll::Request>(c.request), c.pollId, c.result));
        EXPECT_EQ(shownAlert(), c.alert);
        if (!c.notification) {
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(posted.count(), 1u);
        const auto note = posted.last(c.notification);
        ASSERT_TRUE(note.has_value());
        ASSERT_TRUE(note->userInfo().has_value());
        EXPECT_EQ((*note->userInfo())[kPollIdKey].stringValue(), "p1");
        EXPECT_EQ((*note->userInfo())[kPollRetKey].intValue(), c.result);
    }
    EXPECT_FALSE(resultWindowShows()) << "an accepted submission closes the answering window";
}

TEST_F(PollingObserverTest, DocumentsPostTheirNotificationAndResultsFollowOnlyOnceTheyArrived)
{
    base::test::NotificationRecorder posted({ kOnPollingDocReceived, kOnPollingResultUpdated });
    ASSERT_TRUE(poll().reportResultUpdated("p1"));
    EXPECT_TRUE(posted.empty());
    ASSERT_TRUE(poll().reportDocumentsReceived());
    ASSERT_TRUE(poll().reportResultUpdated("p1"));
    ASSERT_TRUE(poll().reportResultUpdated(""));
    // The report sent before the documents is dropped, not held back: two result notifications
    // follow the documents, one for "p1" and one for the empty id, which is passed on as it is.
    EXPECT_EQ(posted.names(), (std::vector<std::string> { kOnPollingDocReceived, kOnPollingResultUpdated, kOnPollingResultUpdated }));
    EXPECT_EQ((*posted.notifications(kOnPollingResultUpdated)[1].userInfo())[kPollIdKey].stringValue(), "");
    EXPECT_TRUE(polls().pollReady());
}

// In a webinar the view-only users are expected, and the voting users are added when panelists may
// vote: 40 + 3 = 43. Outside a webinar the 3 voting users count and the 40 are ignored. A total
// below zero, as from -50, becomes 0.
TEST_F(PollingObserverTest, UsersExpectedToVoteFollowTheWebinarAndPanelistVoting)
{
    const struct Case {
        const char* name;
        bool webinar;
        bool panelistsVote;
        int32_t viewOnly;
        int32_t expected;
    } cases[] = {
        { "webinar, panelists may not vote, 40 view-only", true, false, 40, 40 },
        { "webinar, panelists may vote, 3 voting users", true, true, 40, 43 },
        { "outside a webinar: the voting users", false, false, 40, 3 },
        { "a negative count gives none", true, false, -50, 0 },
    };
    // With the local user, three may vote.
    for (uint32_t id : { 101u, 102u })
        confApp().addUser(id);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        confApp().confContext().flags().webinar = c.webinar;
        confApp().setPanelistVoteAllowed(c.panelistsVote);
        confApp().answers().set(&IQorConfMgrAPI::GetViewOnlyUserCount, c.viewOnly);
        EXPECT_EQ(polls().getTotalUserCount(), c.expected);
    }
}

TEST_F(PollingObserverTest, ASnapshotLeavesOutTheItemsTheComponentAnswersNullFor)
{
    auto& doc = poll().addPoll("p2", "", 3);
    doc.setVoteCount(4);
    // The null question comes before the real one, and the null answer before a1. The snapshot
    // closes these gaps, so index 0 gives the first real item and the counts leave the null ones
    // out.
    doc.addMissingQuestion();
    auto& question = doc.addQuestion("q1", "Best?", 1);
    question.addMissingAnswer();
    question.addAnswer("a1", "This", 3).SetChecked(true);
    auto snapshot = polls().getPollingByID("p2");
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->pollingName, "");
    EXPECT_EQ(snapshot->pollingState, 3);
    EXPECT_EQ(snapshot->voteCount, 4);
    ASSERT_EQ(snapshot->questionCount(), 1);
    auto first = snapshot->getQuestionByIndex(0);
    EXPECT_EQ(first->pollingID, "p2");
    ASSERT_EQ(first->answerCount(), 1);
    EXPECT_EQ(first->getAnswerByIndex(0)->selectedCount, 3);
    EXPECT_EQ(first->getAnswerByIndex(0)->checked, 1);
    // One answer is left after the null one is dropped, so index 1 is past the end and gives null.
    EXPECT_EQ(first->getAnswerByIndex(1), nullptr);
    // This is the sole poll the test adds, yet its index is 1: poll indexes count from one here,
    // while the question and answer indexes above count from zero.
    EXPECT_EQ(polls().getPollingIndexByID("p2"), 1);
    EXPECT_EQ(polls().getPollingByID("nope"), nullptr);
}

} // namespace
} // namespace confui::test

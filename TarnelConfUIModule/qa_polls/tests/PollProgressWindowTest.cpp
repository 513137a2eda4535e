// The poll progress and result window and its rows: the lines of each type,
// the results and bars, answering and submitting, and role changes.
#include "PollMeetingTest.h"

#include <cstdint>
#include <string>
#include <vector>

#include "VCommonUI/VMGradientButton.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IVelaPollingDoc.h"
#include "qa_polls/polls/ChoiceButton.h"
#include "qa_polls/polls/QuestionResultView.h"
#include "qa_polls/polls/QuestionView.h"
#include "qa_polls/polls/VMTableControl.h"
#include "sim/SimConfContext.h"

namespace confui::test {
namespace {

// Drives the poll result window with simulated poll documents and mouse clicks, then reads back
// its labels, its rows and the calls recorded on the component. A test sets the local user's role
// and adds a poll, then open() delivers the documents, shows the window for one type and brings it
// forward, after which the row helpers have views to find. Rows and answers are counted from zero.
// resultRow() and questionRow() cast the same table row to different classes and give null for the
// other kind, so a test must use the one that fits the type it opened.
class PollProgressWindowTest : public PollMeetingTest {
protected:
    // Webinar with panelist voting off: the expected voters are the view-only users.
    void expectVoters(int32_t count)
    {
        // Outside a webinar the expected total comes from the voting users, and the count set
        // below would have no effect. Panelist voting is not touched here; turning it on would add
        // the voting users to the count.
        confApp().confContext().flags().webinar = true;
        confApp().answers().set(&IQorConfMgrAPI::GetViewOnlyUserCount, count);
    }
    // The ASSERT macros return from this helper and not from the test that called it.
    void open(uint64_t type, const std::string& pollId = "p1")
    {
        // Result reports are ignored until the documents have arrived, so a test that sends
        // updates after open() depends on this step.
        ASSERT_TRUE(poll().reportDocumentsReceived());
        windows().showPollResultWindow(pollId, type);
        ASSERT_TRUE(resultWindowShows());
        focusResultWindow();
    }
    std::shared_ptr<QuestionResultView> resultRow(long row)
    {
        return std::dynamic_pointer_cast<QuestionResultView>(resultWindow()->tableView()->findRowView(row));
    }
    std::shared_ptr<QuestionView> questionRow(long row)
    {
        return std::dynamic_pointer_cast<QuestionView>(resultWindow()->tableView()->findRowView(row));
    }
    std::string result(long row, size_t answer) { return resultRow(row)->answerViews().at(answer)->resultText(); }
    std::shared_ptr<VMGradientButton> button() { return resultWindow()->endPollButton(); }
    // A click on an answer's control, as the user makes it.
    void choose(long row, size_t answer) { clickView(questionRow(row)->answerButtons().at(answer)); }
    // The point of an answer row's text, in the window's coordinates.
    ui::Point rowTextInWindow(long row, size_t answer)
    {
        auto view = questionRow(row);
        // The rectangle is in the row view's own coordinates, hence the conversion below. A
        // rectangle at x 20, y 40 with height 30 gives the point (80, 55) before it is converted.
        const ui::Rect rect = view->answerRects().at(answer);
        return view->convertPointToView({ rect.origin.x + 60, rect.origin.y + rect.size.height / 2 }, nullptr);
    }
    // Lists the recorded SetChecked calls in call order, such as "answer a1 NO". Nothing here
    // clears the record, so the writes of earlier clicks in the same test stay in the list.
    std::vector<std::string> checkedWrites()
    {
        std::vector<std::string> writes;
        for (const auto& call : calls().calls(&IVelaPollingAnswer::SetChecked))
            writes.push_back(call.object + (call.arg<0>() ? " YES" : " NO"));
        return writes;
    }
};

// The denominator is the larger of the two counts, so late or uncounted voters cannot push the
// line above 100%: 3 voted with 2 expected reads 3 of 3. The percentage is cut, not rounded: 7 of
// 9 is 77.8% and shows 77. Zero of zero shows 0%.
TEST_F(PollProgressWindowTest, TheVoteLineCountsVotersAgainstTheLargerOfExpectedAndVoted)
{
    const struct Case {
        int32_t voted;
        int32_t expected;
        const char* line;
    } cases[] = {
        { 7, 9, "7 of 9 (77%) voted" },
        { 3, 2, "3 of 3 (100%) voted" },
        { 0, 0, "0 of 0 (0%) voted" },
    };
    runPolls();
    auto& doc = lunchPoll(1);
    doc.setElapsedMilliseconds(3725000);
    open(PollsWindowMgr::kHostRunning);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        doc.setVoteCount(c.voted);
        expectVoters(c.expected);
        // Both counts must be in place before this call, since the label is read right after it.
        windows().voteUserCountChanged();
        EXPECT_EQ(resultWindow()->voteLabel()->stringValue(), c.line);
    }
    EXPECT_EQ(resultWindow()->progressLabel()->stringValue(), "Lunch in Progress");
    EXPECT_FALSE(resultWindow()->voteLabel()->isHidden());
    EXPECT_FALSE(resultWindow()->alertLabel()->isHidden());
    EXPECT_EQ(button()->title(), "End Poll");
    // open() reports no running state, so the time is handed to the window directly. 3725 seconds
    // are 1 hour (3600), 2 minutes (120) and 5 seconds.
    resultWindow()->setTimeText(3725);
    EXPECT_EQ(resultWindow()->timeLabel()->stringValue(), "01:02:05");
}

TEST_F(PollProgressWindowTest, EachTypeShowsItsOwnLinesAndButton)
{
    const struct Case {
        uint64_t type;
        const char* title;
        const char* button;
        bool alertBar;
    } cases[] = {
        { PollsWindowMgr::kHostSharing, "Sharing Poll Results", "Stop Sharing", true },
        { PollsWindowMgr::kViewingShared, "Host is sharing poll results", "Close", false },
        { PollsWindowMgr::kAnswering, "Quick Poll", "Submit", false },
    };
    auto& doc = poll().addPoll("p1", "", 3);
    doc.addQuestion("q1", "Where?", 0).addAnswer("a1", "Inside");
    // The user stays an attendee in every case, the host's sharing view included, so the lines and
    // the button follow the type given to open() and not the role.
    attend();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        open(c.type);
        EXPECT_EQ(resultWindow()->sharingLabel()->stringValue(), c.title);
        EXPECT_FALSE(resultWindow()->sharingLabel()->isHidden());
        EXPECT_TRUE(resultWindow()->progressLabel()->isHidden());
        EXPECT_EQ(button()->title(), c.button);
        EXPECT_EQ(resultWindow()->alertBar()->isHidden(), !c.alertBar);
        EXPECT_GE(button()->frame().size.width, 100);
    }
}

// A bar's percentage is the answer's count over the poll's vote count, rounded half up, so 1 of 8
// (12.5%) gives 13 and 7 of 8 (87.5%) gives 88, and a pair may add up to 101. With multiple choice
// each answer is measured against all voters, so 3 of 4 and 2 of 4 give 75 and 50. No voters gives
// 0 instead of a division by zero.
TEST_F(PollProgressWindowTest, ResultsShowCountsPercentagesAndRoundedBars)
{
    const struct Case {
        const char* name;
        int32_t type;
        int32_t voters;
        std::vector<int32_t> counts;
        bool attendee;
        std::vector<std::string> texts;
        std::vector<int32_t> percents;
    } cases[] = {
        { "1 of 8 rounds half up", 0, 8, { 1, 7 }, false, { "(1) 13%", "(7) 88%" }, { 13, 88 } },
        { "thirds", 0, 3, { 1, 2 }, false, { "(1) 33%", "(2) 67%" }, { 33, 67 } },
        { "multiple choice for the host", 1, 4, { 3, 2 }, false, { "(3/4) 75%", "(2/4) 50%" }, { 75, 50 } },
        { "multiple choice for an attendee", 1, 4, { 3, 2 }, true, { "75%", "50%" }, { 75, 50 } },
        { "no voters", 0, 0, { 0, 0 }, false, { "(0) 0%", "(0) 0%" }, { 0, 0 } },
    };
    runPolls();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case because the answer would otherwise carry over. runPolls() stays
        // in force throughout, so between the two multiple choice cases this answer alone decides
        // whether the counts appear.
        attend(c.attendee);
        // Each case has a poll id of its own, which keeps the counts of earlier cases out of its
        // rows.
        const std::string id = std::string("p-") + c.name;
        auto& doc = poll().addPoll(id, "Results", 3);
        doc.setVoteCount(c.voters);
        auto& question = doc.addQuestion("q1", "Which?", c.type);
        question.addAnswer("a1", "First", c.counts[0]);
        question.addAnswer("a2", "Second", c.counts[1]);
        open(PollsWindowMgr::kHostSharing, id);
        for (size_t answer = 0; answer < 2; ++answer) {
            EXPECT_EQ(result(0, answer), c.texts[answer]);
            EXPECT_EQ(resultRow(0)->answerViews()[answer]->percent(), c.percents[answer]);
        }
    }
    // The last case is a single choice question, so its label has no "(Multiple Choice)" ending.
    EXPECT_EQ(resultRow(0)->label()->stringValue(), "1. Which?");
}

// The highest count is 3 and two answers share it, so both are highlighted and the one with 1 is
// not. The document stays in state 1 for both cases: the window's type decides whether the
// highlight shows.
TEST_F(PollProgressWindowTest, EveryTiedHighestAnswerIsOrangeOnlyOnceThePollIsNoLongerRunning)
{
    runPolls();
    auto& doc = poll().addPoll("p1", "Ties", 1);
    doc.setVoteCount(6);
    auto& question = doc.addQuestion("q1", "Which?", 1);
    question.addAnswer("a1", "First", 3);
    question.addAnswer("a2", "Second", 1);
    question.addAnswer("a3", "Third", 3);
    const struct Case {
        uint64_t type;
        std::vector<bool> orange;
    } cases[] = {
        { PollsWindowMgr::kHostRunning, { false, false, false } },
        { PollsWindowMgr::kHostSharing, { true, false, true } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        open(c.type);
        for (size_t answer = 0; answer < 3; ++answer)
            EXPECT_EQ(resultRow(0)->answerViews()[answer]->highlighted(), c.orange[answer]) << answer;
    }
    EXPECT_EQ(resultRow(0)->label()->stringValue(), "1. Which?(Multiple Choice)");
}

TEST_F(PollProgressWindowTest, ARadioClickWritesEveryAnswerOfItsQuestionWithOneChosen)
{
    attend();
    lunchPoll(1);
    open(PollsWindowMgr::kAnswering);
    choose(0, 1);
    // The writes follow the order of the answers, not the click: a1 is cleared before a2 is set.
    EXPECT_EQ(checkedWrites(), (std::vector<std::string> { "answer a1 NO", "answer a2 YES" }));
    EXPECT_TRUE(poll().poll("p1")->question("q1")->answer("a2")->checked());
    EXPECT_EQ(resultWindow()->answeredQuestions(), (std::set<std::string> { "q1" }));
}

TEST_F(PollProgressWindowTest, AClickOnARowsTextChoosesItsAnswerButAPressAndReleaseOnTwoRowsChoosesNothing)
{
    attend();
    lunchPoll(1);
    open(PollsWindowMgr::kAnswering);
    auto window = resultWindow()->window();
    // Press and release are sent separately because they must land on different rows, while
    // click() below uses one point for both.
    sendMouse(window, ui::EventType::LeftMouseDown, rowTextInWindow(0, 0));
    sendMouse(window, ui::EventType::LeftMouseUp, rowTextInWindow(0, 1));
    EXPECT_TRUE(checkedWrites().empty());
    EXPECT_TRUE(resultWindow()->answeredQuestions().empty());
    click(window, rowTextInWindow(0, 0));
    // The list holds just these two writes, which confirms again that the split press and release
    // wrote nothing.
    EXPECT_EQ(checkedWrites(), (std::vector<std::string> { "answer a1 YES", "answer a2 NO" }));
}

TEST_F(PollProgressWindowTest, SubmitWaitsForAnAnswerToEveryQuestion)
{
    attend();
    lunchPoll(1);
    open(PollsWindowMgr::kAnswering);
    EXPECT_FALSE(button()->isEnabled());
    choose(0, 0);
    choose(1, 1);
    EXPECT_FALSE(button()->isEnabled()) << "two of three answered";
    choose(2, 0);
    EXPECT_TRUE(button()->isEnabled());
    // q2 is multiple choice, so a second click on b2 clears it. With no box ticked the question
    // counts as unanswered again, and Submit goes back to disabled.
    choose(1, 1);
    EXPECT_FALSE(button()->isEnabled()) << "the only ticked box unticked";
    EXPECT_EQ(calls().last(&IVelaPollingAnswer::SetChecked).object, "answer b2");
    EXPECT_FALSE(calls().last(&IVelaPollingAnswer::SetChecked).arg<0>());
}

TEST_F(PollProgressWindowTest, SubmitMarksThePollSubmittedSendsItAndClosesOnceTaken)
{
    attend();
    lunchPoll(1);
    // The window is opened by the running state instead of open(), so the manager also knows of a
    // running poll and hasPollCapability() is true before the submission.
    documentsThenState(1);
    focusResultWindow();
    ASSERT_TRUE(polls().hasPollCapability());
    bool markedWhenSent = false;
    // The listener reads the mark at the moment the request is recorded. A check after the click
    // could not tell whether the mark was set before or after sending.
    const auto listener = layer().calls().addListener([&](const sim::CallRecord& call) {
        if (call.operation == "SubmitPoll")
            markedWhenSent = polls().hasSubmitPolling();
    });
    // All three questions need an answer, or the Submit button would still be disabled when it is
    // clicked.
    for (long row = 0; row < 3; ++row)
        choose(row, 0);
    clickView(button());
    // The listener holds a reference to a local variable of this test, so it is removed before
    // that variable goes away.
    layer().calls().removeListener(listener);
    EXPECT_TRUE(markedWhenSent);
    EXPECT_EQ(calls().last(&IQorPollAPI::SubmitPoll).arg<0>().str(), "p1");
    EXPECT_FALSE(resultWindowShows());
    EXPECT_TRUE(polls().hasSubmitPolling());
    EXPECT_FALSE(polls().hasPollCapability()) << "the poll buttons hide once submitted";
}

TEST_F(PollProgressWindowTest, ARefusedSubmitKeepsTheWindowAndBringsThePollButtonsBack)
{
    attend();
    lunchPoll(1);
    documentsThenState(1);
    focusResultWindow();
    // The request is still recorded, but the component turns it down. The mark set before sending
    // then has to be taken back, which the last two checks confirm.
    poll().setAccepts(sim::SimPoll::Submit, false);
    for (long row = 0; row < 3; ++row)
        choose(row, 0);
    clickView(button());
    EXPECT_EQ(calls().count(&IQorPollAPI::SubmitPoll), 1u);
    EXPECT_TRUE(resultWindowShows());
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_FALSE(polls().hasSubmitPolling());
    EXPECT_TRUE(polls().hasPollCapability()) << "nothing was submitted: the poll can still be answered";
}

TEST_F(PollProgressWindowTest, APanelistWhoMayNotVoteSeesTheQuestionsAndNoButton)
{
    // The test leaves the panelist voting setting alone and relies on its simulated default, under
    // which a panelist may not vote.
    poll().answers().set(&IQorPollAPI::IsWebinarPanelist, true);
    lunchPoll(1);
    open(PollsWindowMgr::kAnswering);
    EXPECT_FALSE(resultWindow()->voteAlertLabel()->isHidden());
    EXPECT_EQ(resultWindow()->voteAlertLabel()->stringValue(), "Host and panelists can't vote.");
    EXPECT_TRUE(button()->isHidden());
    EXPECT_FALSE(questionRow(0)->replyEnabled());
}

TEST_F(PollProgressWindowTest, TheHostsEndPollAndStopSharingAreSentAndDisableTheButtonOnceTaken)
{
    runPolls();
    lunchPoll(1);
    open(PollsWindowMgr::kHostRunning);
    clickView(button());
    EXPECT_EQ(calls().last(&IQorPollAPI::ClosePoll).arg<0>().str(), "p1");
    EXPECT_FALSE(button()->isEnabled());
    // The refusal is set before the second click. The button was left disabled by the accepted
    // ClosePoll, so opening the sharing view has to enable it again for this click to send
    // anything.
    poll().setAccepts(sim::SimPoll::StopSharing, false);
    open(PollsWindowMgr::kHostSharing);
    clickView(button());
    EXPECT_EQ(calls().count(&IQorPollAPI::StopPollSharing), 1u);
    EXPECT_TRUE(button()->isEnabled()) << "a refused request leaves the button";
}

TEST_F(PollProgressWindowTest, LiveResultsFollowOnlyTheRunningPollShownToItsHost)
{
    runPolls();
    auto& doc = lunchPoll(1);
    open(PollsWindowMgr::kHostRunning);
    doc.question("q1")->answer("a1")->setSelectedCount(2);
    doc.setVoteCount(2);
    // The document already holds the new counts, so a row still at zero shows that it keeps the
    // values of its last refresh.
    ASSERT_TRUE(poll().reportResultUpdated("other"));
    EXPECT_EQ(result(0, 0), "(0) 0%") << "another poll's update";
    ASSERT_TRUE(poll().reportResultUpdated("p1"));
    EXPECT_EQ(result(0, 0), "(2) 100%");
    // With the vote count still at 2, a refresh would now show "(1) 50%", which makes an update to
    // the hidden window noticeable.
    doc.question("q1")->answer("a1")->setSelectedCount(1);
    resultWindow()->window()->orderOut();
    ASSERT_TRUE(poll().reportResultUpdated("p1"));
    EXPECT_EQ(result(0, 0), "(2) 100%") << "a hidden window";
}

TEST_F(PollProgressWindowTest, ARoleChangeSwitchesTheRunningViewOrClosesTheWindow)
{
    runPolls();
    lunchPoll(1);
    open(PollsWindowMgr::kHostRunning);
    // The role answers change before the notification because onHostChanged() carries just a user
    // id, and the new role has to be read from the component.
    runPolls(false);
    poll().answers().set(&IQorPollAPI::IsWebinarPanelist, true);
    windows().onHostChanged(kLocalUserId + 1);
    ASSERT_TRUE(resultWindowShows());
    EXPECT_EQ(resultWindow()->resultType(), PollsWindowMgr::kAnswering);
    // Nothing about the role has changed since the previous call. In that case the window is
    // closed instead of being switched to another view.
    windows().onHostChanged(kLocalUserId + 1);
    EXPECT_FALSE(resultWindowShows()) << "the role is as it was";
}

} // namespace
} // namespace confui::test

// The poll windows manager: which window the poll button opens for each role
// and poll, silent mode, a window from an earlier poll, and placement.
#include "PollMeetingTest.h"

#include <string>

#include "qa_polls/polls/ChoiceButton.h"
#include "qa_polls/polls/QuestionView.h"
#include "qa_polls/polls/VMTableControl.h"
#include "sim/SimMeetingRoster.h"
#include "ui/Screen.h"

namespace confui::test {
namespace {

using PollsWindowMgrTest = PollMeetingTest;

// Checks which poll window the manager opens, what a window keeps when it is shown again, and
// where it is placed. Windows are opened by showPollWindow(), which chooses by role and unfinished
// poll, by showPollLaunchWindow(), or by a running state report. Role answers and poll states are
// set before the manager is called, since it acts on what it finds at that time. Answers chosen in
// the result window survive closing it, so the tests judge a closed window by its visibility.
TEST_F(PollsWindowMgrTest, ThePollButtonOpensTheWindowOfTheUsersRoleAndTheUnfinishedPoll)
{
    const struct Case {
        const char* name;
        bool host;
        int32_t state; // of the one poll; 0: not launched
        bool launchWindow;
        int64_t type; // of the result window; -1: none shows
    } cases[] = {
        { "host, results shared", true, 3, false, PollsWindowMgr::kHostSharing },
        { "host, poll running", true, 1, false, PollsWindowMgr::kHostRunning },
        { "host, nothing unfinished", true, 2, true, -1 },
        { "attendee, poll running", false, 1, false, PollsWindowMgr::kAnswering },
        { "attendee, results shared", false, 3, false, PollsWindowMgr::kViewingShared },
        { "attendee, nothing unfinished", false, 0, false, -1 },
    };
    ASSERT_TRUE(poll().reportDocumentsReceived());
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        windows().closeAllPollWindow();
        runPolls(c.host);
        // A poll of its own, after the earlier ones, which are not launched
        // now: a window of an earlier case shows another poll.
        for (int earlier = 0; earlier < number; ++earlier)
            poll().poll("case" + std::to_string(earlier))->setState(0);
        // The number is taken before it is raised, so the third case adds "case2" after the loop
        // above has set case0 and case1 back to state 0.
        poll().addPoll("case" + std::to_string(number++), "Case", c.state).addQuestion("q1", "Where?").addAnswer("a1", "Here");
        windows().showPollWindow();
        EXPECT_EQ(launchShows(), c.launchWindow);
        if (c.launchWindow) {
            EXPECT_EQ(launchSelectedPoll(), "case0") << "nothing preselected: the first poll's tab";
        }
        EXPECT_EQ(resultWindowShows(), c.type >= 0);
        // The type is compared just for cases that show a window, because -1 cast to an unsigned
        // type would be a huge number.
        if (c.type >= 0) {
            EXPECT_EQ(resultWindow()->resultType(), static_cast<uint64_t>(c.type));
        }
    }
}

TEST_F(PollsWindowMgrTest, InSilentModeNoPollWindowOpens)
{
    runPolls();
    lunchPoll(1);
    ASSERT_TRUE(sim::SimMeetingRoster::waitingRoom(layer(), true));
    // Gives the move to the waiting room time to take effect before the three attempts to open a
    // window: a running state, the poll button and a direct request.
    advance(1);
    documentsThenState(1);
    windows().showPollWindow();
    windows().showPollLaunchWindow("p1");
    EXPECT_FALSE(resultWindowShows());
    EXPECT_FALSE(launchShows());
    // Stronger than not being visible: no result window controller was even made.
    EXPECT_EQ(resultWindow(), nullptr);
}

TEST_F(PollsWindowMgrTest, AnAttendeesWindowFromAnotherPollIsReloadedAndTheSamePollComesBackUnchanged)
{
    attend();
    auto& first = lunchPoll(1);
    documentsThenState(1);
    ASSERT_TRUE(resultWindowShows());
    focusResultWindow();
    auto row = std::dynamic_pointer_cast<QuestionView>(resultWindow()->tableView()->findRowView(0));
    ASSERT_NE(row, nullptr);
    // Answering q1 leaves a trace in the window that tells a kept window from a reloaded one.
    clickView(row->answerButtons().at(0));
    windows().closePollResultWindow();

    windows().showPollWindow();
    ASSERT_TRUE(resultWindowShows());
    EXPECT_EQ(resultWindow()->answeredQuestions(), (std::set<std::string> { "q1" })) << "the same poll, unchanged";

    windows().closePollResultWindow();
    // With p1 ended, p2 is the one running poll the button can find. The state is set on the
    // document without a report, so no window opens or closes because of it.
    first.setState(2);
    auto& second = poll().addPoll("p2", "Dinner", 1);
    second.addQuestion("d1", "Where?", 0).addAnswer("e1", "Home");
    windows().showPollWindow();
    ASSERT_TRUE(resultWindowShows());
    ASSERT_NE(resultWindow()->pollingData(), nullptr);
    EXPECT_EQ(resultWindow()->pollingData()->pollingID, "p2") << "Submit would send the poll shown";
    EXPECT_EQ(resultWindow()->resultType(), PollsWindowMgr::kAnswering);
    EXPECT_TRUE(resultWindow()->answeredQuestions().empty());
}

// A window too large takes the whole visible frame, and one that fits but sticks out is moved
// without being resized. In the last case the window passes the right edge by 150 and the top by
// 80, so it shifts left by 150 and down by 80.
TEST_F(PollsWindowMgrTest, AWindowLargerThanTheScreenIsShrunkToItsVisibleFrameAtItsLowerLeft)
{
    const ui::Rect visible = ui::Screen::mainScreen()->visibleFrame();
    const struct Case {
        const char* name;
        ui::Rect frame;
        ui::Rect expected;
    } cases[] = {
        { "larger", ui::Rect(100, 100, visible.size.width + 500, visible.size.height + 300), visible },
        { "inside stays", ui::Rect(visible.origin.x + 10, visible.origin.y + 10, 200, 100),
          ui::Rect(visible.origin.x + 10, visible.origin.y + 10, 200, 100) },
        { "past the right and top edges", ui::Rect(visible.origin.x + visible.size.width - 50, visible.origin.y + visible.size.height - 20, 200, 100),
          ui::Rect(visible.origin.x + visible.size.width - 200, visible.origin.y + visible.size.height - 100, 200, 100) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = makeWindow(ui::Rect(0, 0, 10, 10));
        window->setFrame(c.frame, false);
        EXPECT_EQ(PollsWindowMgr::correctFrameForWindow(window), c.expected);
    }
    // A null window gives an empty rectangle instead of a crash.
    EXPECT_EQ(PollsWindowMgr::correctFrameForWindow(nullptr), ui::Rect());
}

// A change of host, whoever it concerns, and the local user's own co-host
// change have the launch window check that the user still runs the polls;
// another user's co-host change does not.
TEST_F(PollsWindowMgrTest, AHostChangeOfAnotherUserStillHasTheWindowsCheckTheRole)
{
    runPolls();
    lunchPoll();
    ASSERT_TRUE(poll().reportDocumentsReceived());
    windows().showPollLaunchWindow({});
    ASSERT_TRUE(launchShows());
    // The role changes without any notice, so the launch window stays open until one of the calls
    // below makes it check.
    runPolls(false);
    windows().onCoHostChanged(kLocalUserId + 7);
    EXPECT_TRUE(launchShows()) << "another user's co-host change only recounts voters";
    windows().onHostChanged(kLocalUserId + 7);
    EXPECT_FALSE(launchShows()) << "the user no longer runs the polls";

    // The role is restored and the window opened again, so that its closing below can be put down
    // to the local user's own co-host change.
    runPolls();
    windows().showPollLaunchWindow({});
    ASSERT_TRUE(launchShows());
    runPolls(false);
    windows().onCoHostChanged(kLocalUserId);
    EXPECT_FALSE(launchShows());
}

} // namespace
} // namespace confui::test

// The participant's breakout panels: the closing countdown that returns the
// participant by itself, and the host's answers to "Invite Host".
#include <gtest/gtest.h>

#include <string>

#include "breakout/attendee/VMBOAttendeeAskHelpDlg.h"
#include "breakout/attendee/VMBOAttendeeDlg.h"
#include "breakout/tests/BreakoutMeetingTest.h"
#include "business/IQorBOMgrAPI.h"

namespace confui::test {
namespace {

class CountdownTest : public BreakoutMeetingTest {
protected:
    void SetUp() override
    {
        BreakoutMeetingTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so this check keeps
        // the rest from using a meeting that was not made ready.
        if (HasFatalFailure())
            return;
        insideRoom();
        // Calls recorded during the setup are dropped, so the counts in the tests cover only what
        // the tests trigger.
        layer().calls().clear();
    }
    size_t leaves() { return calls().count(&IQorBOMgrAPI::LeaveBO); }
    VMBOAttendeeDlg& roomDlg() { return *manager().attendeeDlg(); }
};

TEST_F(CountdownTest, AStopRequestShowsTheClosingRoomAndReturnsTheParticipantAtOne)
{
    sink().OnBOStopRequestReceived(60);
    ASSERT_NE(manager().attendeeDlg(), nullptr);
    EXPECT_TRUE(roomDlg().isVisible());
    EXPECT_EQ(roomDlg().boUserStatus(), 4);
    EXPECT_EQ(roomDlg().warningView2()->title(), "Breakout Rooms will close in 60 seconds");
    EXPECT_FALSE(roomDlg().leaveButton()->isHidden());

    // The title changes on whole seconds: after 58.5 s, 58 ticks have passed and 60 - 58 = 2 is
    // shown. The 59th tick brings the count to 1, and the participant leaves then, not at zero.
    advance(58.5);
    EXPECT_EQ(leaves(), 0u);
    EXPECT_EQ(roomDlg().warningView2()->title(), "Breakout Rooms will close in 2 seconds");
    advance(0.5);
    EXPECT_EQ(leaves(), 1u) << "after 59 seconds";
    EXPECT_EQ(roomDlg().secondsRemain(), -1);
    // The countdown is over at -1; five more seconds show that no leftover tick calls LeaveBO
    // again.
    advance(5);
    EXPECT_EQ(leaves(), 1u);
}

TEST_F(CountdownTest, AStopRequestOfZeroLeavesAtOnce)
{
    // The clock is not advanced, so the leave must happen inside the event call itself.
    sink().OnBOStopRequestReceived(0);
    EXPECT_EQ(leaves(), 1u);
}

// A second stop request while one countdown runs keeps a single chain: the
// participant returns 29 seconds after the second request, not earlier.
TEST_F(CountdownTest, ASecondStopRequestKeepsOneCountdown)
{
    sink().OnBOStopRequestReceived(60);
    advance(0.5);
    sink().OnBOStopRequestReceived(30);
    // Counted from the second request, 28 ticks have passed and 30 - 28 = 2 is shown. The next
    // advance goes to 29.1 s, just past the tick that leaves.
    advance(28.9);
    EXPECT_EQ(leaves(), 0u);
    EXPECT_EQ(roomDlg().warningView2()->title(), "Breakout Rooms will close in 2 seconds");
    advance(0.2);
    EXPECT_EQ(leaves(), 1u);
}

class AskHelpTest : public BreakoutMeetingTest {
protected:
    void SetUp() override
    {
        BreakoutMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        // The user must be inside a room before the click, since that is what makes the button
        // offer the help panel.
        insideRoom();
        manager().onBOButtonClicked(nullptr);
        ASSERT_NE(manager().askHelpDlg(), nullptr);
        ASSERT_TRUE(manager().askHelpDlg()->isVisible()) << "inside a room the button offers Ask for Help";
        layer().calls().clear();
    }
    VMBOAttendeeAskHelpDlg& dlg() { return *manager().askHelpDlg(); }
    bool lineShows() { return !dlg().helpView()->isHidden(); }
};

struct AnswerCase {
    int32_t code;
    const char* text;
};

class AskHelpAnswerTest : public AskHelpTest, public ::testing::WithParamInterface<AnswerCase> { };

TEST_P(AskHelpAnswerTest, TheAnswerShowsForFiveSeconds)
{
    sink().OnHelpRequestHandleResultReceived(GetParam().code);
    EXPECT_TRUE(lineShows());
    EXPECT_EQ(dlg().helpView()->title(), GetParam().text);
    // The two advances bracket the limit: the line still shows at 4.9 s and is gone at 5.0 s.
    advance(4.9);
    EXPECT_TRUE(lineShows());
    advance(0.1);
    EXPECT_FALSE(lineShows());
}

// Codes 1 and 2 share one text. Code 3 has its own test because its line does not expire.
INSTANTIATE_TEST_SUITE_P(Codes, AskHelpAnswerTest,
                         ::testing::Values(AnswerCase { 0, "The host has been invited." },
                                           AnswerCase { 1, "The host is currently helping others. Please try again later." },
                                           AnswerCase { 2, "The host is currently helping others. Please try again later." }));

TEST_F(AskHelpTest, TheHostInTheRoomShowsForGoodAndDisablesTheButton)
{
    sink().OnHelpRequestHandleResultReceived(3);
    // Thirty seconds is well past the five after which the other answers vanish. Here only the
    // controller leaving the room clears the line and enables the button again.
    advance(30);
    EXPECT_TRUE(lineShows());
    EXPECT_EQ(dlg().helpView()->title(), "The host is currently in this room.");
    EXPECT_FALSE(dlg().askHelpButton()->isEnabled());
    sink().OnBOControllerLeftThisBO();
    EXPECT_TRUE(dlg().askHelpButton()->isEnabled());
    EXPECT_FALSE(lineShows());
}

TEST_F(AskHelpTest, AnUnknownCodeKeepsThePreviousText)
{
    sink().OnHelpRequestHandleResultReceived(1);
    // The clock stands still between the two answers, so the text of code 1 is still within its
    // five seconds when the unknown code arrives.
    sink().OnHelpRequestHandleResultReceived(9);
    EXPECT_EQ(dlg().helpView()->title(), "The host is currently helping others. Please try again later.");
    EXPECT_TRUE(lineShows());
}

TEST_F(AskHelpTest, InviteHostRestsForFiveSeconds)
{
    dlg().askHelpButton()->performClick();
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::RequestForHelp), 1u);
    // The button is disabled within the click itself, so a quick second click cannot send another
    // request before the five seconds are over.
    EXPECT_FALSE(dlg().askHelpButton()->isEnabled());
    advance(4.9);
    EXPECT_FALSE(dlg().askHelpButton()->isEnabled());
    advance(0.1);
    EXPECT_TRUE(dlg().askHelpButton()->isEnabled());
}

} // namespace
} // namespace confui::test

// The leave window: what each role sees, where Return goes, how the leave
// or end is carried out, the feedback it sends on and its button row.
#include "dialogs/VPLeaveConfConfirmWindowController.h"

#include <gtest/gtest.h>

#include "ControlOverlapCheck.h"
#include "DialogsTestSupport.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "confui/test/MeetingTest.h"
#include "core/LeaveConference.h"
#include "core/MeetingManagers.h"
#include "dialogs/windows/DialogsConstants.h"
#include "ui/SystemInfo.h"
#include "ui/TextMeasurer.h"
#include "ui/TouchBarItem.h"
#include "VCommonUI/VMUtil.h"
#include "ui/Window.h"

namespace {

// The leave window is a shared object that the fixture points to but does not own. Tests set the
// role, audio or sharing state first and then show the window, because its contents are worked out
// at each showing.
class VPLeaveConfConfirmWindowControllerTest : public confui::test::DialogMeetingTest {
protected:
    void SetUp() override
    {
        DialogMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        // Fixed text widths keep the layout checks independent of the fonts installed.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        leave = VPLeaveConfConfirmWindowController::sharedLeaveWindow();
        ASSERT_NE(leave, nullptr);
        // Tells the window that a meeting exists; until then its guarded actions do nothing, as
        // the test without a meeting object shows.
        leave->onMeetingUICreated();
    }

    // A button answers Return when its key equivalent is a carriage return.
    static bool returnsOn(const ui::ButtonRef& button) { return button->keyEquivalent() == "\r"; }
    std::vector<std::string> recordingStops() { return callsOf({ "StopRecord" }); }

    VPLeaveConfConfirmWindowController* leave { nullptr };
};

TEST_F(VPLeaveConfConfirmWindowControllerTest, EachRoleSeesItsHeadingButtonsAndReturnKey)
{
    struct Case {
        const char* name;
        bool host;
        bool boHost;
        bool boSession;
        bool endShown;
    };
    // End is offered to a meeting host anywhere, and to a breakout host only inside a room: boHost
    // true with boSession false gives the plain leave window.
    const Case cases[] = {
        { "attendee", false, false, false, false },
        { "host", true, false, false, true },
        { "breakout host in a breakout room", false, true, true, true },
        { "breakout host outside the rooms", false, true, false, false },
        { "host inside a breakout room", true, false, true, true },
    };
    for (const Case& c : cases) {
        setHost(c.host);
        breakout().setRoomHost(c.boHost);
        breakout().setInside(c.boSession);
        leave->showLeaveConfirm();
        const char* heading = c.endShown ? "End Meeting" : "Leave Meeting";
        EXPECT_TRUE(leave->window()->isVisible()) << c.name;
        EXPECT_EQ(leave->titleTextField()->stringValue(), heading) << c.name;
        EXPECT_EQ(leave->window()->title(), heading) << c.name;
        EXPECT_EQ(leave->contentTextField()->stringValue(),
                  c.endShown ? "If you want to keep this meeting open, please assign another Host before you click Leave Meeting."
                             : "Do you want to leave this meeting?")
            << c.name;
        EXPECT_EQ(leave->endButton()->isHidden(), !c.endShown) << c.name;
        // Cancel and Leave are counted in both forms; End makes the third.
        EXPECT_EQ(leave->getShowingButtonsCount(), c.endShown ? 3u : 2u) << c.name;
        EXPECT_EQ(returnsOn(leave->endButton()), c.endShown) << c.name;
        EXPECT_EQ(returnsOn(leave->leaveButton()), !c.endShown) << c.name;
        // Ordered out directly, so no button action runs between the cases.
        leave->window()->orderOut();
    }
}

// With the box on, Return moves from End to Leave, since keeping the telephone only makes sense
// when leaving. Turning it off gives Return back to End.
TEST_F(VPLeaveConfConfirmWindowControllerTest, AHostKeepingTheTelephoneGetsReturnOnLeaveAndLeavesWithCommand51)
{
    setHost(true);
    setAudioByTelephone(true);
    leave->showLeaveConfirm();
    auto keep = leave->keepTeleRunningCheckBox();
    ASSERT_FALSE(keep->isHidden());
    EXPECT_EQ(keep->state(), ui::ControlState::Off);
    EXPECT_FALSE(leave->shouldKeepTeleRunningWhenLeaveMeeting());

    keep->performClick();
    EXPECT_TRUE(returnsOn(leave->leaveButton()));
    EXPECT_FALSE(returnsOn(leave->endButton()));
    EXPECT_TRUE(leave->shouldKeepTeleRunningWhenLeaveMeeting());
    keep->performClick();
    EXPECT_TRUE(returnsOn(leave->endButton()));
    EXPECT_FALSE(returnsOn(leave->leaveButton()));
    // The third click leaves the box on, which is the state the leave below depends on.
    keep->performClick();

    leave->leaveButton()->performClick();
    runDelayedLeave();
    // 51 in place of the usual 0 is what the ticked box changes in the leave command.
    EXPECT_EQ(confCommands(), (std::vector<int32_t> { 51 }));
    EXPECT_TRUE(leave->canLeaveConferenceNow());
    EXPECT_FALSE(leave->window()->isVisible());
}

// Without an End button there is nowhere else for Return to go, so ticking and unticking the box
// must not move it.
TEST_F(VPLeaveConfConfirmWindowControllerTest, AnAttendeeKeepsReturnOnLeaveWhateverTheBox)
{
    setAudioByTelephone(true);
    leave->showLeaveConfirm();
    leave->keepTeleRunningCheckBox()->performClick();
    EXPECT_TRUE(returnsOn(leave->leaveButton()));
    leave->keepTeleRunningCheckBox()->performClick();
    EXPECT_TRUE(returnsOn(leave->leaveButton()));
    EXPECT_FALSE(returnsOn(leave->endButton()));
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, TheTelephoneBoxShowsOnlyOnTelephoneAudioOutsideBreakoutRooms)
{
    struct Case {
        bool telephone;
        bool boSession;
        bool shown;
    };
    // The third case has telephone audio but is inside a breakout room, and the room wins: the box
    // stays hidden.
    for (const Case& c : { Case { true, false, true }, Case { false, false, false }, Case { true, true, false } }) {
        setAudioByTelephone(c.telephone);
        breakout().setInside(c.boSession);
        leave->showLeaveConfirm();
        EXPECT_EQ(leave->keepTeleRunningCheckBox()->isHidden(), !c.shown) << c.telephone << c.boSession;
        // A hidden box keeps nothing running, whatever its state.
        leave->keepTeleRunningCheckBox()->setState(ui::ControlState::On);
        // The box was just forced On in all three cases, so only its visibility can make the
        // answer differ.
        EXPECT_EQ(leave->shouldKeepTeleRunningWhenLeaveMeeting(), c.shown);
    }
}

// The command is chosen from the sleep state at the moment of leaving. The recording is stopped
// with false both times, so sleep affects the command alone.
TEST_F(VPLeaveConfConfirmWindowControllerTest, LeavingSendsCommand51WhileAsleepAndCommand0Otherwise)
{
    setRecording();
    leave_conference_by_api(nullptr); // nothing for a missing interface
    leave->leaveConfWithoutConfirm();
    // Comes between the two leaves on purpose: the first runs awake and sends 0, the second runs
    // after this and sends 51.
    systemGoesToSleep();
    leave->leaveConfWithoutConfirm();
    EXPECT_EQ(confCommands(), (std::vector<int32_t> { 0, 51 }));
    EXPECT_EQ(recordingStops(), (std::vector<std::string> { "StopRecord(false)", "StopRecord(false)" }));
}

// A click hides the window, writes one log line and marks the leave as manual at once, while the
// conference command follows only after the loader's delay.
TEST_F(VPLeaveConfConfirmWindowControllerTest, LeaveAndEndWriteTheMonitorLogAndHandTheLeaveToTheLoader)
{
    setHost(true);
    leave->showLeaveConfirm();
    leave->leaveButton()->performClick();
    EXPECT_FALSE(leave->shouldEndMeeting());
    EXPECT_FALSE(leave->window()->isVisible());
    EXPECT_EQ(monitorLines("MacClient"), (std::vector<std::string> { "leave meeting through dialog" }));
    EXPECT_TRUE(loader().isLeavedManullay());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SendEndMeetingFeedback), 1u);
    EXPECT_TRUE(confCommands().empty()) << "the loader carries the leave out later";
    runDelayedLeave();
    EXPECT_EQ(confCommands(), (std::vector<int32_t> { 0 }));

    // The checks below compare the complete log, so the lines from the leave must be gone before
    // the end is tried.
    calls().clear();
    leave->showLeaveConfirm();
    leave->endButton()->performClick();
    EXPECT_TRUE(leave->shouldEndMeeting());
    EXPECT_EQ(monitorLines("MacClient"), (std::vector<std::string> { "end meeting through dialog" }));
    EXPECT_TRUE(confCommands().empty()) << "the loader carries the end out later";
    runDelayedLeave();
    // The same delayed route as Leave, but with End chosen the command is 52.
    EXPECT_EQ(confCommands(), (std::vector<int32_t> { 52 }));
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, EndingWhileSharingStopsTheShareThenEndsThenStopsRecording)
{
    setSendingShare(true);
    setHost(true);
    setRecording();
    leave->endConfWithoutConfirm();
    // The list is compared as a whole, so the order counts too: the share stops before the end
    // command, and the recording stops last, with true for an end.
    EXPECT_EQ(callsOf({ "StopShare", "HandleConfCmd", "StopRecord" }),
              (std::vector<std::string> { "StopShare()", "HandleConfCmd(52)", "StopRecord(true)" }));
    EXPECT_TRUE(leave->shouldEndMeeting());
    EXPECT_TRUE(leave->canLeaveConferenceNow());

    // A participant who is not host leaves instead.
    setHost(false);
    setSendingShare(false);
    calls().clear();
    // The same call made by someone who is not host falls back to leaving: command 0, StopRecord
    // with false, and no StopShare as nothing is being shared.
    leave->endConfWithoutConfirm();
    EXPECT_EQ(callsOf({ "StopShare", "HandleConfCmd", "StopRecord" }), (std::vector<std::string> { "HandleConfCmd(0)", "StopRecord(false)" }));
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, WithoutAMeetingObjectTheGuardedActionsAreIgnored)
{
    // From here until onMeetingUICreated every button and direct call must leave no trace: no log
    // line, no manual-leave mark, no feedback call and no command.
    leave->onMeetingUIDestroyed();
    EXPECT_FALSE(leave->existsMeetingObject());
    leave->showLeaveConfirm();
    EXPECT_FALSE(leave->window()->isVisible());
    leave->leaveButton()->performClick();
    leave->endButton()->performClick();
    leave->cancelButton()->performClick();
    leave->sendFeedback()->performClick();
    leave->endConfWithoutConfirm();
    leave->leaveConfWithoutConfirm();
    leave->preLeavingMeeting();
    // Running the delay proves that nothing was merely queued for later.
    runDelayedLeave();
    EXPECT_TRUE(monitorLines("MacClient").empty());
    EXPECT_FALSE(loader().isLeavedManullay());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SendEndMeetingFeedback), 0u);
    EXPECT_TRUE(leave->feedbackBox()->isHidden());
    EXPECT_TRUE(confCommands().empty());
    EXPECT_FALSE(leave->canLeaveConferenceNow());

    leave->onMeetingUICreated();
    // The flag is set by hand so that Cancel has something to take back.
    loader().setLeaveManuallyFlag(true);
    leave->showLeaveConfirm();
    leave->cancelButton()->performClick();
    EXPECT_FALSE(loader().isLeavedManullay()) << "cancelling takes the manual leave back";
    EXPECT_FALSE(leave->window()->isVisible());
}

// Three rounds on the same window: text with the box off, box on with empty text, then both. Only
// the last may post, and posting resets the box, the text and the window height.
TEST_F(VPLeaveConfConfirmWindowControllerTest, FeedbackIsPostedOnlyWithTheBoxOnAndAText)
{
    base::test::NotificationRecorder posted({ kNotiConfNotifyPTSendFeedback });
    leave->showLeaveConfirm();
    const double shrunk = leave->window()->frame().size.height;
    // The vertical axis points up, so maxY is the top edge; it must stay put while the height
    // changes.
    const double top = leave->window()->frame().maxY();
    leave->sendFeedback()->performClick();
    EXPECT_FALSE(leave->feedbackBox()->isHidden());
    EXPECT_GT(leave->window()->frame().size.height, shrunk);
    EXPECT_EQ(leave->window()->frame().maxY(), top) << "the window grows downwards";
    leave->feedbackField()->setString("Great call");
    leave->sendFeedback()->performClick(); // typed, then turned off again
    EXPECT_EQ(leave->window()->frame().size.height, shrunk);
    leave->leaveButton()->performClick();
    EXPECT_TRUE(posted.notifications().empty());

    leave->showLeaveConfirm();
    leave->sendFeedback()->performClick();
    leave->feedbackField()->setString("");
    leave->leaveButton()->performClick();
    EXPECT_TRUE(posted.notifications().empty()) << "an empty text posts nothing";

    leave->showLeaveConfirm();
    // The box is not clicked in this round: it is still on from the previous one, because a leave
    // that posts nothing does not reset it. A click here would turn it off.
    leave->feedbackField()->setString("Great call");
    leave->leaveButton()->performClick();
    const auto notifications = posted.notifications();
    ASSERT_EQ(notifications.size(), 1u);
    const auto& userInfo = notifications.front().userInfo();
    ASSERT_TRUE(userInfo.has_value());
    EXPECT_EQ((*userInfo)[kParamConfNotifyPTSendFeedback].stringValue(), "Great call");
    // After a post the box is off, the text is empty and the window is back to its small height,
    // so the next showing starts afresh.
    EXPECT_EQ(leave->sendFeedback()->state(), ui::ControlState::Off);
    EXPECT_EQ(leave->feedbackField()->string(), "");
    EXPECT_TRUE(leave->feedbackBox()->isHidden());
    EXPECT_EQ(leave->window()->frame().size.height, shrunk);
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, FeedbackIsOfferedUnlessSwitchedOff)
{
    leave->showLeaveConfirm();
    EXPECT_FALSE(leave->sendFeedback()->isHidden());
    // The answer changes after a first showing, so the option has to be read again at each showing
    // rather than once.
    confApp().confContext().answers().set(&IQorConfContext::IsFeedbackOff, true);
    leave->showLeaveConfirm();
    EXPECT_TRUE(leave->sendFeedback()->isHidden());
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, TheButtonRowStandsRightAlignedAtY12)
{
    setHost(true);
    auto meetingWindow = managers::confWindow();
    ASSERT_NE(meetingWindow, nullptr);
    // A known frame makes the centring checkable: a window 420 wide would start at 100 + (840 -
    // 420) / 2 = 310.
    meetingWindow->setFrame(ui::Rect(100, 100, 840, 560), false);
    leave->showLeaveConfirm();
    const ui::Rect shown = leave->window()->frame();
    EXPECT_EQ(shown.origin, ui::Point(100 + (840 - shown.size.width) / 2, 100 + (560 - shown.size.height) / 2)) << "centred on the meeting window";
    const double width = leave->window()->frame().size.width;
    // Walks the row from the right margin of 10 towards the left. Each button must end exactly
    // where the one before it begins, so the frames touch with no gap.
    double right = width - 10;
    for (const auto& button : { leave->endButton(), leave->leaveButton(), leave->cancelButton() }) {
        EXPECT_GE(button->frame().size.width, 80) << button->title();
        EXPECT_EQ(button->frame().origin.y, 12) << button->title();
        EXPECT_EQ(button->frame().maxX(), right) << button->title();
        right = button->frame().origin.x;
    }
    EXPECT_EQ(leave->cancelButton()->frame().size.width, 80) << "a short title still gets 80";
    EXPECT_TRUE(leave->endButton()->toolTip().empty());

    setSendingShare(true);
    leave->showLeaveConfirm();
    // While sharing, the window has to sit one level above the pop-up level.
    EXPECT_EQ(leave->window()->level(), VMUtil::getPopUpWindowLevel() + 1);
}

// The check boxes, the message and the feedback box stand above the button
// row, whichever of them show and whether the feedback box is open.
TEST_F(VPLeaveConfConfirmWindowControllerTest, NoControlIsDrawnOverAnother)
{
    struct Case {
        const char* name;
        bool host;
        bool telephone;
        bool feedbackOpen;
    };
    // The cases combine the optional controls, ending with all of them at once, where the space
    // above the button row is tightest.
    for (const Case& c : { Case { "attendee", false, false, false }, Case { "host", true, false, false },
                           Case { "host on the telephone", true, true, false }, Case { "attendee giving feedback", false, false, true },
                           Case { "host on the telephone giving feedback", true, true, true } }) {
        setHost(c.host);
        setAudioByTelephone(c.telephone);
        leave->showLeaveConfirm();
        if (c.feedbackOpen)
            leave->sendFeedback()->performClick();
        // The feedback box must really be offered, otherwise the cases with feedback open would
        // pass without testing anything.
        ASSERT_FALSE(leave->sendFeedback()->isHidden()) << c.name;
        EXPECT_EQ(leave->keepTeleRunningCheckBox()->isHidden(), !c.telephone) << c.name;
        EXPECT_EQ(confui::test::overlappingControls(*leave->window()), std::vector<std::string> {}) << c.name;
        const ui::Rect content = leave->window()->contentView()->bounds();
        for (const ui::ViewRef& view : leave->window()->contentView()->subviews()) {
            if (view->isHidden())
                continue;
            // Intersecting a frame with the content area gives the same frame back only if it lies
            // wholly inside.
            EXPECT_EQ(ui::rectIntersection(view->frame(), content), view->frame()) << c.name << ": inside the window";
        }
        // Closes the feedback box again, so the shared window does not carry it open into the next
        // case.
        if (c.feedbackOpen)
            leave->sendFeedback()->performClick();
        leave->cancelButton()->performClick();
    }
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, ALongEndTitleIsHeldToAThirdOfTheWidthWithItsTitleAsTooltip)
{
    setHost(true);
    leave->showLeaveConfirm();
    const std::string longTitle(120, 'E');
    leave->endButton()->setTitle(longTitle);
    // Sizes first, then positions: the row is placed from the widths that this call settles.
    leave->resetControlSizeToFit();
    leave->relayoutButtons();
    const double contentWidth = leave->window()->contentView()->frame().size.width;
    // The limit is a third of the width but not under 80: a content width of 480 gives 160, and
    // below 240 the 80 applies.
    EXPECT_DOUBLE_EQ(leave->endButton()->frame().size.width, std::max(80.0, contentWidth / 3));
    // The full title moves to the tooltip because the held width cannot show it; the button row
    // test checks that a title that fits has none.
    EXPECT_EQ(leave->endButton()->toolTip(), longTitle);
    EXPECT_GE(leave->leaveButton()->frame().size.width, 80);
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, TheTouchBarOffersTheWindowsButtonsAndEndFollowsItsButton)
{
    // Set before showing, since the bar is built when the window is shown.
    ui::SystemInfo::shared()->setTouchBarAvailable(true);
    leave->showLeaveConfirm();
    auto bar = leave->touchBar();
    EXPECT_EQ(bar->customizationIdentifier(), "VPLeaveConfConfirmWindowController");
    std::vector<std::string> shown;
    for (const auto& item : bar->items())
        shown.push_back(item->identifier());
    // The End item is in the list for an attendee too; its view is hidden rather than the item
    // left out.
    EXPECT_EQ(shown, (std::vector<std::string> { ui::TouchBarItemIdentifier::FlexibleSpace, "LeaveConfirmCancel",
                                                 ui::TouchBarItemIdentifier::FixedSpaceSmall, "LeaveConfirmLeave", "LeaveConfirmEnd" }));
    EXPECT_TRUE(bar->itemForIdentifier("LeaveConfirmEnd")->view()->isHidden()) << "an attendee has no End";

    setHost(true);
    leave->showLeaveConfirm();
    // Holding the old bar keeps it alive, so the new one cannot share its address and the
    // comparison is sound.
    EXPECT_NE(leave->touchBar(), bar) << "made afresh at each showing";
    auto end = leave->touchBar()->itemForIdentifier("LeaveConfirmEnd");
    EXPECT_FALSE(end->view()->isHidden());
    // The item hands out a plain view, so it is cast back to a button to click it. The click must
    // end the meeting just as the window's own End does.
    std::dynamic_pointer_cast<ui::Button>(end->view())->performClick();
    EXPECT_TRUE(leave->shouldEndMeeting()) << "the touch-bar button clicks the window's End";
}

} // namespace

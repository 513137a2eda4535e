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
#include "dialogs/windows/DialogsConstants.h"
#include "ui/SystemInfo.h"
#include "ui/TextMeasurer.h"
#include "ui/TouchBarItem.h"
#include "VCommonUI/VMUtil.h"
#include "ui/Window.h"

namespace {

using confui::test::DialogNeighbours;

class VPLeaveConfConfirmWindowControllerTest : public confui::test::MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        neighbours.install();
        leave = VPLeaveConfConfirmWindowController::sharedLeaveWindow();
        ASSERT_NE(leave, nullptr);
        leave->onMeetingUICreated();
    }
    void TearDown() override
    {
        neighbours.uninstall();
        MeetingTest::TearDown();
    }

    std::vector<int32_t> confCommands()
    {
        std::vector<int32_t> commands;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::HandleConfCmd))
            commands.push_back(call.arg<0>());
        return commands;
    }
    static bool returnsOn(const ui::ButtonRef& button) { return button->keyEquivalent() == "\r"; }

    DialogNeighbours neighbours;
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
    const Case cases[] = {
        { "attendee", false, false, false, false },
        { "host", true, false, false, true },
        { "breakout host in a breakout room", false, true, true, true },
        { "breakout host outside the rooms", false, true, false, false },
        { "host inside a breakout room", true, false, true, true },
    };
    for (const Case& c : cases) {
        neighbours.userHelper->host = c.host;
        neighbours.breakout->boHost = c.boHost;
        neighbours.breakout->boSession = c.boSession;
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
        EXPECT_EQ(leave->getShowingButtonsCount(), c.endShown ? 3u : 2u) << c.name;
        EXPECT_EQ(returnsOn(leave->endButton()), c.endShown) << c.name;
        EXPECT_EQ(returnsOn(leave->leaveButton()), !c.endShown) << c.name;
        leave->window()->orderOut();
    }
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, AHostKeepingTheTelephoneGetsReturnOnLeaveAndLeavesWithCommand51)
{
    neighbours.userHelper->host = true;
    neighbours.confHelper->host = true;
    neighbours.audio->telephone = true;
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
    keep->performClick();

    leave->leaveButton()->performClick();
    leave->leaveConfWithoutConfirm(); // what the loader calls back 0.1 s later
    EXPECT_EQ(confCommands(), (std::vector<int32_t> { 51 }));
    EXPECT_TRUE(leave->canLeaveConferenceNow());
    EXPECT_FALSE(leave->window()->isVisible());
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, AnAttendeeKeepsReturnOnLeaveWhateverTheBox)
{
    neighbours.audio->telephone = true;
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
    for (const Case& c : { Case { true, false, true }, Case { false, false, false }, Case { true, true, false } }) {
        neighbours.audio->telephone = c.telephone;
        neighbours.breakout->boSession = c.boSession;
        leave->showLeaveConfirm();
        EXPECT_EQ(leave->keepTeleRunningCheckBox()->isHidden(), !c.shown) << c.telephone << c.boSession;
        // A hidden box keeps nothing running, whatever its state.
        leave->keepTeleRunningCheckBox()->setState(ui::ControlState::On);
        EXPECT_EQ(leave->shouldKeepTeleRunningWhenLeaveMeeting(), c.shown);
    }
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, LeavingSendsCommand51WhileAsleepAndCommand0Otherwise)
{
    leave_conference_by_api(nullptr); // nothing for a missing interface
    leave->leaveConfWithoutConfirm();
    neighbours.asleep = true;
    leave->leaveConfWithoutConfirm();
    EXPECT_EQ(confCommands(), (std::vector<int32_t> { 0, 51 }));
    EXPECT_EQ(neighbours.events, (confui::test::DialogEvents { "stopRecording NO", "stopRecording NO" }));
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, LeaveAndEndWriteTheMonitorLogAndHandTheLeaveToTheLoader)
{
    neighbours.userHelper->host = true;
    leave->showLeaveConfirm();
    leave->leaveButton()->performClick();
    EXPECT_FALSE(leave->shouldEndMeeting());
    EXPECT_FALSE(leave->window()->isVisible());
    EXPECT_EQ(neighbours.events, (confui::test::DialogEvents { "monitor MacClient: leave meeting through dialog", "loader leaveConfWithoutConfirm",
                                                               "loader setLeaveManuallyFlag YES", "loader sendRodeFeedback" }));
    neighbours.events.clear();
    leave->showLeaveConfirm();
    leave->endButton()->performClick();
    EXPECT_TRUE(leave->shouldEndMeeting());
    EXPECT_EQ(neighbours.events.front(), "monitor MacClient: end meeting through dialog");
    EXPECT_TRUE(confCommands().empty()) << "the loader carries the leave out later";
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, EndingWhileSharingStopsTheShareThenEndsThenStopsRecording)
{
    neighbours.confHelper->sendingSharing = true;
    neighbours.userHelper->host = true;
    std::vector<int32_t> sentWhenSharingStopped { -1 };
    std::vector<int32_t> sentWhenRecordingStopped;
    neighbours.whenSharingStopped = [&] { sentWhenSharingStopped = confCommands(); };
    neighbours.record->whenStopped = [&] { sentWhenRecordingStopped = confCommands(); };
    leave->endConfWithoutConfirm();
    ASSERT_EQ(neighbours.events, (confui::test::DialogEvents { "onStopSharing YES NO", "stopRecording YES" }));
    EXPECT_TRUE(sentWhenSharingStopped.empty());
    EXPECT_EQ(sentWhenRecordingStopped, (std::vector<int32_t> { 52 }));
    EXPECT_TRUE(leave->shouldEndMeeting());
    EXPECT_TRUE(leave->canLeaveConferenceNow());

    // A participant who is not host leaves instead.
    neighbours.userHelper->host = false;
    neighbours.confHelper->sendingSharing = false;
    leave->endConfWithoutConfirm();
    EXPECT_EQ(confCommands(), (std::vector<int32_t> { 52, 0 }));
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, WithoutAMeetingObjectTheGuardedActionsAreIgnored)
{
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
    EXPECT_TRUE(neighbours.events.empty());
    EXPECT_TRUE(leave->feedbackBox()->isHidden());
    EXPECT_TRUE(confCommands().empty());
    EXPECT_FALSE(leave->canLeaveConferenceNow());

    leave->onMeetingUICreated();
    leave->showLeaveConfirm();
    leave->cancelButton()->performClick();
    EXPECT_EQ(neighbours.events, (confui::test::DialogEvents { "loader setLeaveManuallyFlag NO" }));
    EXPECT_FALSE(leave->window()->isVisible());
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, FeedbackIsPostedOnlyWithTheBoxOnAndAText)
{
    base::test::NotificationRecorder posted({ kNotiConfNotifyPTSendFeedback });
    leave->showLeaveConfirm();
    const double shrunk = leave->window()->frame().size.height;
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
    leave->feedbackField()->setString("Great call");
    leave->leaveButton()->performClick();
    const auto notifications = posted.notifications();
    ASSERT_EQ(notifications.size(), 1u);
    const auto& userInfo = notifications.front().userInfo();
    ASSERT_TRUE(userInfo.has_value());
    EXPECT_EQ((*userInfo)[kParamConfNotifyPTSendFeedback].stringValue(), "Great call");
    EXPECT_EQ(leave->sendFeedback()->state(), ui::ControlState::Off);
    EXPECT_EQ(leave->feedbackField()->string(), "");
    EXPECT_TRUE(leave->feedbackBox()->isHidden());
    EXPECT_EQ(leave->window()->frame().size.height, shrunk);
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, FeedbackIsOfferedUnlessSwitchedOff)
{
    leave->showLeaveConfirm();
    EXPECT_FALSE(leave->sendFeedback()->isHidden());
    neighbours.confHelper->feedbackOff = true;
    leave->showLeaveConfirm();
    EXPECT_TRUE(leave->sendFeedback()->isHidden());
    neighbours.confHelper->feedbackOff = false;
    confApp().confContext().answers().set(&IQorConfContext::IsFeedbackOff, true);
    leave->showLeaveConfirm();
    EXPECT_TRUE(leave->sendFeedback()->isHidden());
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, TheButtonRowStandsRightAlignedAtY12)
{
    neighbours.userHelper->host = true;
    neighbours.confHelper->initialRect = ui::Rect(300, 200, 440, 160);
    leave->showLeaveConfirm();
    EXPECT_EQ(leave->window()->frame().origin, ui::Point(300, 200));
    const double width = leave->window()->frame().size.width;
    double right = width - 10;
    for (const auto& button : { leave->endButton(), leave->leaveButton(), leave->cancelButton() }) {
        EXPECT_GE(button->frame().size.width, 80) << button->title();
        EXPECT_EQ(button->frame().origin.y, 12) << button->title();
        EXPECT_EQ(button->frame().maxX(), right) << button->title();
        right = button->frame().origin.x;
    }
    EXPECT_EQ(leave->cancelButton()->frame().size.width, 80) << "a short title still gets 80";
    EXPECT_TRUE(leave->endButton()->toolTip().empty());

    neighbours.confHelper->sendingSharing = true;
    leave->showLeaveConfirm();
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
    for (const Case& c : { Case { "attendee", false, false, false }, Case { "host", true, false, false },
                           Case { "host on the telephone", true, true, false }, Case { "attendee giving feedback", false, false, true },
                           Case { "host on the telephone giving feedback", true, true, true } }) {
        neighbours.userHelper->host = c.host;
        neighbours.audio->telephone = c.telephone;
        leave->showLeaveConfirm();
        if (c.feedbackOpen)
            leave->sendFeedback()->performClick();
        ASSERT_FALSE(leave->sendFeedback()->isHidden()) << c.name;
        EXPECT_EQ(leave->keepTeleRunningCheckBox()->isHidden(), !c.telephone) << c.name;
        EXPECT_EQ(confui::test::overlappingControls(*leave->window()), std::vector<std::string> {}) << c.name;
        const ui::Rect content = leave->window()->contentView()->bounds();
        for (const ui::ViewRef& view : leave->window()->contentView()->subviews()) {
            if (view->isHidden())
                continue;
            EXPECT_EQ(ui::rectIntersection(view->frame(), content), view->frame()) << c.name << ": inside the window";
        }
        if (c.feedbackOpen)
            leave->sendFeedback()->performClick();
        leave->cancelButton()->performClick();
    }
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, ALongEndTitleIsHeldToAThirdOfTheWidthWithItsTitleAsTooltip)
{
    neighbours.userHelper->host = true;
    leave->showLeaveConfirm();
    const std::string longTitle(120, 'E');
    leave->endButton()->setTitle(longTitle);
    leave->resetControlSizeToFit();
    leave->relayoutButtons();
    const double contentWidth = leave->window()->contentView()->frame().size.width;
    EXPECT_DOUBLE_EQ(leave->endButton()->frame().size.width, std::max(80.0, contentWidth / 3));
    EXPECT_EQ(leave->endButton()->toolTip(), longTitle);
    EXPECT_GE(leave->leaveButton()->frame().size.width, 80);
}

TEST_F(VPLeaveConfConfirmWindowControllerTest, TheTouchBarOffersTheWindowsButtonsAndEndFollowsItsButton)
{
    ui::SystemInfo::shared()->setTouchBarAvailable(true);
    leave->showLeaveConfirm();
    auto bar = leave->touchBar();
    EXPECT_EQ(bar->customizationIdentifier(), "VPLeaveConfConfirmWindowController");
    std::vector<std::string> shown;
    for (const auto& item : bar->items())
        shown.push_back(item->identifier());
    EXPECT_EQ(shown, (std::vector<std::string> { ui::TouchBarItemIdentifier::FlexibleSpace, "LeaveConfirmCancel",
                                                 ui::TouchBarItemIdentifier::FixedSpaceSmall, "LeaveConfirmLeave", "LeaveConfirmEnd" }));
    EXPECT_TRUE(bar->itemForIdentifier("LeaveConfirmEnd")->view()->isHidden()) << "an attendee has no End";

    neighbours.userHelper->host = true;
    leave->showLeaveConfirm();
    EXPECT_NE(leave->touchBar(), bar) << "made afresh at each showing";
    auto end = leave->touchBar()->itemForIdentifier("LeaveConfirmEnd");
    EXPECT_FALSE(end->view()->isHidden());
    std::dynamic_pointer_cast<ui::Button>(end->view())->performClick();
    EXPECT_TRUE(leave->shouldEndMeeting()) << "the touch-bar button clicks the window's End";
}

} // namespace

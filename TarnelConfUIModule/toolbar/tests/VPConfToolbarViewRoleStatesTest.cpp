// The toolbar buttons that follow the user's role and the meeting's
// features, their delayed accessibility texts, and the share arrow.
#include "ToolbarMenuTestSupport.h"

#include <algorithm>

#include "meetingwindow/VPConfMainWindow.h"
#include "business/IQorPollAPI.h"
#include "sim/SimPoll.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "toolbar/VPConfMainTouchBar.h"
#include "toolbar/buttons/VMToolbarRecordButton.h"
#include "ui/Button.h"
#include "ui/SystemInfo.h"
#include "ui/TouchBar.h"
#include "ui/TouchBarItem.h"
#include "VCommonUI/VMBadgeView.h"

namespace confui::test {
namespace {

using namespace toolbar_tag;

// Each test changes the role or a feature of the simulated meeting, calls the matching update
// method by hand and reads the button afterwards. Whether a button is wanted and whether it is on
// view are checked apart, because one that is wanted but hidden is offered in the More menu.
class VPConfToolbarViewRoleStatesTest : public ToolbarMenuTest {
protected:
    // The cast gives null if the view under the tag is of another type, which the first test rules
    // out before using the button.
    std::shared_ptr<VMToolbarRecordButton> recordButton()
    {
        return std::dynamic_pointer_cast<VMToolbarRecordButton>(toolbar->viewWithTag(kRecord));
    }
    // A button that has no badge view and one whose badge is hidden both count as showing none, so
    // callers need not care whether a badge was ever made.
    bool badgeShows(long tag)
    {
        auto badge = button(tag)->badgeView();
        return badge && !badge->isHidden();
    }
};

TEST_F(VPConfToolbarViewRoleStatesTest, TheRecordButtonSplitsWhileRecording)
{
    // Status 2 makes the left half offer to resume, not to pause. While recording, each half has
    // its own tooltip, so the tooltip of the button as a whole must be empty.
    answerRecording({ .recording = true, .local = true, .localStatus = 2 });
    toolbar->updateRecordButton();
    // This local name hides the fixture's button() helper for the rest of the test.
    auto button = recordButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(wants(kRecord));
    EXPECT_TRUE(button->isRecording());
    EXPECT_EQ(button->title(), "Resume/Stop Recording");
    EXPECT_EQ(button->leftBtnCustomTooltip(), "Resume Recording (\u21E7\u2318P)");
    EXPECT_EQ(button->rightBtnCustomTooltip(), "Stop Recording (\u21E7\u2318R)");
    EXPECT_EQ(button->pauseResumeNormalImage()->name(), "toolbar_record_resume_normal");
    EXPECT_EQ(button->toolTip(), "");

    // All answers return to their defaults. The same button object must become a plain Record
    // button again and not keep the tooltip of its left half.
    answerRecording({});
    toolbar->updateRecordButton();
    EXPECT_FALSE(button->isRecording());
    EXPECT_EQ(button->title(), "Record");
    EXPECT_EQ(button->leftBtnCustomTooltip(), "");
}

// When only one kind of recording can be started, the tooltip names that kind's shortcut. With
// both kinds possible the menu decides, so no single shortcut fits and the tooltip is empty.
TEST_F(VPConfToolbarViewRoleStatesTest, TheRecordButtonShowsWhatMayBeStarted)
{
    struct Case {
        const char* what;
        bool localOff, cloud, warning;
        const char* image;
        const char* tip;
    };
    const Case cases[] = {
        { "local only", false, false, false, "toolbar_start_recordlocal_normal", "Record (\u21E7\u2318R)" },
        { "cloud only", true, true, false, "toolbar_start_recordlocal_normal", "Record (\u21E7\u2318C)" },
        { "both: the menu chooses", false, true, true, "toolbar_start_recordcloud_normal", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answerRecording({ .localOff = c.localOff, .cloud = c.cloud });
        confApp().confContext().flags().cloudRecordWarning = c.warning;
        toolbar->updateRecordButton();
        EXPECT_EQ(recordButton()->normalImage()->name(), c.image);
        EXPECT_EQ(recordButton()->toolTip(), c.tip);
        // Only the last row sets the warning, so the first two also check that no badge appears
        // without it.
        EXPECT_EQ(badgeShows(kRecord), c.warning);
    }
}

TEST_F(VPConfToolbarViewRoleStatesTest, ARecordButtonWithNothingToDoDisappears)
{
    struct Case {
        const char* what;
        RecordAnswers answers;
    };
    const Case cases[] = {
        { "local off, no cloud", { .localOff = true } },
        { "recording that can be neither paused, resumed nor stopped", { .recording = true } },
        { "recording disabled", { .recordOff = true } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answerRecording(c.answers);
        // The row before has left the button unwanted and hidden. Making it wanted and visible
        // again ensures that the update is what removes it; otherwise the checks would pass even
        // if it did nothing.
        toolbar->setButtonState(bitOf(kRecord));
        recordButton()->setHidden(false);
        toolbar->updateRecordButton();
        EXPECT_FALSE(wants(kRecord));
        EXPECT_TRUE(recordButton()->isHidden());
    }
}

// A host, or an attendee shown as co-host, gets the general title. Other attendees are invited to
// join while outside and to ask for help while inside, until the closing of the rooms brings the
// general title back.
TEST_F(VPConfToolbarViewRoleStatesTest, TheBreakoutButtonFollowsMyPlaceInTheRooms)
{
    struct Case {
        const char* what;
        bool host, session, coHostLook, stopping;
        const char* title;
    };
    const Case cases[] = {
        { "host", true, false, false, false, "Breakout Rooms" },
        { "attendee outside", false, false, false, false, "Join Breakout Room" },
        { "attendee in a room", false, true, false, false, "Ask for Help" },
        { "attendee while the rooms close", false, true, false, true, "Breakout Rooms" },
        { "attendee shown as co-host", false, true, true, false, "Breakout Rooms" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me().info().host = c.host;
        // The rooms are opened with me assigned in every row, and each setter below is called with
        // true or false alike, so no value carries over from the row before.
        breakout().openWithMeAssigned();
        breakout().setInside(c.session);
        breakout().setShownAsCoHost(me(), c.coHostLook);
        breakout().setClosing(c.stopping);
        EXPECT_TRUE(toolbar->updateBOButton());
        EXPECT_EQ(button(kBreakoutRooms)->title(), c.title);
        EXPECT_FALSE(button(kBreakoutRooms)->isHidden());
        EXPECT_TRUE(wants(kBreakoutRooms));
    }
    // Switching the feature off must hide the button and also stop it being wanted, since a wanted
    // button that is merely hidden would turn up in the More menu.
    breakout().setEnabled(false);
    toolbar->updateBOButton();
    EXPECT_TRUE(button(kBreakoutRooms)->isHidden());
    EXPECT_FALSE(wants(kBreakoutRooms));
}

// Takes the three buttons in turn. Conditions change between the updates, and each check follows
// the update of the button it looks at.
TEST_F(VPConfToolbarViewRoleStatesTest, QAPollsAndTheHandFollowTheWebinar)
{
    confApp().confContext().flags().webinar = true;
    qa->openQuestions = 2;
    toolbar->updateQAButton();
    EXPECT_TRUE(wants(kQA));
    EXPECT_TRUE(badgeShows(kQA));
    // The two open questions are still there, but in an old webinar the button is no longer
    // wanted.
    qa->oldWebinar = true;
    toolbar->updateQAButton();
    EXPECT_FALSE(wants(kQA));

    toolbar->updatePollingButton();
    EXPECT_FALSE(wants(kPolling)) << "no poll runs or shows its results, and the user does not run the polls";
    confApp().poll().answers().set(&IQorPollAPI::IsWebinarHost, true);
    confApp().poll().answers().set(&IQorPollAPI::HasPollCapability, true);
    toolbar->updatePollingButton();
    EXPECT_TRUE(wants(kPolling)) << "the webinar's host whose account may run polls";

    me().info().viewOnlyAttendee = true;
    confApp().confStatus().answers().set(&IQorConfStatus::IsAllowAttendeeRaiseHand, true);
    toolbar->updateHandButton();
    EXPECT_TRUE(wants(kRaiseHand));
    EXPECT_EQ(button(kRaiseHand)->title(), "Raise Hand");
    // The hand is raised through the interface and not by a click on the button, so the update has
    // to read the new state for itself.
    confApp().raiseHandInWebinar().RaiseMyHand();
    toolbar->updateHandButton();
    EXPECT_EQ(button(kRaiseHand)->title(), "Lower Hand");
}

// A later update replaces the pending refresh of the accessibility text. The first update, at 0,
// would refresh at 1.0 seconds; the second, at 0.6, moves that to 1.6. At 1.1 the text must still
// be empty, and at 1.6 it is set. The image does not wait and changes with each update.
TEST_F(VPConfToolbarViewRoleStatesTest, TheCaptionTextIsRefreshedOneSecondAfterTheLastUpdate)
{
    captions().ccMessageReceivedWithString("Hello", std::nullopt);
    ASSERT_TRUE(captions().isNeedShowCCButton()) << "a caption line makes the button needed";
    button(kClosedCaption)->setHidden(false);
    toolbar->updateClosedCaptionButton();
    EXPECT_TRUE(wants(kClosedCaption));
    EXPECT_EQ(button(kClosedCaption)->normalImage()->name(), "toolbar_cc_normal");
    advance(0.6);
    captions().setIsCCRecvTurnOn(true);
    toolbar->updateClosedCaptionButton();
    EXPECT_EQ(button(kClosedCaption)->normalImage()->name(), "toolbar_cc_enabled");
    advance(0.5);
    EXPECT_EQ(button(kClosedCaption)->accessibilityDescription(), "") << "the first refresh was replaced";
    advance(0.5);
    EXPECT_EQ(button(kClosedCaption)->accessibilityDescription(), "Close Closed Caption Panel");
}

// The menu, the alert and the settings window are all opened first. An update that keeps the arrow
// must leave the alert and the window alone, and only the one that takes it away closes all three.
TEST_F(VPConfToolbarViewRoleStatesTest, LosingTheShareArrowClosesItsWindowsAndMenu)
{
    auto arrowMenu = toolbar->getShareMenu();
    toolbar->setShareMenu(arrowMenu);
    alerts->showMulti2SingleShareAlert(2);
    share().showShareSettingWindow();
    ASSERT_TRUE(share().isShareSettingWindowShowing());
    me().info().host = true;
    toolbar->updateShareMenuButton();
    EXPECT_TRUE(wants(kShareArrow));
    EXPECT_TRUE(share().isShareSettingWindowShowing());
    EXPECT_TRUE(alertShowing(*alerts, VPAlertManager::AlertField::Multi2SingleShare));
    // Being host does not keep the arrow once screen sharing is disabled for the meeting.
    confApp().confContext().answers().set(&IQorConfContext::IsScreenShareDisabled, true);
    toolbar->updateShareMenuButton();
    EXPECT_FALSE(wants(kShareArrow));
    EXPECT_FALSE(share().isShareSettingWindowShowing()) << "the advanced sharing options closed";
    EXPECT_FALSE(alertShowing(*alerts, VPAlertManager::AlertField::Multi2SingleShare));
    EXPECT_EQ(toolbar->shareMenu(), nullptr);
}

TEST_F(VPConfToolbarViewRoleStatesTest, TheMeetingWindowsTouchBarFollowsTheButtons)
{
    using Bar = VPConfMainTouchBar;
    // Set by hand, so that the test does not depend on running on a machine with a touch bar.
    ui::SystemInfo::shared()->setTouchBarAvailable(true);
    auto meetingWindow = std::dynamic_pointer_cast<VPConfMainWindow>(window);
    ASSERT_NE(meetingWindow, nullptr);
    auto* bar = Bar::sharedMainTouchBar();
    ASSERT_EQ(meetingWindow->touchBar().get(), bar) << "the meeting window shows the shared bar";
    // Reads the bar's list afresh at each call. Asking for exactly one entry means that a bar
    // listing the recording item twice would fail too.
    auto offersRecording = [bar] { return std::ranges::count(bar->defaultItemIdentifiers(), std::string(Bar::kTouchBarItemCofRecording)) == 1; };
    // With local recording off and no cloud recording there is nothing to start, so the reload
    // gives a bar without the recording item, from which the later change can be seen.
    answerRecording({ .localOff = true });
    meetingWindow->reloadTouchBar();
    ASSERT_FALSE(offersRecording());
    // The button is fetched before the updates and kept, so a new title on this same object shows
    // that the existing item was refreshed in place.
    auto chatItem = bar->itemForIdentifier(Bar::kTouchBarItemCofToggleChat);
    auto chatButton = chatItem ? std::dynamic_pointer_cast<ui::Button>(chatItem->view()) : nullptr;
    ASSERT_NE(chatButton, nullptr);

    chat->unreadCount = 3;
    // Recording becomes possible here, but the bar still has its old list. The updates of audio,
    // video and chat must leave that list as it is; only the record button's update reloads it.
    answerRecording({});
    toolbar->updateAudioButton();
    toolbar->updateVideoButton();
    toolbar->updateChatButton();
    EXPECT_EQ(chatButton->title(), "3") << "the buttons' refreshes update the bar";
    EXPECT_FALSE(offersRecording()) << "without reloading it";
    toolbar->updateRecordButton();
    EXPECT_TRUE(offersRecording()) << "a record button that changed reloads the touch bar";
}

} // namespace
} // namespace confui::test

// The toolbar buttons that follow the user's role and the meeting's
// features, their delayed accessibility texts, and the share arrow.
#include "ToolbarMenuStandIns.h"

#include "meetingwindow/VPConfMainWindow.h"
#include "qa_polls/PollingMgr.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "toolbar/buttons/VMToolbarRecordButton.h"
#include "VCommonUI/VMBadgeView.h"

namespace confui::test {
namespace {

using namespace toolbar_tag;

// A meeting window that counts its touch-bar refreshes.
struct TouchBarCountingWindow final : VPConfMainWindow {
    TouchBarCountingWindow() : VPConfMainWindow(ui::Rect(0, 0, 1400, 600), VPConfMainWindow::getNormalWindowStyle()) { }
    int updates { 0 };
    int reloads { 0 };
    void updateTouchBar() override { ++updates; }
    void reloadTouchBar() override { ++reloads; }
};

struct RoleStatesPolls final : PollingMgr {
    bool capable { false };
    bool hasPollCapability() const override { return capable; }
};

class VPConfToolbarViewRoleStatesTest : public MeetingTest, public ToolbarMenuInMeeting {
protected:
    void TearDown() override
    {
        PollingMgr::setSharedInstance(nullptr);
        MeetingTest::TearDown();
    }
    std::shared_ptr<VMToolbarRecordButton> recordButton()
    {
        return std::dynamic_pointer_cast<VMToolbarRecordButton>(toolbar().viewWithTag(kRecord));
    }
    bool badgeShows(long tag)
    {
        auto badge = buttonOf(tag)->badgeView();
        return badge && !badge->isHidden();
    }
};

TEST_F(VPConfToolbarViewRoleStatesTest, TheRecordButtonSplitsWhileRecording)
{
    answerRecording({ .recording = true, .local = true, .localStatus = 2 });
    toolbar().updateRecordButton();
    auto button = recordButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(wants(kRecord));
    EXPECT_TRUE(button->isRecording());
    EXPECT_EQ(button->title(), "Resume/Stop Recording");
    EXPECT_EQ(button->leftBtnCustomTooltip(), "Resume Recording (\u21E7\u2318P)");
    EXPECT_EQ(button->rightBtnCustomTooltip(), "Stop Recording (\u21E7\u2318R)");
    EXPECT_EQ(button->pauseResumeNormalImage()->name(), "toolbar_record_resume_normal");
    EXPECT_EQ(button->toolTip(), "");

    answerRecording({});
    toolbar().updateRecordButton();
    EXPECT_FALSE(button->isRecording());
    EXPECT_EQ(button->title(), "Record");
    EXPECT_EQ(button->leftBtnCustomTooltip(), "");
}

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
        toolbar().updateRecordButton();
        EXPECT_EQ(recordButton()->normalImage()->name(), c.image);
        EXPECT_EQ(recordButton()->toolTip(), c.tip);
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
        toolbar().setButtonState(bitOf(kRecord));
        recordButton()->setHidden(false);
        toolbar().updateRecordButton();
        EXPECT_FALSE(wants(kRecord));
        EXPECT_TRUE(recordButton()->isHidden());
    }
}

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
        managers().breakout->session = c.session;
        managers().breakout->coHostLook = c.coHostLook;
        managers().breakout->stopping = c.stopping;
        managers().breakout->buttonVisible = true;
        EXPECT_TRUE(toolbar().updateBOButton());
        EXPECT_EQ(buttonOf(kBreakoutRooms)->title(), c.title);
        EXPECT_FALSE(buttonOf(kBreakoutRooms)->isHidden());
        EXPECT_TRUE(wants(kBreakoutRooms));
    }
    managers().breakout->buttonVisible = false;
    toolbar().updateBOButton();
    EXPECT_TRUE(buttonOf(kBreakoutRooms)->isHidden());
    EXPECT_FALSE(wants(kBreakoutRooms));
}

TEST_F(VPConfToolbarViewRoleStatesTest, QAPollsAndTheHandFollowTheWebinar)
{
    confApp().confContext().flags().webinar = true;
    managers().qa->openQuestions = 2;
    toolbar().updateQAButton();
    EXPECT_TRUE(wants(kQA));
    EXPECT_TRUE(badgeShows(kQA));
    managers().qa->oldWebinar = true;
    toolbar().updateQAButton();
    EXPECT_FALSE(wants(kQA));

    toolbar().updatePollingButton();
    EXPECT_FALSE(wants(kPolling)) << "no poll manager";
    auto polls = std::make_shared<RoleStatesPolls>();
    polls->capable = true;
    PollingMgr::setSharedInstance(polls);
    toolbar().updatePollingButton();
    EXPECT_TRUE(wants(kPolling));

    me().info().viewOnlyAttendee = true;
    confApp().confStatus().answers().set(&IQorConfStatus::IsAllowAttendeeRaiseHand, true);
    toolbar().updateHandButton();
    EXPECT_TRUE(wants(kRaiseHand));
    EXPECT_EQ(buttonOf(kRaiseHand)->title(), "Raise Hand");
    confApp().raiseHandInWebinar().RaiseMyHand();
    toolbar().updateHandButton();
    EXPECT_EQ(buttonOf(kRaiseHand)->title(), "Lower Hand");
}

TEST_F(VPConfToolbarViewRoleStatesTest, TheCaptionTextIsRefreshedOneSecondAfterTheLastUpdate)
{
    managers().captions->needButton = true;
    buttonOf(kClosedCaption)->setHidden(false);
    toolbar().updateClosedCaptionButton();
    EXPECT_TRUE(wants(kClosedCaption));
    EXPECT_EQ(buttonOf(kClosedCaption)->normalImage()->name(), "toolbar_cc_normal");
    advance(0.6);
    managers().captions->receiving = true;
    toolbar().updateClosedCaptionButton();
    EXPECT_EQ(buttonOf(kClosedCaption)->normalImage()->name(), "toolbar_cc_enabled");
    advance(0.5);
    EXPECT_EQ(buttonOf(kClosedCaption)->accessibilityDescription(), "") << "the first refresh was replaced";
    advance(0.5);
    EXPECT_EQ(buttonOf(kClosedCaption)->accessibilityDescription(), "Close Closed Caption Panel");
}

TEST_F(VPConfToolbarViewRoleStatesTest, LosingTheShareArrowClosesItsWindowsAndMenu)
{
    auto arrowMenu = toolbar().getShareMenu();
    toolbar().setShareMenu(arrowMenu);
    managers().alerts->showMulti2SingleShareAlert(2);
    me().info().host = true;
    toolbar().updateShareMenuButton();
    EXPECT_TRUE(wants(kShareArrow));
    EXPECT_TRUE(m_journal.empty());
    EXPECT_TRUE(alertShowing(*managers().alerts, VPAlertManager::AlertField::Multi2SingleShare));
    managers().share->screenDisabled = true;
    toolbar().updateShareMenuButton();
    EXPECT_FALSE(wants(kShareArrow));
    EXPECT_EQ(m_journal, MenuJournal { "share.closeShareSettingWindow" });
    EXPECT_FALSE(alertShowing(*managers().alerts, VPAlertManager::AlertField::Multi2SingleShare));
    EXPECT_EQ(toolbar().shareMenu(), nullptr);
}

TEST_F(VPConfToolbarViewRoleStatesTest, TheMeetingWindowsTouchBarFollowsTheButtons)
{
    auto window = std::make_shared<TouchBarCountingWindow>();
    window->contentView()->addSubview(toolbar().self<VPConfToolbarView>());
    toolbar().updateAudioButton();
    toolbar().updateVideoButton();
    toolbar().updateChatButton();
    EXPECT_EQ(window->updates, 3);
    EXPECT_EQ(window->reloads, 0);
    toolbar().updateRecordButton();
    EXPECT_EQ(window->reloads, 1) << "a record button that changed reloads the touch bar";
    toolbar().removeFromSuperview();
}

} // namespace
} // namespace confui::test

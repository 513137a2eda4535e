#include <gtest/gtest.h>

#include "confui/test/MainWindowStandIns.h"
#include "PTSettingsKeys.h"
#include "PTSettingsStore.h"
#include "business/IQorConfMgrAPI.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "sim/SimConfApp.h"
#include "sim/SimVideo.h"

namespace confui::test {
namespace {

struct ShareLayoutChat final : VPConfChatMgr {
    JournalWriter writer;
    void sendingShareDidStarted() override { writer.note("sendingShareDidStarted"); }
    void sendingShareDidStopped() override { writer.note("sendingShareDidStopped"); }
};

constexpr uint32_t kAutoresizeBothWays = 18;

// A meeting window in speaker view where gallery view is allowed, one
// monitor, the side-by-side setting off and nobody else on video until a
// test says otherwise.
class VMMainUIMgrShareTest : public MeetingTest, public MainWindowScene {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        main().initUI();
        uiMgr->style = VMMeetingDisplaySingleStyle::create();
        uiMgr->confReady = true;
        uiMgr->record = makeRecorder<RecordingRecordMgr>(journal, "record");
        uiMgr->chat = makeRecorder<ShareLayoutChat>(journal, "chat");
        buttons = makeRecorder<RecordingButtonContainer>(journal, "buttons");
        factory->toolbar->setButtonContainer(buttons);
        giveView(*factory->wall, nullptr);
        confApp().video().setPerformance(sim::SimVideo::Performance { 1, 0, 0 });
        setSideBySide(false);
        setSomeoneSendsVideo(false);
        journal.clear();
    }

    void setSideBySide(bool on) { PTSettingsStore::writeBool(kShouldShowSharingWithSplitViewKey, on); }
    void setSomeoneSendsVideo(bool sending)
    {
        confApp().answers().set(&IQorConfMgrAPI::IsNoOneSendingVideo, sending ? 0 : 1);
        helper->otherVideoSenders = sending ? 2 : 0;
    }
    // A received share in the meeting window.
    void receiving(uint32_t sharer)
    {
        helper->receiving = true;
        helper->receivingInMainWindow = true;
        main().startReceivingShareWithUserId(sharer);
        journal.clear();
    }
    bool has(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
    ui::ViewRef mainView() { return main().mainViewController()->view(); }
    const VMSplitViewOnMainViewController& split() { return *main().sharingVideoSplitViewController(); }

    std::shared_ptr<RecordingButtonContainer> buttons;
};

// Receiving -----------------------------------------------------------------------------------

TEST_F(VMMainUIMgrShareTest, ASecondShareOnlyChangesTheSharerAndAStopFromAnotherUserIsIgnored)
{
    receiving(7);
    ASSERT_EQ(main().windowContentType(), VMMainUIMgr::Sharing);
    main().startReceivingShareWithUserId(9);
    EXPECT_EQ(journal, (Journal { "sharing.startSharingViewWithUserId:9", "sidePanel.relayoutSplitView" }));

    journal.clear();
    main().stopReceivingShareWithUserId(7);
    EXPECT_TRUE(journal.empty()) << "7 no longer shares in the view";
    EXPECT_TRUE(main().isWindowShowingSharing());

    main().stopReceivingShareWithUserId(9);
    EXPECT_FALSE(main().isWindowShowingSharing());
    EXPECT_TRUE(main().isWindowShowingVideo());
    EXPECT_TRUE(has("sharing.stopSharingView"));
    EXPECT_TRUE(has("toolbar.switch2Sharing:NO,NO"));
}

TEST_F(VMMainUIMgrShareTest, ANewShareShowsAloneOrSideBySideBySettingVideoAndMonitors)
{
    struct Case {
        const char* name;
        bool sideBySide, someoneOnVideo, dual;
        bool split;
    };
    const Case cases[] = {
        { "all hold", true, true, false, true },
        { "setting off", false, true, false, false },
        { "nobody on video", true, false, false, false },
        { "two monitors", true, true, true, false },
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        setSideBySide(c.sideBySide);
        setSomeoneSendsVideo(c.someoneOnVideo);
        uiMgr->dualMode = c.dual;
        receiving(5);
        EXPECT_EQ(main().isShowSharingWithSplitView(), c.split) << c.name;
        EXPECT_EQ(main().isWindowShowingVideo(), c.split) << c.name;
        EXPECT_TRUE(main().isWindowShowingSharing()) << c.name;
        EXPECT_FALSE(main().isWallViewMode()) << c.name << ": speaker view unless gallery was saved";
    }
}

TEST_F(VMMainUIMgrShareTest, SideBySideOpensInGalleryOnlyWhenGalleryWasSavedAndIsAllowed)
{
    setSideBySide(true);
    setSomeoneSendsVideo(true);
    main().setIsWallViewModeBeforeExiting(true);
    receiving(5);
    ASSERT_TRUE(main().isShowSharingWithSplitView());
    EXPECT_TRUE(main().isWallViewMode());
    EXPECT_FALSE(main().isWallViewModeBeforeExiting()) << "the saved gallery is used up";

    TearDown();
    SetUp();
    setSideBySide(true);
    setSomeoneSendsVideo(true);
    main().setIsWallViewModeBeforeExiting(true);
    confApp().video().setPerformance(sim::SimVideo::Performance { 0, 0, 0 });
    receiving(5);
    ASSERT_TRUE(main().isShowSharingWithSplitView());
    EXPECT_FALSE(main().isWallViewMode()) << "gallery not allowed on a slow machine";
}

TEST_F(VMMainUIMgrShareTest, WhenTheLastVideoSenderStopsTheWindowShowingVideoGoesBackToTheShare)
{
    receiving(5);
    main().toggleShowVideoWhenSharing();
    ASSERT_TRUE(main().isWindowShowingVideo());
    journal.clear();

    main().onVideoUserChanged();
    EXPECT_FALSE(main().isWindowShowingVideo());
    EXPECT_TRUE(has("sharing.startSharingView"));
    EXPECT_TRUE(has("buttons.hideBacktoSharingButton"));

    journal.clear();
    main().toggleShowVideoWhenSharing();
    setSomeoneSendsVideo(true);
    main().onVideoUserChanged();
    EXPECT_TRUE(main().isWindowShowingVideo()) << "someone still sends video";
}

TEST_F(VMMainUIMgrShareTest, AShareArrivingWhileTheUserSendsWithoutOwnWindowsIsStoppedAndTheWindowStaysAway)
{
    helper->sending = true;
    helper->receiving = true;
    main().startReceivingShareWithUserId(5);
    EXPECT_TRUE(has("uiMgr.showUI:NO"));
    EXPECT_FALSE(has("sharing.startSharingViewWithUserId:5"));
    EXPECT_FALSE(main().isWindowShowingSharing());
    EXPECT_FALSE(main().isWindowVisible());
    EXPECT_TRUE(has("toolbar.switch2Sharing:YES,YES"));
}

// Sending -------------------------------------------------------------------------------------

TEST_F(VMMainUIMgrShareTest, SendingWithoutOwnWindowsHidesTheWindowAndSavesTheGallery)
{
    helper->otherVideoSenders = 2;
    main().enterWallViewMode();
    ASSERT_TRUE(main().isWallViewMode());
    journal.clear();

    helper->sending = true;
    main().startSendingShare();
    EXPECT_FALSE(main().isWindowShowingVideo());
    EXPECT_FALSE(main().isWallViewMode());
    EXPECT_TRUE(main().isWallViewModeBeforeExiting());
    EXPECT_TRUE(has("active.stopActiveVideo"));
    EXPECT_TRUE(has("uiMgr.showUI:NO"));
    EXPECT_TRUE(has("chat.sendingShareDidStarted")) << "through the side panel";
    EXPECT_TRUE(has("toolbar.switch2Sharing:YES,YES"));
}

TEST_F(VMMainUIMgrShareTest, SendingWithOwnWindowsOnlyLeavesMinimalVideo)
{
    main().toggleMinimalVideo();
    ASSERT_TRUE(main().isMinimalVideoMode());
    uiMgr->share->shareVelaWindows = true;
    helper->sending = true;
    journal.clear();

    main().startSendingShare();
    EXPECT_FALSE(main().isMinimalVideoMode());
    EXPECT_TRUE(main().isWindowShowingVideo());
    EXPECT_FALSE(has("uiMgr.showUI:NO"));
    EXPECT_FALSE(has("toolbar.switch2Sharing:YES,YES"));
}

TEST_F(VMMainUIMgrShareTest, AfterAnyShareFullScreenFollowsTheUsersChoice)
{
    struct Case {
        bool fromSending, userWantsFullScreen, fullScreen;
        bool toggles;
    };
    const Case cases[] = {
        { true, true, false, true },
        { false, true, false, true },
        { false, false, true, true },
        { false, false, false, false },
    };
    for (const Case& c : cases) {
        journal.clear();
        uiMgr->preferences->setMeetingMainWindowFullscreenStatusByUser(c.userWantsFullScreen);
        main().setIsFullScreen(c.fullScreen);
        main().onSharingStopped(c.fromSending);
        EXPECT_EQ(has("fullscreen.toggleFullScreen"), c.toggles) << c.fromSending << c.userWantsFullScreen << c.fullScreen;
        EXPECT_EQ(has("uiMgr.showUI:YES"), c.fromSending);
        EXPECT_EQ(has("uiMgr.onSendingSharingStopped"), c.fromSending);
    }
    main().toggleMinimalVideo();
    journal.clear();
    main().onSharingStopped(true);
    EXPECT_TRUE(journal.empty()) << "nothing in minimal video";
}

// The split view --------------------------------------------------------------------------------

TEST_F(VMMainUIMgrShareTest, OpeningPutsTheShareLeftAndTheVideosRightFollowingThePane)
{
    setSideBySide(true);
    setSomeoneSendsVideo(true);
    receiving(5);
    ASSERT_TRUE(main().isShowSharingWithSplitView());
    EXPECT_EQ(factory->sharing->view()->superview(), split().sharingViewSuperView());
    for (const auto& view : { factory->active->view(), factory->wall->view() }) {
        EXPECT_EQ(view->superview(), split().videoViewSuperView());
        EXPECT_EQ(view->frame(), split().videoViewSuperView()->bounds());
        EXPECT_EQ(view->autoresizingMask(), kAutoresizeBothWays);
    }
}

TEST_F(VMMainUIMgrShareTest, TheGalleryRectangleInTheSplitViewLeavesRoomForTheToolbar)
{
    const ui::Rect given(1, 2, 300, 200);
    EXPECT_EQ(main().getWallViewInSplitModeRectWithRect(given), given) << "gallery outside the pane";
    setSideBySide(true);
    setSomeoneSendsVideo(true);
    receiving(5);
    const ui::Rect pane = split().videoViewSuperView()->bounds();
    helper->toolbarAlwaysShows = false;
    EXPECT_EQ(main().getWallViewInSplitModeRectWithRect(given), ui::Rect(pane.origin.x, 53, pane.size.width, pane.size.height - 106));
    helper->toolbarAlwaysShows = true;
    EXPECT_EQ(main().getWallViewInSplitModeRectWithRect(given), ui::Rect(pane.origin.x, pane.origin.y, pane.size.width, pane.size.height - 53));
}

TEST_F(VMMainUIMgrShareTest, ClosingPutsTheViewsBackBelowTheOthersAndShowsTheShareAlone)
{
    setSideBySide(true);
    setSomeoneSendsVideo(true);
    receiving(5);
    ASSERT_TRUE(main().isShowSharingWithSplitView());

    main().showSharingAndVideoWithNormalView();
    EXPECT_FALSE(main().isShowSharingWithSplitView());
    EXPECT_FALSE(main().isWindowShowingVideo());
    EXPECT_EQ(main().windowContentType(), VMMainUIMgr::Sharing);
    const auto subviews = mainView()->subviews();
    ASSERT_GE(subviews.size(), 3u);
    for (const auto& view : { factory->sharing->view(), factory->active->view(), factory->wall->view() })
        EXPECT_EQ(view->superview(), mainView());
    EXPECT_EQ(subviews[0], factory->wall->view()) << "the last one put back lies lowest";
    EXPECT_EQ(subviews[1], factory->active->view());
    EXPECT_EQ(subviews[2], factory->sharing->view());
    EXPECT_TRUE(has("sharing.startSharingView"));
    EXPECT_TRUE(has("toolbar.switch2Sharing:YES,NO"));
}

TEST_F(VMMainUIMgrShareTest, SwitchingFromTheShareToTheVideoAlwaysEndsInSpeakerView)
{
    for (bool gallery : { false, true }) {
        TearDown();
        SetUp();
        receiving(5);
        if (gallery) {
            main().switchWallViewAction();
            ASSERT_TRUE(main().isWallViewMode());
        }
        journal.clear();
        main().toggleShowVideoWhenSharing();
        EXPECT_TRUE(main().isWindowShowingVideo()) << gallery;
        EXPECT_FALSE(main().isWallViewMode()) << gallery;
        EXPECT_TRUE(has("buttons.showBacktoSharingButton")) << gallery;
    }
}

TEST_F(VMMainUIMgrShareTest, InDualModeTheReconciliationOpensAndClosesNothing)
{
    uiMgr->dualMode = true;
    setSideBySide(true);
    setSomeoneSendsVideo(true);
    receiving(5);
    main().stopSendingShare();
    main().onVideoUserChanged();
    EXPECT_FALSE(main().isShowSharingWithSplitView());

    uiMgr->dualMode = false;
    main().onVideoUserChanged();
    ASSERT_TRUE(main().isShowSharingWithSplitView()) << "one monitor: it opens";
    uiMgr->dualMode = true;
    setSomeoneSendsVideo(false);
    main().stopSendingShare();
    main().onVideoUserChanged();
    EXPECT_TRUE(main().isShowSharingWithSplitView());
}

} // namespace
} // namespace confui::test

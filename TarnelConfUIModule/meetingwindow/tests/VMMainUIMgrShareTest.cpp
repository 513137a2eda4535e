/*
 * Follows the meeting window through received and sent shares: whether it shows the share, the
 * video or both side by side, in speaker or gallery view, in full screen or not at all. The
 * fixture brings two other participants into a ready meeting, and the tests then start shares
 * through the conference or call the main UI manager directly where one step is to be seen alone.
 * What a share does depends on the side-by-side setting, on whether anyone sends video and on the
 * number of monitors, so these are set before the share arrives. The views are read from the main,
 * sharing and split controllers.
 */
#include <gtest/gtest.h>

#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "chat/VPConfChatMgr.h"
#include "confui/test/MeetingWindowsShown.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "meetingwindow/tests/MeetingWindowTestSupport.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sim/SimConfApp.h"
#include "sim/SimVideo.h"
#include "toolbar/VPConfButtonContainer.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace confui::test {
namespace {

// The in-meeting chat is declared, not built: a test that follows the
// user's own share into the chat hands the meeting this one.
struct ShareNoticedChat final : VPConfChatMgr {
    int started { 0 };
    // Counted rather than just noted, so a second notice for the same share would show.
    void sendingShareDidStarted() override { ++started; }
};

constexpr uint32_t kAutoresizeBothWays = 18;
// The two ids follow each other, so subtracting kFirst from an id gives 0 or 1, the index of the
// participant's simulated name.
constexpr uint32_t kFirst = kLocalUserId + 1;
constexpr uint32_t kSecond = kLocalUserId + 2;

// The meeting ready in speaker view on a machine that allows gallery view,
// one monitor, the side-by-side setting off and two others in the meeting,
// without video until a test says otherwise.
class VMMainUIMgrShareTest : public MeetingWindowTest {
protected:
    void SetUp() override
    {
        MeetingWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // A first value of 1 allows gallery view in these tests; the slow machine further down has
        // 0 there. It is set before the meeting gets ready.
        confApp().video().setPerformance(sim::SimVideo::Performance { 1, 0, 0 });
        setSideBySide(false);
    }

    // The meeting gets ready with the two others, sending video or not.
    void readyWithOthers(bool video)
    {
        makeReady();
        for (uint32_t userId : { kFirst, kSecond })
            ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), userId, sim::SimMeetingRoster::participantName(userId - kFirst), video, false));
        // The answer to whether nobody sends video is given separately from the participants' own
        // state, so the two are changed together here and in othersVideo(). If they disagreed, the
        // window would decide on a state the meeting is not in.
        confApp().answers().set(&IQorConfMgrAPI::IsNoOneSendingVideo, video ? 0 : 1);
        advance(1.0);
    }
    // The others stop or start their video.
    void othersVideo(bool video)
    {
        // Changes only the conference's side. A test that wants the window to reconsider at once
        // calls onVideoUserChanged() afterwards.
        for (uint32_t userId : { kFirst, kSecond })
            ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), userId, video));
        confApp().answers().set(&IQorConfMgrAPI::IsNoOneSendingVideo, video ? 0 : 1);
        advance(1.0);
    }
    // The share the meeting window shows; 0 for none.
    uint32_t shownSharer() { return main().sharingViewController()->getShareViewUserId(); }
    ui::ViewRef mainView() { return main().mainViewController()->view(); }
    ui::ViewRef sharingView() { return main().sharingViewController()->view(); }
    ui::ViewRef speakerView() { return main().activeVideoController()->view(); }
    ui::ViewRef galleryView() { return main().wallViewController()->view(); }
    const VMSplitViewOnMainViewController& split() { return *main().sharingVideoSplitViewController(); }
    // The toolbar's "Switch to Sharing Content" button shows.
    static bool backToSharingShows()
    {
        // A button the container does not hold counts as not showing.
        auto button = managers::toolbarController()->buttonContainer()->viewWithTag(VPConfButtonContainer::kBacktoSharingTag);
        return button && !button->isHidden();
    }
};

// Receiving -----------------------------------------------------------------------------------

TEST_F(VMMainUIMgrShareTest, ASecondShareOnlyChangesTheSharerAndAStopFromAnotherUserIsIgnored)
{
    readyWithOthers(false);
    receiveShare(kFirst);
    ASSERT_EQ(main().windowContentType(), VMMainUIMgr::Sharing);
    ASSERT_EQ(shownSharer(), kFirst);
    // The second share is given straight to the manager while the first is still in the view, so
    // the window keeps its content type and only the sharer changes.
    main().startReceivingShareWithUserId(kSecond);
    EXPECT_EQ(shownSharer(), kSecond);
    EXPECT_EQ(main().windowContentType(), VMMainUIMgr::Sharing);

    // The view belongs to the second sharer by now, so a stop for the first does not match and is
    // ignored. The matching stop below returns the window to the speaker video and the sharer to
    // 0.
    main().stopReceivingShareWithUserId(kFirst);
    EXPECT_EQ(shownSharer(), kSecond) << "the first no longer shares in the view";
    EXPECT_TRUE(main().isWindowShowingSharing());

    main().stopReceivingShareWithUserId(kSecond);
    EXPECT_FALSE(main().isWindowShowingSharing());
    EXPECT_TRUE(main().isWindowShowingVideo());
    EXPECT_EQ(shownSharer(), 0u);
    EXPECT_EQ(main().windowContentType(), VMMainUIMgr::ActiveVideo);
}

TEST_F(VMMainUIMgrShareTest, ANewShareShowsAloneOrSideBySideBySettingVideoAndMonitors)
{
    struct Case {
        const char* name;
        bool sideBySide, someoneOnVideo, dual;
        bool split;
    };
    // Side by side needs the setting on, someone on video and a single monitor. Each row after the
    // first takes away one of the three, and that is enough to show the share alone.
    const Case cases[] = {
        { "all hold", true, true, false, true },
        { "setting off", false, true, false, false },
        { "nobody on video", true, false, false, false },
        { "two monitors", true, true, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting, the monitors and the videos all count from before the share, so each case
        // gets a meeting of its own.
        TearDown();
        SetUp();
        setSideBySide(c.sideBySide);
        if (c.dual)
            makeReadyOnTwoScreens();
        readyWithOthers(c.someoneOnVideo);
        receiveShare(kFirst);
        EXPECT_EQ(main().isShowSharingWithSplitView(), c.split);
        EXPECT_EQ(split().view()->isHidden(), !c.split);
        EXPECT_FALSE(main().isWallViewMode()) << "speaker view unless gallery was saved";
        // With two monitors the main window's content is not checked; there only the split view
        // has to stay closed.
        if (!c.dual) {
            EXPECT_EQ(main().isWindowShowingVideo(), c.split);
            EXPECT_TRUE(main().isWindowShowingSharing());
            EXPECT_EQ(shownSharer(), kFirst);
        }
    }
}

TEST_F(VMMainUIMgrShareTest, SideBySideOpensInGalleryOnlyWhenGalleryWasSavedAndIsAllowed)
{
    for (bool fastMachine : { true, false }) {
        SCOPED_TRACE(fastMachine);
        TearDown();
        SetUp();
        setSideBySide(true);
        // The value replaces the one SetUp gave and must be in place before the meeting gets
        // ready.
        if (!fastMachine)
            confApp().video().setPerformance(sim::SimVideo::Performance { 0, 0, 0 });
        readyWithOthers(true);
        // Stands for a gallery the user had open earlier. The share that opens side by side takes
        // it back up and clears it, so it works once.
        main().setIsWallViewModeBeforeExiting(true);
        receiveShare(kFirst);
        ASSERT_TRUE(main().isShowSharingWithSplitView());
        EXPECT_EQ(main().isWallViewMode(), fastMachine) << "gallery not allowed on a slow machine";
        if (fastMachine) {
            EXPECT_FALSE(main().isWallViewModeBeforeExiting()) << "the saved gallery is used up";
        }
    }
}

TEST_F(VMMainUIMgrShareTest, WhenTheLastVideoSenderStopsTheWindowShowingVideoGoesBackToTheShare)
{
    readyWithOthers(true);
    receiveShare(kFirst);
    // The share goes on while the user looks at the video, which is why the button back to it
    // shows.
    main().toggleShowVideoWhenSharing();
    ASSERT_TRUE(main().isWindowShowingVideo());
    ASSERT_TRUE(backToSharingShows());

    othersVideo(false);
    // With nobody on video there is nothing left to show beside the share, so this call returns
    // the window to it and takes the button away.
    main().onVideoUserChanged();
    EXPECT_FALSE(main().isWindowShowingVideo());
    EXPECT_EQ(main().windowContentType(), VMMainUIMgr::Sharing);
    EXPECT_FALSE(sharingView()->isHiddenOrHasHiddenAncestor()) << "the share shows again";
    EXPECT_FALSE(backToSharingShows());

    // The other way round: the window is switched to the video, the others start sending again,
    // and the same call now leaves it there.
    main().toggleShowVideoWhenSharing();
    othersVideo(true);
    main().onVideoUserChanged();
    EXPECT_TRUE(main().isWindowShowingVideo()) << "someone still sends video";
}

TEST_F(VMMainUIMgrShareTest, AShareArrivingWhileTheUserSendsWithoutOwnWindowsIsStoppedAndTheWindowStaysAway)
{
    readyWithOthers(false);
    sendScreenShare();
    ASSERT_FALSE(main().isWindowVisible());
    receiveShare(kFirst);
    // Asked once more directly, so the refusal is seen in the manager itself as well as on the way
    // through the conference.
    main().startReceivingShareWithUserId(kFirst);
    EXPECT_NE(shownSharer(), kFirst);
    EXPECT_FALSE(main().isWindowShowingSharing());
    EXPECT_FALSE(main().isWindowVisible());
}

// Sending -------------------------------------------------------------------------------------

TEST_F(VMMainUIMgrShareTest, SendingWithoutOwnWindowsHidesTheWindowAndSavesTheGallery)
{
    auto chat = std::make_shared<ShareNoticedChat>();
    // The chat is swapped in before the meeting gets ready, so the meeting finds this one when the
    // share starts.
    UIMgrStandIn::takeOver()->swap(&VPConfUIMgr::chatMgr, std::shared_ptr<VPConfChatMgr>(chat));
    readyWithOthers(true);
    window()->makeKeyAndOrderFront();
    // The gallery is entered so that there is something to save: sending leaves gallery mode but
    // keeps it in isWallViewModeBeforeExiting().
    enterGallery();

    sendScreenShare();
    EXPECT_FALSE(main().isWindowShowingVideo());
    EXPECT_FALSE(main().isWallViewMode());
    EXPECT_TRUE(main().isWallViewModeBeforeExiting());
    // A speaker view that was never made is as good as a hidden one here, since either way no
    // speaker video shows.
    auto speakerFrame = speakerFrameView(*main().activeVideoController());
    EXPECT_TRUE(!speakerFrame || speakerFrame->isHidden()) << "the speaker video stopped";
    EXPECT_FALSE(main().isWindowVisible());
    EXPECT_EQ(chat->started, 1) << "through the side panel";
}

TEST_F(VMMainUIMgrShareTest, SendingWithOwnWindowsAllowedOnlyLeavesMinimalVideo)
{
    // Both the conference's permission and the user's setting are needed, and both are given
    // before the share starts.
    confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, true);
    helper().setSettingBoolValueForKey("VelaEnableShareVelaWindows", true);
    readyWithOthers(true);
    window()->makeKeyAndOrderFront();
    // Minimal video is the one thing this kind of share changes; the window and its video stay
    // where they were.
    main().toggleMinimalVideo();
    ASSERT_TRUE(main().isMinimalVideoMode());

    sendScreenShare();
    ASSERT_TRUE(managers::shareMgr()->isEnableShareVelaWindows());
    EXPECT_FALSE(main().isMinimalVideoMode());
    EXPECT_TRUE(main().isWindowShowingVideo());
    EXPECT_TRUE(main().isWindowVisible());
}

TEST_F(VMMainUIMgrShareTest, AfterAnyShareFullScreenFollowsTheUsersChoice)
{
    struct Case {
        bool fromSending, userWantsFullScreen, fullScreen;
        // Whether the full-screen state is expected to change. The result is compared with toggles
        // != fullScreen: the first row starts outside, toggles and ends in full screen, the third
        // starts in full screen, toggles and ends outside. In each row the end matches what the
        // user wants.
        bool toggles;
    };
    const Case cases[] = {
        { true, true, false, true },
        { false, true, false, true },
        { false, false, true, true },
        { false, false, false, false },
    };
    readyWithOthers(false);
    window()->makeKeyAndOrderFront();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromSending << c.userWantsFullScreen << c.fullScreen);
        // The cases share one meeting, so the window is first brought to the state the row starts
        // from.
        if (c.fullScreen != main().isFullScreen())
            c.fullScreen ? enterFullScreen() : exitFullScreen();
        // The user's own share had hidden the window; ordering it out gives the manager the same
        // starting point, from which it has to show the window again.
        if (c.fromSending)
            window()->orderOut();
        managers::userMeetingPreferences()->setMeetingMainWindowFullscreenStatusByUser(c.userWantsFullScreen);
        // Called without a share running, since only the step after a share is under test.
        main().onSharingStopped(c.fromSending);
        advance(1.0);
        EXPECT_EQ(main().isFullScreen(), c.toggles != c.fullScreen);
        EXPECT_TRUE(main().isWindowVisible()) << "shown again after the user's own share";
    }
    if (main().isFullScreen())
        exitFullScreen();
    // The user's choice is full screen again, which brought the window there in the first row;
    // minimal video is what prevents it now.
    main().toggleMinimalVideo();
    managers::userMeetingPreferences()->setMeetingMainWindowFullscreenStatusByUser(true);
    main().onSharingStopped(true);
    advance(1.0);
    EXPECT_FALSE(main().isFullScreen()) << "nothing in minimal video";
}

// The split view --------------------------------------------------------------------------------

TEST_F(VMMainUIMgrShareTest, SideBySideOpeningPutsTheShareLeftAndTheVideosRightFollowingThePane)
{
    setSideBySide(true);
    readyWithOthers(true);
    receiveShare(kFirst);
    ASSERT_TRUE(main().isShowSharingWithSplitView());
    // The views are moved into the split view's panes, not copied, so their parent tells where
    // they are shown.
    EXPECT_EQ(sharingView()->superview(), split().sharingViewSuperView());
    const ui::Rect pane = split().videoViewSuperView()->bounds();
    for (const auto& view : { speakerView(), galleryView() }) {
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->superview(), split().videoViewSuperView());
        // The part shared with the pane equals the view's own frame only if no edge sticks out of
        // the pane.
        EXPECT_EQ(ui::rectIntersection(pane, view->frame()), view->frame()) << "within the pane";
        EXPECT_EQ(view->autoresizingMask(), kAutoresizeBothWays);
    }
    // The rectangle passed in does not matter while the gallery is in the pane, so an empty one is
    // enough.
    EXPECT_EQ(galleryView()->frame(), main().getWallViewInSplitModeRectWithRect(ui::Rect())) << "the gallery's place in the pane";
}

TEST_F(VMMainUIMgrShareTest, SideBySideGalleryRectangleLeavesRoomForTheToolbarUnlessControlsAlwaysShow)
{
    setSideBySide(true);
    readyWithOthers(true);
    // An arbitrary rectangle that is easy to recognise: it comes back unchanged before the split
    // view opens and is ignored afterwards.
    const ui::Rect given(1, 2, 300, 200);
    EXPECT_EQ(main().getWallViewInSplitModeRectWithRect(given), given) << "gallery outside the pane";
    receiveShare(kFirst);
    const ui::Rect pane = split().videoViewSuperView()->bounds();
    // The gallery starts at 53 and loses 2 x 53 = 106 in height, so 53 stay free at both ends: a
    // pane 600 high leaves 494. With the controls always shown it starts at the pane's origin and
    // loses 53 once, which leaves 547.
    EXPECT_EQ(main().getWallViewInSplitModeRectWithRect(given), ui::Rect(pane.origin.x, 53, pane.size.width, pane.size.height - 106));
    turnOnSetting(kControlsAlwaysShownKey);
    EXPECT_EQ(main().getWallViewInSplitModeRectWithRect(given), ui::Rect(pane.origin.x, pane.origin.y, pane.size.width, pane.size.height - 53));
}

TEST_F(VMMainUIMgrShareTest, SideBySideClosingPutsTheViewsBackBelowTheOthersAndShowsTheShareAlone)
{
    setSideBySide(true);
    readyWithOthers(true);
    receiveShare(kFirst);
    ASSERT_TRUE(main().isShowSharingWithSplitView());

    main().showSharingAndVideoWithNormalView();
    EXPECT_FALSE(main().isShowSharingWithSplitView());
    EXPECT_FALSE(main().isWindowShowingVideo());
    EXPECT_EQ(main().windowContentType(), VMMainUIMgr::Sharing);
    // The list runs from the lowest view to the highest. The share is put back first, then the
    // speaker, then the gallery, each below what is already there, so they appear in reverse
    // order.
    const auto subviews = mainView()->subviews();
    ASSERT_GE(subviews.size(), 3u);
    for (const auto& view : { sharingView(), speakerView(), galleryView() })
        EXPECT_EQ(view->superview(), mainView());
    EXPECT_EQ(subviews[0], galleryView()) << "the last one put back lies lowest";
    EXPECT_EQ(subviews[1], speakerView());
    EXPECT_EQ(subviews[2], sharingView());
    // Closing the split view does not end the share: the same sharer is still shown, now alone.
    EXPECT_EQ(shownSharer(), kFirst);
    EXPECT_FALSE(sharingView()->isHiddenOrHasHiddenAncestor());
}

TEST_F(VMMainUIMgrShareTest, SwitchingFromTheShareToTheVideoAlwaysEndsInSpeakerView)
{
    for (bool gallery : { false, true }) {
        SCOPED_TRACE(gallery);
        TearDown();
        SetUp();
        readyWithOthers(true);
        receiveShare(kFirst);
        // In the second round the gallery is chosen while the share shows; the switch to the video
        // must drop it, so both rounds end in the same view.
        if (gallery) {
            main().switchWallViewAction();
            ASSERT_TRUE(main().isWallViewMode());
        }
        main().toggleShowVideoWhenSharing();
        EXPECT_TRUE(main().isWindowShowingVideo());
        EXPECT_FALSE(main().isWallViewMode());
        EXPECT_TRUE(backToSharingShows());
    }
}

TEST_F(VMMainUIMgrShareTest, SideBySideOnTwoScreensTheReconciliationOpensNothing)
{
    setSideBySide(true);
    makeReadyOnTwoScreens();
    // The setting is on and others send video, so the second screen is the only thing that speaks
    // against side by side.
    readyWithOthers(true);
    receiveShare(kFirst);
    // Both calls make the manager look again at what the window should show, and neither may open
    // the split view.
    main().stopSendingShare();
    main().onVideoUserChanged();
    EXPECT_FALSE(main().isShowSharingWithSplitView());
}

} // namespace
} // namespace confui::test

#include <gtest/gtest.h>

#include "AuxWindowStandIns.h"
#include "confui/test/MeetingWindowsShown.h"
#include "confui/test/ModuleLoader.h"
#include "core/MeetingManagers.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/WindowConstants.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace confui::test {
namespace {

using VMAuxUIMgrTest = AuxWindowTest;

// Placement --------------------------------------------------------------------------------------

TEST_F(VMAuxUIMgrTest, TheWindowOpensCentredOnAScreenOtherThanTheMeetingWindows)
{
    struct Case {
        const char* name;
        ui::Rect meetingWindow;
        bool oneScreen;
        ui::Point contentOrigin;
    };
    const Case cases[] = {
        { "meeting window on the second screen", ui::Rect(1500, 100, 700, 500), false, ui::Point { 280, 202.5 } },
        { "meeting window on the first screen", ui::Rect(100, 100, 700, 500), false, ui::Point { 1640, 152.5 } },
        { "meeting window on no screen", ui::Rect(-5000, -5000, 700, 500), false, ui::Point { 1640, 152.5 } },
        { "one screen: the main screen", ui::Rect(100, 100, 700, 500), true, ui::Point { 280, 202.5 } },
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.oneScreen)
            ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 23 } });
        main().confWindow()->setFrame(c.meetingWindow, false);
        makeAux();
        EXPECT_EQ(auxContentRect(), ui::Rect(c.contentOrigin.x, c.contentOrigin.y, 880, 495)) << c.name;
        EXPECT_FALSE(auxWindow()->isVisible()) << c.name;
    }
}

// Three screens (the third to the left of the first), the meeting window on
// the first, the second window built and a share being sent.
class AuxScreenPositionTest : public MeetingTest, public MainWindowScene, protected AuxWindowBench {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        setUpAux(*uiMgr, journal, main());
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 23 },
                                 ui::ScreenDescription { ui::Rect(1440, 0, 1280, 800) },
                                 ui::ScreenDescription { ui::Rect(-1024, 0, 1024, 768) } });
        main().confWindow()->setFrame(ui::Rect(100, 100, 700, 500), false);
        makeAux();
        helper->sending = true;
    }
    void TearDown() override
    {
        tearDownAux();
        MeetingTest::TearDown();
    }
};

TEST_F(AuxScreenPositionTest, OnTheSharedScreenTheWindowMovesToTheFirstOtherScreenKeepingItsSize)
{
    uiMgr->share->sharedScreen = screen(1);
    const ui::Size size = auxWindow()->frame().size;
    aux->try2UpdateAuxWindowScreenPosition();
    EXPECT_EQ(auxWindow()->frame(), ui::Rect((1440 - size.width) / 2, (900 - size.height) / 2, size.width, size.height));
    EXPECT_EQ(auxWindow()->screen(), screen(0));
}

TEST_F(AuxScreenPositionTest, AWindowLargerThanTheTargetIsShrunkToItInBothDirections)
{
    auxWindow()->setFrame(ui::Rect(10, 10, 1400, 880), false);
    uiMgr->share->sharedScreen = screen(0);
    aux->try2UpdateAuxWindowScreenPosition();
    EXPECT_EQ(auxWindow()->frame(), ui::Rect(1440, 0, 1280, 800));
}

TEST_F(AuxScreenPositionTest, TheWindowStaysInFullScreenOffTheSharedScreenOrWithOwnWindowsShared)
{
    const ui::Rect before = auxWindow()->frame();
    uiMgr->share->sharedScreen = screen(2);
    aux->try2UpdateAuxWindowScreenPosition();
    EXPECT_EQ(auxWindow()->frame(), before) << "not on the shared screen";

    uiMgr->share->sharedScreen = screen(1);
    aux->setIsFullScreen(true);
    aux->try2UpdateAuxWindowScreenPosition();
    EXPECT_EQ(auxWindow()->frame(), before) << "full screen";

    aux->setIsFullScreen(false);
    uiMgr->dualMode = false;
    aux->try2UpdateAuxWindowScreenPosition();
    EXPECT_EQ(auxWindow()->frame(), before) << "not the dual style";
}

// The window's buttons and keys ------------------------------------------------------------------

// The second window's scene with the module's own alert manager and loader.
class AuxWindowClosingTest : public AuxWindowTest {
protected:
    AuxWindowClosingTest() { moduleAlertsAndLoader = true; }
};

TEST_F(AuxWindowClosingTest, ClosingAsksToLeaveAndKeepsTheWindow)
{
    makeAux().showAuxWindow(true);
    auxWindow()->performClose();
    EXPECT_TRUE(auxWindow()->isVisible());
    EXPECT_TRUE(leaveConfirmShowing()) << "the loader asks";
    closeLeaveConfirm();

    uiMgr->breakout = makeRecorder<InBreakoutRoom>(journal, "breakout");
    auxWindow()->performClose();
    EXPECT_TRUE(auxWindow()->isVisible());
    EXPECT_TRUE(uiMgr->moduleAlerts->leaveBOShowing()) << "in a breakout room the alert manager asks";
    EXPECT_FALSE(leaveConfirmShowing()) << "and the loader does not";
    uiMgr->moduleAlerts->leaveBO->window()->orderOut();
    uiMgr->breakout = nullptr;

    auxWindow()->performClose();
    ASSERT_TRUE(leaveThroughTheConfirmation());
    auxWindow()->performClose();
    EXPECT_FALSE(auxWindow()->isVisible()) << "once the meeting is left the window closes";
}

TEST_F(VMAuxUIMgrTest, MinimiseEntersMinimalVideoWhileTheMeetingWindowIsHiddenElseMinimises)
{
    struct Case {
        const char* name;
        bool waitingRoom, meetingWindowShown;
        bool minimises;
    };
    const Case cases[] = {
        { "meeting window hidden", false, false, false },
        { "waiting room", true, false, true },
        { "meeting window shown", false, true, true },
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        makeAux().showAuxWindow(true);
        uiMgr->inSilentMode = c.waitingRoom;
        if (c.meetingWindowShown)
            main().confWindow()->orderFront();
        auxWindow()->standardWindowButton(ui::WindowButton::Miniaturize)->performClick();
        EXPECT_EQ(auxWindow()->isMiniaturized(), c.minimises) << c.name;
        EXPECT_EQ(main().isMinimalVideoMode(), !c.minimises) << c.name;
    }
}

TEST_F(VMAuxUIMgrTest, EscapeLeavesFullScreenAndRecordsAManualExit)
{
    makeAux().showAuxWindow(true);
    auto bridge = std::make_shared<AuxBridgeTarget>();
    VMUIInterfaceBridge::sharedBridge()->setVmPTData(bridge);
    aux->toggleFullScreen();
    runLoop().runPending();
    ASSERT_TRUE(aux->isFullScreen());
    EXPECT_EQ(bridge->events, (std::vector<std::pair<int32_t, int32_t>> { { 9, 10 } }));

    auxWindow()->cancelOperation();
    runLoop().runPending();
    EXPECT_FALSE(aux->isFullScreen());
    EXPECT_FALSE(auxWindow()->isFullScreen());
    EXPECT_TRUE(has("share.setIsManualExitFullscreen:YES"));
    EXPECT_EQ(bridge->events.back(), std::make_pair(9, 11));

    journal.clear();
    auxWindow()->cancelOperation();
    EXPECT_EQ(journal, (Journal { "share.setIsManualExitFullscreen:YES" })) << "outside full screen only the record";
}

TEST_F(VMAuxUIMgrTest, LeavingFullScreenWhileTheMeetingWindowStaysInItTellsThePreMeetingModuleNothing)
{
    makeAux().showAuxWindow(true);
    aux->toggleFullScreen();
    runLoop().runPending();
    auto bridge = std::make_shared<AuxBridgeTarget>();
    VMUIInterfaceBridge::sharedBridge()->setVmPTData(bridge);
    main().setIsFullScreen(true);
    aux->exitFullScreen();
    runLoop().runPending();
    EXPECT_FALSE(aux->isFullScreen());
    EXPECT_TRUE(bridge->events.empty());
}

TEST_F(VMAuxUIMgrTest, WithoutSeparateSpacesTheToggleMaximisesAndTheWindowCanJoinTheMeetingWindowsSpace)
{
    ui::Screen::setScreensHaveSeparateSpaces(false);
    makeAux().showAuxWindow(true);
    using namespace ui::WindowCollectionBehavior;
    EXPECT_FALSE(aux->enableEnterFullScreen());
    EXPECT_EQ(auxWindow()->collectionBehavior(), FullScreenAuxiliary | MoveToActiveSpace);

    aux->toggleFullScreen();
    runLoop().runPending();
    EXPECT_TRUE(auxWindow()->isZoomed());
    EXPECT_EQ(auxWindow()->frame(), auxWindow()->screen()->visibleFrame());
    EXPECT_FALSE(aux->isFullScreen());
    EXPECT_FALSE(auxWindow()->isFullScreen());
    aux->toggleFullScreen();
    EXPECT_FALSE(auxWindow()->isZoomed());

    uiMgr->confReady = false;
    aux->toggleFullScreen();
    EXPECT_FALSE(auxWindow()->isZoomed()) << "nothing before the meeting is ready";
}

TEST_F(VMAuxUIMgrTest, WithoutSeparateSpacesTheWindowComesBackOverTheMeetingWindowsFullScreen)
{
    ui::Screen::setScreensHaveSeparateSpaces(false);
    makeAux().showAuxWindow(true);
    auto meetingWindow = main().confWindow();
    meetingWindow->orderFront();
    ASSERT_EQ(ui::Application::sharedApplication()->orderedWindows().front(), meetingWindow);
    meetingWindow->toggleFullScreen();
    runLoop().runPending();
    ASSERT_TRUE(meetingWindow->isFullScreen());
    EXPECT_EQ(ui::Application::sharedApplication()->orderedWindows().front(), auxWindow());

    aux->cleanup();
    ui::Screen::setScreensHaveSeparateSpaces(true);
    makeAux().showAuxWindow(true);
    meetingWindow->toggleFullScreen();
    runLoop().runPending();
    meetingWindow->orderFront();
    meetingWindow->toggleFullScreen();
    runLoop().runPending();
    EXPECT_EQ(ui::Application::sharedApplication()->orderedWindows().front(), meetingWindow) << "a space of its own: not watched";
}

TEST_F(VMAuxUIMgrTest, ResizingStopsAtTheMinimumSizeInEachDimensionByItself)
{
    makeAux().showAuxWindow(true);
    const ui::Size minimum = managers::layoutMgr()->getAuxWindowMinSize(auxWindow());
    ASSERT_GT(minimum.width, 100);
    auxWindow()->resizeByUser(ui::Size(50, 700));
    EXPECT_EQ(auxWindow()->frame().size, ui::Size(minimum.width, 700));
    auxWindow()->resizeByUser(ui::Size(1000, 20));
    EXPECT_EQ(auxWindow()->frame().size, ui::Size(1000, minimum.height));
}

// Videos while the local user sends a share ----------------------------------------------------------

TEST_F(VMAuxUIMgrTest, SendingShowsTheSpeakerAloneAndTheGalleryWithOthersUnlessTheUserChoseTheSpeaker)
{
    struct Case {
        const char* name;
        int32_t othersOnVideo;
        bool userChoseSpeaker;
        bool gallery, speaker;
    };
    const Case cases[] = {
        { "nobody else on video", 0, false, false, true },
        { "others on video", 2, false, true, false },
        { "others on video, speaker chosen", 2, true, false, true },
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        makeAux();
        helper->sending = true;
        helper->otherVideoSenders = c.othersOnVideo;
        aux->updateVideosUI4SendingSharing();
        if (c.userChoseSpeaker) {
            aux->switchWallViewMode();
            EXPECT_TRUE(aux->isPreferedActiveView()) << c.name;
            aux->updateVideosUI4SendingSharing();
        }
        EXPECT_EQ(aux->isInWallVideo4SendingSharing(), c.gallery) << c.name;
        EXPECT_EQ(aux->isShowingActiveVideoWhenSendingSharing(), c.speaker) << c.name;
    }
}

TEST_F(VMAuxUIMgrTest, AParticipantStartingVideoSwitchesToTheGalleryAndTheUsersSwitchRecordsTheChoice)
{
    makeAux();
    helper->sending = true;
    aux->updateVideosUI4SendingSharing();
    ASSERT_TRUE(aux->isShowingActiveVideoWhenSendingSharing());
    ui::ViewRef speaker = speakerFrameView(*aux->activeVideoController());
    ui::ViewRef gallery = galleryView(*aux->wallViewController());
    ASSERT_TRUE(speaker && gallery) << "the second window's speaker and gallery views";
    speaker->setHidden(false); // the speaker shows
    ASSERT_TRUE(isGalleryStopped(*aux->wallViewController()));
    helper->otherVideoSenders = 1;
    aux->onConfUserUpdated();
    EXPECT_TRUE(aux->isInWallVideo4SendingSharing());
    EXPECT_TRUE(speaker->isHidden()) << "the speaker stops";
    EXPECT_FALSE(isGalleryStopped(*aux->wallViewController())) << "the gallery starts";
    EXPECT_FALSE(gallery->isHidden());
    aux->switchWallViewMode();
    EXPECT_TRUE(aux->isPreferedActiveView());
    aux->switchWallViewMode();
    EXPECT_FALSE(aux->isPreferedActiveView());
    EXPECT_TRUE(aux->isInWallVideo4SendingSharing());

    uiMgr->share->shareVelaWindows = true;
    aux->switchWallViewMode();
    EXPECT_TRUE(aux->isInWallVideo4SendingSharing()) << "own windows shared: not eligible";
}

TEST_F(VMAuxUIMgrTest, ADirectShareClientNeverShowsOrHidesTheWindow)
{
    makeAux();
    helper->directShare = true;
    aux->showAuxWindow(true);
    EXPECT_FALSE(auxWindow()->isVisible());
    helper->directShare = false;
    aux->showAuxWindow(true);
    helper->directShare = true;
    aux->showAuxWindow(false);
    EXPECT_TRUE(auxWindow()->isVisible());
}

TEST_F(VMAuxUIMgrTest, HidingTheVideoInFullScreenWhileAShareShowsHidesTheStatusBar)
{
    makeAux().showAuxWindow(true);
    aux->switchWindowVideo2Sharing(true);
    ASSERT_FALSE(aux->isWindowShowVideo());
    aux->setIsFullScreen(true);
    journal.clear();
    aux->showNormalVideo(false);
    EXPECT_FALSE(auxWindow()->isVisible());
    EXPECT_TRUE(has("share.hideFitBar"));

    aux->showNormalVideo(true);
    aux->switchWindowVideo2Sharing(false);
    journal.clear();
    aux->showNormalVideo(false);
    EXPECT_FALSE(has("share.hideFitBar")) << "the window shows video";
}

TEST_F(VMAuxUIMgrTest, AStopFromAnotherUserLeavesTheWindowOnTheShare)
{
    makeAux();
    aux->startReceivingShareWithUserId(5);
    ASSERT_FALSE(aux->isWindowShowVideo());
    aux->stopReceivingShareWithUserId(6);
    EXPECT_FALSE(aux->isWindowShowVideo());
    EXPECT_EQ(aux->viewSharingController()->getShareViewUserId(), 5u);
    aux->stopReceivingShareWithUserId(5);
    EXPECT_TRUE(aux->isWindowShowVideo());
    EXPECT_EQ(aux->viewSharingController()->getShareViewUserId(), 0u);
}

} // namespace
} // namespace confui::test

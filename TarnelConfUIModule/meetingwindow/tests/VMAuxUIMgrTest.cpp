/*
 * Drives the second window's manager over the simulated conference and reads back the window's
 * frame, visibility, mode and videos. The fixture supplies the manager as aux, its window as
 * auxWindow(), and buildAgain(), which builds the window anew under the screens and space settings
 * in force at that moment, so a test changes those first and builds afterwards. Shares and videos
 * come in through the conference or through the manager's own calls, and pending run loop work is
 * run before a full-screen state is read. Table tests whose cases would leave a mode behind take
 * the meeting down and set it up again for the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AuxWindowTestSupport.h"
#include "confui/test/BreakoutRooms.h"
#include "business/IQorConfContext.h"
#include "confui/test/MeetingWindowsShown.h"
#include "confui/test/ModuleLoader.h"
#include "confui/test/ShownAlerts.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/WindowConstants.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace confui::test {
namespace {

using VMAuxUIMgrTest = SecondWindowTest;

// Placement --------------------------------------------------------------------------------------

TEST_F(VMAuxUIMgrTest, TheWindowOpensCentredOnAScreenOtherThanTheMeetingWindows)
{
    // The origin is that of the content area, not of the frame with its title bar.
    struct Case {
        const char* name;
        ui::Rect meetingWindow;
        bool oneScreen;
        ui::Point contentOrigin;
    };
    // The content is 880 x 495 and is centred in the whole screen, menu bar included. On the first
    // screen that gives x = (1440 - 880) / 2 = 280 and y = (900 - 495) / 2 = 202.5; on the second
    // x = 1440 + (1280 - 880) / 2 = 1640 and y = (800 - 495) / 2 = 152.5. A meeting window that
    // lies on no screen counts as if it were on the first.
    const Case cases[] = {
        { "meeting window on the second screen", ui::Rect(1500, 100, 700, 500), false, ui::Point { 280, 202.5 } },
        { "meeting window on the first screen", ui::Rect(100, 100, 700, 500), false, ui::Point { 1640, 152.5 } },
        { "meeting window on no screen", ui::Rect(-5000, -5000, 700, 500), false, ui::Point { 1640, 152.5 } },
        { "one screen: the main screen", ui::Rect(100, 100, 700, 500), true, ui::Point { 280, 202.5 } },
    };
    for (const Case& c : cases) {
        if (c.oneScreen)
            ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 23 } });
        else
            ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 23 },
                                     ui::ScreenDescription { ui::Rect(1440, 0, 1280, 800) } });
        // The meeting window has to be in place before the build, because the build is what picks
        // the screen.
        main().confWindow()->setFrame(c.meetingWindow, false);
        buildAgain();
        EXPECT_EQ(auxContentRect(), ui::Rect(c.contentOrigin.x, c.contentOrigin.y, 880, 495)) << c.name;
        EXPECT_FALSE(auxWindow()->isVisible()) << c.name << ": built, not shown yet";
    }
}

// Three screens (the third to the left of the first), the meeting window on
// the first, the second window built again there; the test shares a screen.
class AuxScreenPositionTest : public SecondWindowTest {
protected:
    void SetUp() override
    {
        SecondWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // The first two screens are those of the placement test; the third has a negative origin
        // and is the last in the list, so "the first other screen" has one clear answer in each
        // test.
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 23 },
                                 ui::ScreenDescription { ui::Rect(1440, 0, 1280, 800) },
                                 ui::ScreenDescription { ui::Rect(-1024, 0, 1024, 768) } });
        main().confWindow()->setFrame(ui::Rect(100, 100, 700, 500), false);
        buildAgain();
    }
};

TEST_F(AuxScreenPositionTest, OnTheSharedScreenTheWindowMovesToTheFirstOtherScreenKeepingItsSize)
{
    // With the meeting window on screen 0 the second window was built on screen 1, so sharing
    // screen 1 puts it in the way.
    shareScreen(1);
    // The size is read before the move and includes the title bar; the expected origin is worked
    // out from it, centred in the full 1440 x 900 of screen 0.
    const ui::Size size = auxWindow()->frame().size;
    aux->try2UpdateAuxWindowScreenPosition();
    EXPECT_EQ(auxWindow()->frame(), ui::Rect((1440 - size.width) / 2, (900 - size.height) / 2, size.width, size.height));
    EXPECT_EQ(auxWindow()->screen(), screen(0));
}

TEST_F(AuxScreenPositionTest, AWindowLargerThanTheTargetIsShrunkToItInBothDirections)
{
    // This puts the window on screen 0, larger than screen 1 both ways: 1400 against 1280 and 880
    // against 800. Cut down to 1280 x 800 it fills the target, so the centring offsets are zero
    // and the origin is the screen's own, 1440, 0.
    auxWindow()->setFrame(ui::Rect(10, 10, 1400, 880), false);
    shareScreen(0);
    aux->try2UpdateAuxWindowScreenPosition();
    EXPECT_EQ(auxWindow()->frame(), ui::Rect(1440, 0, 1280, 800));
}

TEST_F(AuxScreenPositionTest, TheWindowStaysInFullScreenOffTheSharedScreenOrWithOwnWindowsShared)
{
    const ui::Rect before = auxWindow()->frame();
    // The window is on screen 1, so a share of screen 2 gives it no reason to move.
    shareScreen(2);
    aux->try2UpdateAuxWindowScreenPosition();
    EXPECT_EQ(auxWindow()->frame(), before) << "not on the shared screen";

    shareScreen(1);
    // Screen 1 is shared now, which alone would move the window as in the first test; only the
    // full-screen state holds it back.
    aux->setIsFullScreen(true);
    aux->try2UpdateAuxWindowScreenPosition();
    EXPECT_EQ(auxWindow()->frame(), before) << "full screen";
    aux->setIsFullScreen(false);
}

// The window's buttons and keys ------------------------------------------------------------------

// The meeting's UI made again on a UI manager that hands out the module's
// alert manager with its leave-breakout window at hand; ready on two screens.
class AuxWindowClosingTest : public SecondWindowTest {
protected:
    // Calls the SetUp of LiveMeetingTest and passes over that of SecondWindowTest, so that the
    // alert manager is swapped in before the meeting gets ready. What the skipped step would have
    // provided is done here by hand: getting ready on two screens and fetching aux.
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        ui = UIMgrStandIn::takeOver();
        ui->swap(&VPConfUIMgr::alertManager, std::shared_ptr<VPAlertManager>(alerts));
        makeReadyOnTwoScreens();
        if (HasFatalFailure())
            return;
        aux = managers::auxUIMgr();
    }
    void TearDown() override
    {
        // The alerts are cleaned up while the meeting still stands, and the UI manager is let go
        // only after the meeting has been taken down.
        alerts->cleanUp();
        SecondWindowTest::TearDown();
        ui = nullptr;
    }

    // The same object the meeting gets as its alert manager, so a test can ask it directly whether
    // the leave-breakout window shows. It exists before SetUp runs, which hands it over.
    std::shared_ptr<AlertsWithLeaveBOWindow> alerts = std::make_shared<AlertsWithLeaveBOWindow>();
    std::shared_ptr<UIMgrStandIn> ui;
    // The conference's breakout rooms, which the meeting's breakout manager follows.
    BreakoutRooms breakout() { return BreakoutRooms(layer()); }
};

TEST_F(AuxWindowClosingTest, ClosingAsksToLeaveAndKeepsTheWindow)
{
    // Closing is tried in three states: in the main meeting, inside a breakout room, and after the
    // meeting has been left. Only the last one lets the window go.
    aux->showAuxWindow(true);
    auxWindow()->performClose();
    EXPECT_TRUE(auxWindow()->isVisible());
    EXPECT_TRUE(leaveConfirmShowing()) << "the loader asks";
    closeLeaveConfirm();

    breakout().setInside(true);
    auxWindow()->performClose();
    EXPECT_TRUE(auxWindow()->isVisible());
    EXPECT_TRUE(alerts->leaveBOShowing()) << "in a breakout room the alert manager asks";
    EXPECT_FALSE(leaveConfirmShowing()) << "and the loader does not";
    // The breakout window is put away and the room left, so that the next close goes to the
    // loader's question again.
    alerts->leaveBO->window()->orderOut();
    breakout().setInside(false);

    // This close brings up the question that the next line answers with leaving; the close after
    // it then finds no meeting to ask about.
    auxWindow()->performClose();
    ASSERT_TRUE(leaveThroughLeaveConfirm());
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
    // Minimal video replaces minimising only in the first row, where the meeting window is hidden
    // and the user is not waiting. In the waiting room the hidden meeting window makes no
    // difference.
    const Case cases[] = {
        { "meeting window hidden", false, false, false },
        { "waiting room", true, false, true },
        { "meeting window shown", false, true, true },
    };
    for (const Case& c : cases) {
        // Starts each case on a new meeting, since a minimised window or minimal video would carry
        // over. Taking down first and setting up second keeps the calls paired with those the test
        // framework makes before and after the body.
        TearDown();
        SetUp();
        aux->showAuxWindow(true);
        // Silent mode is how the conference reports the waiting room here.
        confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, c.waitingRoom);
        if (c.meetingWindowShown)
            main().confWindow()->orderFront();
        else
            main().confWindow()->orderOut();
        auxWindow()->standardWindowButton(ui::WindowButton::Miniaturize)->performClick();
        EXPECT_EQ(auxWindow()->isMiniaturized(), c.minimises) << c.name;
        EXPECT_EQ(main().isMinimalVideoMode(), !c.minimises) << c.name;
    }
}

TEST_F(VMAuxUIMgrTest, EscapeLeavesFullScreenAndRecordsAManualExit)
{
    aux->showAuxWindow(true);
    auto share = managers::shareMgr();
    // The bridge is put in place before full screen is entered, so it records the entry as well:
    // the pair 9, 10 on entering and 9, 11 on leaving.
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
    EXPECT_TRUE(share->isManualExitFullscreen());
    EXPECT_EQ(bridge->events.back(), std::make_pair(9, 11));

    // The record is cleared first, so that finding it set again can only come from the second
    // Escape. That one finds no full screen to leave, and the number of events stays as it was.
    share->setIsManualExitFullscreen(false);
    const size_t events = bridge->events.size();
    auxWindow()->cancelOperation();
    runLoop().runPending();
    EXPECT_TRUE(share->isManualExitFullscreen()) << "outside full screen only the record";
    EXPECT_EQ(bridge->events.size(), events);
    EXPECT_FALSE(auxWindow()->isFullScreen());
}

TEST_F(VMAuxUIMgrTest, LeavingFullScreenWhileTheMeetingWindowStaysInItTellsThePreMeetingModuleNothing)
{
    aux->showAuxWindow(true);
    aux->toggleFullScreen();
    runLoop().runPending();
    // Installed after the window has entered full screen, so the entry is not in its list and
    // anything found there came from leaving.
    auto bridge = std::make_shared<AuxBridgeTarget>();
    VMUIInterfaceBridge::sharedBridge()->setVmPTData(bridge);
    // Only the manager's state is set; it is what keeps the exit below from being reported to the
    // bridge.
    main().setIsFullScreen(true);
    aux->exitFullScreen();
    runLoop().runPending();
    EXPECT_FALSE(aux->isFullScreen());
    EXPECT_TRUE(bridge->events.empty());
}

TEST_F(VMAuxUIMgrTest, WithoutSeparateSpacesTheToggleMaximisesAndTheWindowCanJoinTheMeetingWindowsSpace)
{
    // The window's collection behaviour belongs to the window as built, so the setting is changed
    // before the build.
    ui::Screen::setScreensHaveSeparateSpaces(false);
    buildAgain().showAuxWindow(true);
    using namespace ui::WindowCollectionBehavior;
    EXPECT_FALSE(aux->enableEnterFullScreen());
    EXPECT_EQ(auxWindow()->collectionBehavior(), FullScreenAuxiliary | MoveToActiveSpace);

    // Without a full-screen space of its own the toggle zooms the window to the visible part of
    // its screen, and neither the manager nor the window counts as being in full screen. The
    // second toggle takes the zoom back.
    aux->toggleFullScreen();
    runLoop().runPending();
    EXPECT_TRUE(auxWindow()->isZoomed());
    EXPECT_EQ(auxWindow()->frame(), auxWindow()->screen()->visibleFrame());
    EXPECT_FALSE(aux->isFullScreen());
    EXPECT_FALSE(auxWindow()->isFullScreen());
    aux->toggleFullScreen();
    EXPECT_FALSE(auxWindow()->isZoomed());

}

// Whether `upper` is ordered in front of `lower` (the meeting's tips may be
// in front of both).
bool inFrontOf(const ui::WindowRef& upper, const ui::WindowRef& lower)
{
    // The list runs from front to back, so the window with the smaller position is in front. If
    // either window is not in the list the answer is false, whichever way round the two are asked
    // about.
    const auto windows = ui::Application::sharedApplication()->orderedWindows();
    const auto upperAt = std::find(windows.begin(), windows.end(), upper);
    const auto lowerAt = std::find(windows.begin(), windows.end(), lower);
    return upperAt != windows.end() && lowerAt != windows.end() && upperAt < lowerAt;
}

TEST_F(VMAuxUIMgrTest, WithoutSeparateSpacesTheWindowComesBackOverTheMeetingWindowsFullScreen)
{
    ui::Screen::setScreensHaveSeparateSpaces(false);
    buildAgain().showAuxWindow(true);
    ui::WindowRef meetingWindow = main().confWindow();
    // The meeting window is brought to the front first; otherwise the second window could already
    // be on top and the check after full screen would prove nothing.
    meetingWindow->orderFront();
    ASSERT_TRUE(inFrontOf(meetingWindow, auxWindow()));
    meetingWindow->toggleFullScreen();
    runLoop().runPending();
    ASSERT_TRUE(meetingWindow->isFullScreen());
    EXPECT_TRUE(inFrontOf(auxWindow(), meetingWindow));

    ui::Screen::setScreensHaveSeparateSpaces(true);
    buildAgain().showAuxWindow(true);
    // The meeting window is still in full screen from the first half, so this toggle leaves it.
    // The one after orderFront enters it again with the second window behind, and this time
    // nothing brings that window forward.
    meetingWindow->toggleFullScreen();
    runLoop().runPending();
    meetingWindow->orderFront();
    meetingWindow->toggleFullScreen();
    runLoop().runPending();
    EXPECT_TRUE(inFrontOf(meetingWindow, auxWindow())) << "a space of its own: not watched";
}

TEST_F(VMAuxUIMgrTest, ResizingStopsAtTheMinimumSizeInEachDimensionByItself)
{
    aux->showAuxWindow(true);
    const ui::Size minimum = managers::layoutMgr()->getAuxWindowMinSize(auxWindow());
    // The check makes sure that the width of 50 asked for next really lies below the minimum. Each
    // request breaks the limit in one dimension: 50 x 700 becomes the minimum width by 700, and
    // 1000 x 20 becomes 1000 by the minimum height.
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
        uint32_t othersOnVideo;
        bool userChoseSpeaker;
        bool gallery, speaker;
    };
    // Gallery and speaker exclude each other in every row. In the last one the two other videos
    // first lead to the gallery, the user's switch moves to the speaker, and the second update has
    // to leave that choice alone.
    const Case cases[] = {
        { "nobody else on video", 0, false, false, true },
        { "others on video", 2, false, true, false },
        { "others on video, speaker chosen", 2, true, false, true },
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        othersSendVideo(c.othersOnVideo);
        sendShare();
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

TEST_F(VMAuxUIMgrTest, AParticipantStartingVideoSwitchesToTheGalleryAndTheUsersSwitchRecordsTheChoiceUntilOwnWindowsAreShared)
{
    // Starts with nobody else on video, which is why the speaker shows first and the gallery is
    // stopped.
    sendShare();
    aux->updateVideosUI4SendingSharing();
    ASSERT_TRUE(aux->isShowingActiveVideoWhenSendingSharing());
    ui::ViewRef speaker = speakerFrameView(*aux->activeVideoController());
    ui::ViewRef gallery = galleryView(*aux->wallViewController());
    ASSERT_TRUE(speaker && gallery) << "the second window's speaker and gallery views";
    // Shown by hand, so that finding it hidden further down means the switch to the gallery hid
    // it.
    speaker->setHidden(false); // the speaker shows
    ASSERT_TRUE(isGalleryStopped(*aux->wallViewController()));
    othersSendVideo(1);
    aux->onConfUserUpdated();
    EXPECT_TRUE(aux->isInWallVideo4SendingSharing());
    EXPECT_TRUE(speaker->isHidden()) << "the speaker stops";
    EXPECT_FALSE(isGalleryStopped(*aux->wallViewController())) << "the gallery starts";
    EXPECT_FALSE(gallery->isHidden());
    // Switching away from the gallery records the speaker as the user's choice, and switching back
    // clears the record.
    aux->switchWallViewMode();
    EXPECT_TRUE(aux->isPreferedActiveView());
    aux->switchWallViewMode();
    EXPECT_FALSE(aux->isPreferedActiveView());
    EXPECT_TRUE(aux->isInWallVideo4SendingSharing());

    aux->switchWallViewMode();
    ASSERT_TRUE(aux->isPreferedActiveView()) << "the user chose the speaker";
    // Sharing with own windows needs both the conference's permission and the user's setting. They
    // are set before the share starts, and the assertion below confirms that the share manager has
    // taken them up.
    confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, true);
    helper().setSettingBoolValueForKey("VelaEnableShareVelaWindows", true);
    shareScreen(0);
    managers::shareMgr()->updateMeetingStateWhenChangeShareModel();
    ASSERT_TRUE(managers::shareMgr()->isEnableShareVelaWindows());
    // Both values are read after the share has changed and before the switch, so the test holds
    // the switch alone to changing neither.
    const bool inGallery = aux->isInWallVideo4SendingSharing();
    const bool prefersSpeaker = aux->isPreferedActiveView();
    aux->switchWallViewMode();
    EXPECT_EQ(aux->isInWallVideo4SendingSharing(), inGallery) << "own windows shared: not eligible";
    EXPECT_EQ(aux->isPreferedActiveView(), prefersSpeaker) << "and no choice recorded";
}

TEST_F(VMAuxUIMgrTest, ADirectShareClientNeverShowsOrHidesTheWindow)
{
    // The flag is tested in both directions: a hidden window stays hidden when asked to show, and,
    // after being shown with the flag off, it stays visible when asked to hide.
    aux->showAuxWindow(false);
    ASSERT_FALSE(auxWindow()->isVisible());
    confApp().confContext().setDirectShareMeeting(true);
    aux->showAuxWindow(true);
    EXPECT_FALSE(auxWindow()->isVisible());
    confApp().confContext().setDirectShareMeeting(false);
    aux->showAuxWindow(true);
    confApp().confContext().setDirectShareMeeting(true);
    aux->showAuxWindow(false);
    EXPECT_TRUE(auxWindow()->isVisible());
}

TEST_F(VMAuxUIMgrTest, HidingTheVideoInFullScreenWhileAShareShowsHidesTheStatusBar)
{
    auto fit = managers::shareMgr()->getFitMgr();
    ASSERT_NE(fit, nullptr) << "the sharing hub's status bar manager";
    // Creates the status window that the lines below order to the front.
    fit->createToolbarWindow();
    aux->showAuxWindow(true);
    aux->switchWindowVideo2Sharing(true);
    ASSERT_FALSE(aux->isWindowShowVideo());
    aux->setIsFullScreen(true);
    fit->statusWindow()->orderFront();
    aux->showNormalVideo(false);
    EXPECT_FALSE(auxWindow()->isVisible());
    EXPECT_FALSE(fit->statusWindow()->isVisible()) << "the status bar hides";

    // Full screen stays on for the second half, so what the window shows, video instead of the
    // share, is the only condition that differs.
    aux->showNormalVideo(true);
    aux->switchWindowVideo2Sharing(false);
    fit->statusWindow()->orderFront();
    aux->showNormalVideo(false);
    EXPECT_TRUE(fit->statusWindow()->isVisible()) << "the window shows video";
}

TEST_F(VMAuxUIMgrTest, AStopFromAnotherUserLeavesTheWindowOnTheShare)
{
    // The window follows user 5. A stop for user 6 does not match the sharer in the view and
    // changes nothing; the stop for 5 returns the window to video and resets the sharer to 0.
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

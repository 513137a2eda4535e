// The meeting window and its delegate: how it is built, its title-bar
// buttons and Escape, closing, resizing and the full-screen size.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "business/IQorConfMgrAPI.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/MainWindowStandIns.h"
#include "confui/test/ModuleLoader.h"
#include "meetingwindow/window/VPConfMainWindowDelegate.h"
#include "ui/Button.h"

namespace confui::test {
namespace {

using ui::Rect;
using ui::Size;

class VPConfMainWindowTest : public MeetingTest, public MainWindowScene {
protected:
    VPConfMainWindowTest() { moduleAlertsAndLoader = true; }

    std::shared_ptr<VPConfMainWindow> window()
    {
        if (!main().mainWindow())
            main().initUI();
        return main().mainWindow();
    }
    ui::ButtonRef minimiseButton() { return window()->standardWindowButton(ui::WindowButton::Miniaturize); }
    ui::ButtonRef greenButton() { return window()->standardWindowButton(ui::WindowButton::Zoom); }
    bool userChoseFullScreen() const { return uiMgr->preferences->meetingMainWindowFullscreenStatusByUser(); }
};

TEST_F(VPConfMainWindowTest, CollectionBehaviourFollowsTheSystemVersionAndTheOwnFullScreenMode)
{
    struct Case {
        int minor;
        bool ownFullScreen;
        uint32_t behaviour;
    };
    const Case cases[] = {
        { 6, false, 0 }, { 7, false, 128 }, { 11, false, 128 }, { 10, true, 128 }, { 11, true, 128 + 4096 },
    };
    for (const Case& c : cases) {
        helper->minorVersion = c.minor;
        helper->ownFullScreen = c.ownFullScreen;
        auto built = VPConfMainWindow::initWindow();
        EXPECT_EQ(built->collectionBehavior(), c.behaviour) << c.minor << " " << c.ownFullScreen;
        EXPECT_EQ(built->delegate(), built->wndDelegate());
        EXPECT_EQ(built->wndDelegate()->selfWindow(), built);
        built->cleanUp();
    }
}

TEST_F(VPConfMainWindowTest, TheFirstRunFrameIsTakenRelativeToTheWindowsPresentHeight)
{
    auto built = VPConfMainWindow::initWindow();
    built->setMainWindowFirstRunFrame();
    const Rect firstRun = built->frame();
    built->setFrame(Rect(0, 50, 300, 300), false);
    built->setMainWindowFirstRunFrame();
    EXPECT_EQ(built->frame(), Rect(firstRun.origin.x, firstRun.origin.y + 50, firstRun.size.width, firstRun.size.height));
    built->cleanUp();
}

// Title-bar buttons -----------------------------------------------------------------------------------

TEST_F(VPConfMainWindowTest, MinimiseEntersMinimalVideoOnceTheMeetingIsReady)
{
    window()->onConfReady();
    EXPECT_EQ(minimiseButton()->action(), "onMinimizedButtonClicked:");
    minimiseButton()->performClick();
    EXPECT_TRUE(main().isMinimalVideoMode());
    EXPECT_FALSE(window()->isMiniaturized());
}

TEST_F(VPConfMainWindowTest, MinimiseInTheWaitingRoomMinimisesAsUsual)
{
    window()->makeKeyAndOrderFront();
    window()->onConfReady();
    uiMgr->inSilentMode = true;
    minimiseButton()->performClick();
    EXPECT_TRUE(window()->isMiniaturized());
    EXPECT_FALSE(main().isMinimalVideoMode());
}

TEST_F(VPConfMainWindowTest, MinimiseWithTheSecondWindowShowingMinimisesUnlessSharing)
{
    window()->makeKeyAndOrderFront();
    window()->onConfReady();
    uiMgr->dualMode = true;
    uiMgr->aux = std::shared_ptr<WindowTestAuxUIMgr>(new WindowTestAuxUIMgr());
    uiMgr->aux->window = makeWindow(Rect(0, 0, 400, 300));
    uiMgr->aux->window->orderFront();

    helper->sending = true;
    minimiseButton()->performClick();
    const auto shown = alertsOnScreen();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].userId, 0);
    EXPECT_EQ(shown[0].type, 0);
    EXPECT_EQ(shown[0].message, "You cannot minimize Vela when you are sharing Vela windows");
    EXPECT_EQ(shown[0].buttons, std::vector<std::string> { "OK" }) << "no Cancel";
    EXPECT_FALSE(window()->isMiniaturized());
    dismissAlertsOnScreen();

    helper->sending = false;
    minimiseButton()->performClick();
    EXPECT_TRUE(window()->isMiniaturized());
    EXPECT_FALSE(main().isMinimalVideoMode());
}

TEST_F(VPConfMainWindowTest, RedirectingTheMinimiseButtonTwiceKeepsTheFirstSavedAction)
{
    window()->redirectVideoMinimizeButtonAction();
    EXPECT_EQ(window()->videoMinmizedButtonAction().selector(), "performMiniaturize:");
    window()->redirectVideoMinimizeButtonAction();
    EXPECT_EQ(window()->videoMinmizedButtonAction().selector(), "performMiniaturize:");
    EXPECT_EQ(minimiseButton()->action(), "onMinimizedButtonClicked:");
}

TEST_F(VPConfMainWindowTest, TheGreenButtonRecordsTheUsersChoiceEachTime)
{
    helper->ownFullScreen = true;
    uiMgr->confReady = true;
    ASSERT_EQ(greenButton()->action(), "onFullscreenClicked:");

    greenButton()->performClick();
    EXPECT_TRUE(userChoseFullScreen());
    EXPECT_EQ(linesStartingWith("fullscreen."), (Journal { "fullscreen.toggleFullScreen" }));
    main().windowDidEnterFullScreen();

    greenButton()->performClick();
    EXPECT_FALSE(userChoseFullScreen());
}

// The choice is "not full screen" whether or not the window was in full
// screen when Escape was pressed.
TEST_F(VPConfMainWindowTest, EscapeLeavesFullScreenAndRecordsNo)
{
    uiMgr->confReady = true;
    for (bool fullScreen : { true, false }) {
        SCOPED_TRACE(fullScreen);
        uiMgr->preferences->setMeetingMainWindowFullscreenStatusByUser(true);
        main().setIsFullScreen(fullScreen);
        journal.clear();
        window()->cancelOperation();
        EXPECT_FALSE(userChoseFullScreen());
        EXPECT_EQ(linesStartingWith("share."), (Journal { "share.setIsManualExitFullscreen:YES" }));
        EXPECT_EQ(linesStartingWith("fullscreen.").size(), fullScreen ? 1u : 0u);
    }
}

// Closing and resizing ------------------------------------------------------------------------------------

TEST_F(VPConfMainWindowTest, ClosingAsksFirstUntilTheMeetingMayBeLeft)
{
    auto delegate = window()->wndDelegate();
    EXPECT_FALSE(delegate->windowShouldClose(*window()));
    EXPECT_TRUE(leaveConfirmShowing()) << "the loader asks";
    closeLeaveConfirm();

    uiMgr->breakout = makeRecorder<InBreakoutRoom>(journal, "breakout");
    EXPECT_FALSE(delegate->windowShouldClose(*window()));
    EXPECT_TRUE(uiMgr->moduleAlerts->leaveBOShowing()) << "in a breakout room the alert manager asks";
    EXPECT_FALSE(leaveConfirmShowing()) << "and the loader does not";
    uiMgr->moduleAlerts->leaveBO->window()->orderOut();
    uiMgr->breakout = nullptr;

    // The user leaves through the loader's confirmation.
    EXPECT_FALSE(delegate->windowShouldClose(*window()));
    const size_t commands = calls().count(&IQorConfMgrAPI::HandleConfCmd);
    ASSERT_TRUE(leaveThroughTheConfirmation());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleConfCmd), commands + 1) << "the meeting is left";
    EXPECT_TRUE(delegate->windowShouldClose(*window())) << "now the window may close";
    EXPECT_FALSE(leaveConfirmShowing()) << "without asking again";
}

TEST_F(VPConfMainWindowTest, AResizeRaisesEachDimensionAloneToTheLayoutMinimum)
{
    const Size minimum = ui->layoutMgr()->getMainWindowMinSize(window());
    auto delegate = window()->wndDelegate();
    struct Case {
        Size proposed;
        Size answer;
    };
    const Case cases[] = {
        { { 100, 600 }, { minimum.width, 600 } },
        { { 700, 100 }, { 700, minimum.height } },
        { { 10, 10 }, minimum },
        { { 900, 700 }, { 900, 700 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(delegate->windowWillResize(*window(), c.proposed), c.answer);

    delegate->setShouldRelayoutOnResize(false);
    EXPECT_EQ(delegate->windowWillResize(*window(), Size(10, 10)), Size(10, 10)) << "own full-screen changes pass";
}

TEST_F(VPConfMainWindowTest, AFullScreenContentSizeThatIsNoNumberBecomesTheScreensSize)
{
    auto delegate = window()->wndDelegate();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(delegate->willUseFullScreenContentSize(*window(), Size(1000, 700)), Size(1000, 700));
    EXPECT_EQ(delegate->willUseFullScreenContentSize(*window(), Size(inf, 700)), Size(1440, 900));
    EXPECT_EQ(delegate->willUseFullScreenContentSize(*window(), Size(1000, nan)), Size(1440, 900));
}

TEST_F(VPConfMainWindowTest, TheOwnFullScreenModeChangesStyleAndFrameWithoutReachingTheManagers)
{
    window()->makeKeyAndOrderFront();
    journal.clear();
    window()->updateWindow2Fullscreen();
    EXPECT_EQ(window()->styleMask(), 0u);
    EXPECT_EQ(window()->frame(), window()->screen()->frame());
    const Journal active = linesStartingWith("active.");
    EXPECT_EQ(std::count(active.begin(), active.end(), "active.windowDidResize"), 0) << "no resize reached the controllers";
    EXPECT_TRUE(window()->wndDelegate()->shouldRelayoutOnResize());

    window()->updateWindow2NormalWithTitle(std::nullopt, Rect(100, 100, 900, 700));
    EXPECT_EQ(window()->styleMask(), 15u);
    EXPECT_EQ(window()->title(), "");
    EXPECT_EQ(window()->frame(), Rect(100, 100, 900, 700));
    EXPECT_EQ(minimiseButton()->action(), "onMinimizedButtonClicked:");
}

} // namespace
} // namespace confui::test

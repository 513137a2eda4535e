// The meeting window and its delegate: how it is built, its title-bar
// buttons and Escape, closing, resizing and the full-screen size.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "business/IQorConfMgrAPI.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/ModuleLoader.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/tests/MeetingWindowTestSupport.h"
#include "meetingwindow/window/VPConfMainWindowDelegate.h"
#include "sharing/VMShareMgr.h"
#include "ui/Button.h"
#include "ui/SystemInfo.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace confui::test {
namespace {

using ui::Rect;
using ui::Size;

// The meeting's query helper always answers that the system's full-screen
// mode is used; the window's own full-screen mode is still built, and only
// a helper that answers otherwise reaches it.
struct OwnFullScreenModeHelper final : VPConfHelper {
    bool useOwnFullScreenMode() const override { return true; }
};

// Tests of behaviour in a running meeting use the base class's window(); the two that need a fresh
// window build one and must call cleanUp() on it themselves.
class VPConfMainWindowTest : public MeetingWindowTest {
protected:
    static ui::ButtonRef minimiseButton() { return window()->standardWindowButton(ui::WindowButton::Miniaturize); }
    static ui::ButtonRef greenButton() { return window()->standardWindowButton(ui::WindowButton::Zoom); }
    // Writes 10.minor.0 into the shared SystemInfo, so it has to run before the window under test
    // is built.
    static void systemMinorVersion(int minor) { ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, minor, 0 }); }
    // A window built while the query helper answers `ownFullScreen`.
    static std::shared_ptr<VPConfMainWindow> buildWindow(bool ownFullScreen)
    {
        if (ownFullScreen)
            VPConfHelper::setSharedInstance(std::make_shared<OwnFullScreenModeHelper>());
        auto built = VPConfMainWindow::initWindow();
        // The replacement helper is in place only while initWindow() runs. What a test then sees
        // of the own full-screen mode was therefore decided during the build, not asked for later.
        if (ownFullScreen)
            VPConfHelper::setSharedInstance(nullptr);
        return built;
    }
};

TEST_F(VPConfMainWindowTest, CollectionBehaviourFollowsTheSystemVersionAndTheOwnFullScreenMode)
{
    struct Case {
        int minor;
        bool ownFullScreen;
        uint32_t behaviour;
    };
    // The 4096 bit needs both conditions: minor version 11 alone gives 128, and so does the own
    // mode on minor version 10. Only { 11, true } gives 128 + 4096 = 4224, while minor version 6
    // gives 0.
    const Case cases[] = {
        { 6, false, 0 }, { 7, false, 128 }, { 11, false, 128 }, { 10, true, 128 }, { 11, true, 128 + 4096 },
    };
    for (const Case& c : cases) {
        systemMinorVersion(c.minor);
        auto built = buildWindow(c.ownFullScreen);
        EXPECT_EQ(built->collectionBehavior(), c.behaviour) << c.minor << " " << c.ownFullScreen;
        EXPECT_EQ(built->delegate(), built->wndDelegate());
        // The two must know each other: the window holds the delegate, and the delegate's link
        // back is weak, so it answers the window only after setSelfWindow and while the window
        // lives.
        EXPECT_EQ(built->wndDelegate()->selfWindow(), built);
        built->cleanUp();
    }
}

TEST_F(VPConfMainWindowTest, TheFirstRunFrameIsTakenRelativeToTheWindowsPresentHeight)
{
    auto built = VPConfMainWindow::initWindow();
    built->setMainWindowFirstRunFrame();
    const Rect firstRun = built->frame();
    // Moves the window to y 50 so that the second call starts from another frame. If the first
    // call answered y 200, the second must answer 250 with the same x and size, so repeating the
    // call from a moved window gives a different place.
    built->setFrame(Rect(0, 50, 300, 300), false);
    built->setMainWindowFirstRunFrame();
    EXPECT_EQ(built->frame(), Rect(firstRun.origin.x, firstRun.origin.y + 50, firstRun.size.width, firstRun.size.height));
    built->cleanUp();
}

// Title-bar buttons -----------------------------------------------------------------------------------

TEST_F(VPConfMainWindowTest, MinimiseEntersMinimalVideoOnceTheMeetingIsReady)
{
    makeReady();
    EXPECT_EQ(minimiseButton()->action(), "onMinimizedButtonClicked:");
    // The click goes to the redirected action, which shrinks the meeting to minimal video and
    // leaves the window itself out of the Dock.
    minimiseButton()->performClick();
    EXPECT_TRUE(main().isMinimalVideoMode());
    EXPECT_FALSE(window()->isMiniaturized());
}

TEST_F(VPConfMainWindowTest, MinimiseInTheWaitingRoomMinimisesAsUsual)
{
    makeReady();
    waitingRoom(true);
    // Silent mode is the condition that sends the click to the saved action, so the test stops
    // here if the waiting room did not bring it about.
    ASSERT_TRUE(managers::uiMgr()->isInSilentMode());
    window()->makeKeyAndOrderFront();
    minimiseButton()->performClick();
    EXPECT_TRUE(window()->isMiniaturized());
    EXPECT_FALSE(main().isMinimalVideoMode());
}

TEST_F(VPConfMainWindowTest, MinimiseWithTheSecondWindowShowingMinimisesUnlessSharing)
{
    makeReadyOnTwoScreens();
    ASSERT_TRUE(managers::auxWindow()->isVisible());
    window()->makeKeyAndOrderFront();

    // Sharing must begin before the click, because the refusal depends on the share state at that
    // moment.
    sendShare();
    minimiseButton()->performClick();
    const auto shown = alertsOnScreen();
    // An assertion and not an expectation, since the lines below read shown[0] and must not run on
    // an empty list.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].userId, 0);
    EXPECT_EQ(shown[0].type, 0);
    EXPECT_EQ(shown[0].message, "You cannot minimize Vela when you are sharing Vela windows");
    EXPECT_EQ(shown[0].buttons, std::vector<std::string> { "OK" }) << "no Cancel";
    EXPECT_FALSE(window()->isMiniaturized());
    dismissAlertsOnScreen();

    // The same button is clicked again with only the share status changed, which shows that
    // sharing alone caused the refusal. The alert was dismissed first so that it cannot affect
    // this second click.
    confApp().share().setShareStatus(0);
    minimiseButton()->performClick();
    EXPECT_TRUE(window()->isMiniaturized());
    EXPECT_FALSE(main().isMinimalVideoMode());
}

TEST_F(VPConfMainWindowTest, RedirectingTheMinimiseButtonTwiceKeepsTheFirstSavedAction)
{
    window()->redirectVideoMinimizeButtonAction();
    EXPECT_EQ(window()->videoMinmizedButtonAction().selector(), "performMiniaturize:");
    // By now the button sends onMinimizedButtonClicked: itself. Were that saved over
    // performMiniaturize:, the usual way to minimise would be lost and performing the saved action
    // would lead back into the redirected handler.
    window()->redirectVideoMinimizeButtonAction();
    EXPECT_EQ(window()->videoMinmizedButtonAction().selector(), "performMiniaturize:");
    EXPECT_EQ(minimiseButton()->action(), "onMinimizedButtonClicked:");
}

TEST_F(VPConfMainWindowTest, TheGreenButtonTakenOverTogglesFullScreenAndRecordsTheUsersChoiceEachTime)
{
    makeReady();
    window()->makeKeyAndOrderFront();
    window()->redirectFullscreenButtonAction();
    ASSERT_EQ(greenButton()->action(), "onFullscreenClicked:");

    greenButton()->performClick();
    // The state is read only after a second of test time, so that the switch to full screen has
    // run its course; the second click then starts from a settled window and must take the
    // opposite direction.
    advance(1.0);
    EXPECT_TRUE(userChoseFullScreen());
    EXPECT_TRUE(main().isFullScreen());

    greenButton()->performClick();
    advance(1.0);
    EXPECT_FALSE(userChoseFullScreen());
    EXPECT_FALSE(main().isFullScreen());
}

// The choice is "not full screen" whether or not the window was in full
// screen when Escape was pressed.
TEST_F(VPConfMainWindowTest, EscapeLeavesFullScreenAndRecordsNo)
{
    makeReady();
    window()->makeKeyAndOrderFront();
    auto share = managers::shareMgr();
    // The pass in full screen comes first and leaves it, so the second pass begins with an
    // ordinary window without any further setup.
    for (bool fullScreen : { true, false }) {
        SCOPED_TRACE(fullScreen);
        if (fullScreen)
            enterFullScreen();
        // Both values are set to the opposite of what Escape should record. Otherwise the second
        // pass would succeed on what the first one left behind.
        managers::userMeetingPreferences()->setMeetingMainWindowFullscreenStatusByUser(true);
        share->setIsManualExitFullscreen(false);
        window()->cancelOperation();
        advance(1.0);
        EXPECT_FALSE(userChoseFullScreen());
        EXPECT_TRUE(share->isManualExitFullscreen());
        EXPECT_FALSE(main().isFullScreen());
        EXPECT_FALSE(window()->isFullScreen());
    }
}

// Closing and resizing ------------------------------------------------------------------------------------

TEST_F(VPConfMainWindowTest, ClosingAsksFirstUntilTheMeetingMayBeLeft)
{
    makeReady();
    auto delegate = window()->wndDelegate();
    // The answer is false even though the question is still open: the delegate does not wait for
    // the user, and the window closes only on a later request.
    EXPECT_FALSE(delegate->windowShouldClose(*window()));
    EXPECT_TRUE(leaveConfirmShowing()) << "the loader asks";
    closeLeaveConfirm();

    // The user leaves through the loader's confirmation.
    EXPECT_FALSE(delegate->windowShouldClose(*window()));
    // Counted after the second request to close, so that the one extra command can only come from
    // confirming the leave.
    const size_t commands = calls().count(&IQorConfMgrAPI::HandleConfCmd);
    ASSERT_TRUE(leaveThroughLeaveConfirm());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleConfCmd), commands + 1) << "the meeting is left";
    // The loader now allows leaving, so the delegate answers true before it reaches the code that
    // asks.
    EXPECT_TRUE(delegate->windowShouldClose(*window())) << "now the window may close";
    EXPECT_FALSE(leaveConfirmShowing()) << "without asking again";
}

TEST_F(VPConfMainWindowTest, ClosingInABreakoutRoomAsksThroughTheLeaveBreakoutWindow)
{
    auto alerts = joinBreakoutRoom();
    makeReady();
    auto delegate = window()->wndDelegate();
    EXPECT_FALSE(delegate->windowShouldClose(*window()));
    EXPECT_TRUE(alerts->leaveBOShowing()) << "in a breakout room the alert manager asks";
    // The breakout check comes before the loader's confirmation, and the two exclude each other;
    // showing both would ask the user twice.
    EXPECT_FALSE(leaveConfirmShowing()) << "and the loader does not";
}

TEST_F(VPConfMainWindowTest, AResizeRaisesEachDimensionAloneToTheLayoutMinimum)
{
    makeReady();
    const Size minimum = layout().getMainWindowMinSize(window());
    auto delegate = window()->wndDelegate();
    struct Case {
        Size proposed;
        Size answer;
    };
    // The rows hold only if the layout minimum is from 100 to 700 wide and from 100 to 600 high.
    // In the first row 100 is raised to the minimum width while 600 stays, which shows that the
    // proportions are not kept.
    const Case cases[] = {
        { { 100, 600 }, { minimum.width, 600 } },
        { { 700, 100 }, { 700, minimum.height } },
        { { 10, 10 }, minimum },
        { { 900, 700 }, { 900, 700 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(delegate->windowWillResize(*window(), c.proposed), c.answer);

    // With the flag off the delegate returns the proposal before it looks up the minimum, so even
    // 10 by 10 comes back unchanged.
    delegate->setShouldRelayoutOnResize(false);
    EXPECT_EQ(delegate->windowWillResize(*window(), Size(10, 10)), Size(10, 10)) << "own full-screen changes pass";
}

TEST_F(VPConfMainWindowTest, AFullScreenContentSizeThatIsNoNumberBecomesTheScreensSize)
{
    auto delegate = window()->wndDelegate();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(delegate->willUseFullScreenContentSize(*window(), Size(1000, 700)), Size(1000, 700));
    // One bad dimension discards the whole proposal: the valid height of 700 is not kept, and both
    // values come from the main screen, 1440 by 900 here.
    EXPECT_EQ(delegate->willUseFullScreenContentSize(*window(), Size(inf, 700)), Size(1440, 900));
    EXPECT_EQ(delegate->willUseFullScreenContentSize(*window(), Size(1000, nan)), Size(1440, 900));
}

// The speaker view, taken out of its place and off the window's autoresizing,
// shows whether a resize reached the meeting's controllers: they lay it out
// again.
TEST_F(VPConfMainWindowTest, TheOwnFullScreenModeChangesStyleAndFrameWithoutRelayingOutTheMeeting)
{
    makeReady();
    window()->makeKeyAndOrderFront();
    auto speaker = main().activeVideoController()->view();
    const Rect displaced(3, 3, 10, 10);
    speaker->setAutoresizingMask(0);
    speaker->setFrame(displaced);

    window()->updateWindow2Fullscreen();
    EXPECT_EQ(window()->styleMask(), 0u);
    EXPECT_EQ(window()->frame(), window()->screen()->frame());
    EXPECT_EQ(speaker->frame(), displaced) << "no resize reached the controllers";
    // The flag has to be on again once the switch is done, or later resizes by the user would
    // neither be held to the minimum nor lay the meeting out.
    EXPECT_TRUE(window()->wndDelegate()->shouldRelayoutOnResize());

    window()->updateWindow2NormalWithTitle(std::nullopt, Rect(100, 100, 900, 700));
    EXPECT_EQ(window()->styleMask(), 15u);
    // A missing title becomes an empty one; the window does not get an earlier title back.
    EXPECT_EQ(window()->title(), "");
    EXPECT_EQ(window()->frame(), Rect(100, 100, 900, 700));
    // After the style change the minimise button must still send the meeting's action, or a click
    // would bypass minimal video.
    EXPECT_EQ(minimiseButton()->action(), "onMinimizedButtonClicked:");
    EXPECT_EQ(speaker->frame(), displaced);

    // This step must stay last: it lets the meeting lay the speaker view out, after which the
    // displaced frame could no longer prove anything. It also shows that the unchanged frame above
    // was not due to a view that never moves.
    window()->setFrame(Rect(120, 120, 1000, 700), true);
    EXPECT_NE(speaker->frame(), displaced) << "an ordinary resize lays the meeting out";
}

} // namespace
} // namespace confui::test

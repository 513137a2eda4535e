// Floating windows and bars over the screen, the full-screen choices and the
// fixed-size layout of the meeting window.
#include <gtest/gtest.h>

#include "confui/test/LiveMeetingTestSupport.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "ui/Menu.h"

namespace confui::test {
namespace {

using ui::Rect;

// Two screens and a main menu, over the meeting the module made.
class VPConfLayoutMgrFloatingTest : public LiveMeetingTest {
protected:
    // The second screen lies left of the 1440 x 900 main one, at (-1920, 0, 1920, 1080), so a
    // position worked out from the wrong screen shows at once. The main menu gives the main screen
    // its 25-point menu bar, which the bar positions below depend on.
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        useTwoScreens();
        app().setMainMenu(ui::Menu::create("Main"));
    }
    // The ready meeting's window with that content frame.
    static ui::WindowRef moveMeetingWindow(const Rect& content)
    {
        // Callers think in content rectangles, while setFrame takes the whole frame; the
        // conversion adds the window's decoration, so that the content lands exactly where asked.
        auto window = managers::confWindow();
        window->setFrame(window->frameRectForContentRect(content), false);
        return window;
    }
};

// The windows hang 50 points below the screen's top and 38 from its right edge: x = 0 - 38 - 244 =
// -282, y = 1080 - 50 - 169 = 861. The taller list shares that top, 428 + 602 = 1030. The centred
// ones use the screen's middle, -960 - 122 = -1082.
TEST_F(VPConfLayoutMgrFloatingTest, FloatingWindowsHangFromTheTopOfTheMeetingWindowsScreen)
{
    makeReady();
    moveMeetingWindow(Rect(-1800, 100, 800, 600)); // on the second screen (-1920, 0, 1920, 1080)

    EXPECT_EQ(layout().getFloatingViewRect(), Rect(-282, 861, 244, 169));
    EXPECT_EQ(layout().getFullscreenFloatingViewRect(), layout().getFloatingViewRect());
    EXPECT_EQ(layout().getFloatingUserListRect(), Rect(-282, 428, 244, 602));
    EXPECT_EQ(layout().getFloatingUserListRectForVideo(), Rect(-1082, 428, 244, 602));
    EXPECT_EQ(layout().getFloatingActiveSpeakerViewRect(), Rect(-1082, 922, 244, 68)) << "centred";

    sendShare();
    EXPECT_EQ(layout().getFloatingActiveSpeakerViewRect().origin.x, -1920 + 38) << "while the user shares";
    // The user's own share ends before one is received, so the next left-hand position can come
    // only from the window showing a share.
    confApp().share().setShareStatus(0);
    receiveShare();
    ASSERT_TRUE(main().isWindowShowingSharing());
    moveMeetingWindow(Rect(-1800, 100, 800, 600));
    EXPECT_EQ(layout().getFloatingActiveSpeakerViewRect().origin.x, -1920 + 38) << "while the window shows a share";

    // With the zero rectangle y becomes 0 - 50 - 169 = -219. The x stays -282 because the second
    // screen's right edge is also 0, so y alone tells the two cases apart.
    moveMeetingWindow(Rect(5000, 5000, 800, 600));
    EXPECT_EQ(layout().getFloatingViewRect(), Rect(-282, -219, 244, 169)) << "a window off every screen counts as the zero rectangle";
}

// The bar is centred and touches the top of the usable screen: (1440 - 450) / 2 = 495 and 900 - 25
// - 28 = 847. While sending it is 500 wide, hence 470. The other screen has no menu bar to
// subtract, 1080 - 28 = 1052. The fractional origin still counts as the menu-bar screen, yet the
// result keeps its halves.
TEST_F(VPConfLayoutMgrFloatingTest, BarsStartBelowTheMenuBarOnlyOnTheMenuBarScreenOutsideFullScreen)
{
    struct Case {
        const char* what;
        Rect screen;
        bool sending;
        Rect fitBar;
    };
    const Case cases[] = {
        { "menu-bar screen", { 0, 0, 1440, 900 }, false, { 495, 847, 450, 28 } },
        { "menu-bar screen, sending", { 0, 0, 1440, 900 }, true, { 470, 847, 500, 28 } },
        { "other screen", { -1920, 0, 1920, 1080 }, false, { -1185, 1052, 450, 28 } },
        { "origin truncated to (0, 0)", { 0.5, -0.5, 1440, 900 }, false, { 495.5, 846.5, 450, 28 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().share().setShareStatus(c.sending ? 2 : 0);
        EXPECT_EQ(layout().getFloatingFITRect(c.screen), c.fitBar);
    }
    confApp().share().setShareStatus(0);
    EXPECT_EQ(layout().getSharingToolbarRect(Rect(0, 0, 1440, 900)), Rect(0, 822, 1440, 53));

    makeReady();
    enterFullScreen();
    EXPECT_EQ(layout().getFloatingFITRect(Rect(0, 0, 1440, 900)), Rect(495, 872, 450, 28)) << "menu-bar screen, full screen";
    // Full screen already drops the 25 points, so it has to end before the menu is removed;
    // otherwise the last check would pass without the menu mattering. Then 900 - 53 = 847 replaces
    // 822.
    exitFullScreen();

    app().setMainMenu(nullptr);
    EXPECT_EQ(layout().getSharingToolbarRect(Rect(0, 0, 1440, 900)), Rect(0, 847, 1440, 53)) << "no main menu, no menu bar";
}

TEST_F(VPConfLayoutMgrFloatingTest, FixedSizeLayoutIsBuiltFromTheBaseSizes)
{
    // The window asked for is 800 x 600, yet the base size stays at the first-run 1120 x 740: the
    // fixed layout does not follow the window's current size.
    meetingWindow(800, 600); // first-run content 1120 x 740 on the 900-point screen
    ASSERT_EQ(VPConfMainWindow::getBaseContentSize(), ui::Size(1120, 740));

    // Strip and large video are centred in the 1120 points: (1120 - 880) / 2 = 120 and (1120 -
    // 882) / 2 = 119. The strip's 110 points push the large video down and leave the second
    // gallery 740 - 110 = 630.
    EXPECT_EQ(layout().getBaseThumbanilViewRect(), Rect(120, 0, 880, 110));
    EXPECT_EQ(layout().getBaseLargeVideoViewRect(), Rect(119, 110, 882, 495));
    EXPECT_EQ(layout().getBaseActiveViewRect(), Rect(0, 0, 1120, 740)) << "without the strip";
    EXPECT_EQ(layout().getAuxWindowMainViewBaseRect(), Rect(119, 0, 882, 495));
    EXPECT_EQ(layout().getBaseWallViewRect(true), Rect(0, 0, 1120, 740));
    EXPECT_EQ(layout().getBaseWallViewRect(false), Rect(0, 0, 1120, 630));
    EXPECT_EQ(layout().getBaseConfToolbarRect(), Rect(0, 700, 880, 40));
    EXPECT_EQ(layout().getConfBaseTopbarRect(), Rect(688, 3, 430, 32));
    EXPECT_EQ(layout().getConfButtonsContainerRect(), Rect(0, 3, 1120, 27)) << "nobody sends video: the top bar's y";

    makeReady();
    othersSendVideo(2);
    // The strip switches the remaining answers: the button container moves from the top bar's 3 to
    // 110 + 5 = 115 and narrows to the large video's 882.
    ASSERT_TRUE(helper().canShowThumbnailVideoList());
    EXPECT_EQ(layout().getBaseSharingViewRect(), Rect(119, 110, 882, 495));
    EXPECT_EQ(layout().getConfButtonsContainerRect(), Rect(0, 115, 882, 27));
    // The large video ends below the active video's base height: the panel
    // under it is empty rather than of negative height.
    EXPECT_EQ(layout().getConfInfoViewRect(), Rect(0, 605, 882, 0));
}

TEST_F(VPConfLayoutMgrFloatingTest, FullScreenTakesTheScreen)
{
    makeReady();
    moveMeetingWindow(Rect(-1800, 100, 800, 600));
    enterFullScreen();

    // The gallery rectangle is in screen coordinates and keeps the -1920 origin; the views after
    // it are placed inside the window and start at 0. The toolbar ends at the screen's height,
    // 1040 + 40 = 1080.
    EXPECT_EQ(layout().getWallViewRect(true), Rect(-1920, 0, 1920, 1080));
    EXPECT_EQ(layout().getActiveViewRect(), Rect(0, 0, 1920, 1080));
    EXPECT_EQ(layout().getSharingViewRect(), Rect(0, 0, 1920, 1080));
    EXPECT_EQ(layout().getConfToolbarRect(), Rect(0, 1040, 1920, 40));
    EXPECT_EQ(layout().getConfTopbarRect(), Rect(1640, 15, 260, 32));
    EXPECT_EQ(layout().getConfInfoViewRect(), Rect());
    EXPECT_EQ(layout().getConfButtonsContainerRect().origin.y, 3);
    EXPECT_NE(layout().getWallViewRect(false), Rect(-1920, 0, 1920, 1080)) << "the second-monitor window is not in full screen";
}

TEST_F(VPConfLayoutMgrFloatingTest, WithTheSecondMonitorSettingTheSecondWindowInFullScreenTakesItsScreen)
{
    makeReadyOnTwoScreens();
    // Here the second window's screen lies to the right of the main one, unlike the left-hand
    // screen used in the tests above.
    const Rect secondScreen(1440, 0, 1280, 800);
    EXPECT_NE(layout().getWallViewRect(false), secondScreen) << "the second window is not in full screen";

    auto aux = managers::auxUIMgr();
    aux->toggleFullScreen();
    advance(1.0);
    ASSERT_TRUE(aux->isFullScreen());
    EXPECT_EQ(layout().getWallViewRect(false), secondScreen);
    EXPECT_EQ(layout().getAuxWindowMainViewRect(), Rect(0, 0, 1280, 800));
}

TEST_F(VPConfLayoutMgrFloatingTest, WithTheSecondMonitorSettingTheUserListFollowsTheSharesAndTheFloatingMode)
{
    makeReadyOnTwoScreens();
    meetingWindow(1400, 900);
    // The strip is a tile plus 20 points high: a 1400 x 900 window has tiles 104 high, hence 124,
    // and the second window's 90-point tiles give 110.
    EXPECT_EQ(layout().getUserListRect(), Rect(0, 0, 1400, 124)) << "the meeting window's strip";

    sendShare();
    EXPECT_EQ(layout().getUserListRect(), Rect(0, 0, contentSize(managers::auxWindow()).width, 110))
        << "the second window's strip while the user shares";
    confApp().share().setShareStatus(0);

    othersSendVideo(1);
    receiveShare();
    ASSERT_TRUE(helper().isReceivingSharing2AuxWnd());
    EXPECT_EQ(layout().getUserListRect(), Rect(0, 0, 1400, 124)) << "a share received in the second window";

    // Floating, the list uses the main screen's edges: x = 1440 - 38 - 244 = 1158 and y = 900 - 50
    // - 602 = 248.
    enterFullScreen();
    EXPECT_EQ(layout().getUserListRect(), Rect(1158, 248, 244, 602)) << "the floating list";
}

} // namespace
} // namespace confui::test

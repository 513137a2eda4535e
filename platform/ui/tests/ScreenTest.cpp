/*
 * Sets up screens by description and checks the frames, the menu bar and the lookups that follow
 * from them. Coordinates have their origin at the bottom left, so the menu bar takes height from
 * the top, and the Dock, when below, also raises the origin. The list of screens is shared state
 * that setScreens replaces as a whole.
 */
#include "ui/Screen.h"

#include <vector>

#include "base/test/NotificationRecorder.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class ScreenTest : public test::UITest { };

TEST_F(ScreenTest, FreshSystemHasOneScreenWithMenuBar)
{
    auto screens = Screen::screens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->frame(), Rect(0, 0, 1440, 900));
    // The menu bar takes 25 points from the top: 900 - 25 = 875, with the origin unchanged.
    EXPECT_EQ(screens[0]->visibleFrame(), Rect(0, 0, 1440, 875));
    EXPECT_EQ(Screen::mainScreen(), screens[0]);
    EXPECT_EQ(screens[0]->deviceDescription()["NSScreenNumber"].intValue(), 1);
}

TEST_F(ScreenTest, SecondScreenHasNoMenuBarAndKeepsItsOrigin)
{
    // Created before the screens change, since it can record only what is posted afterwards.
    base::test::NotificationRecorder posted({ "NSApplicationDidChangeScreenParametersNotification" });
    useTwoScreens();
    auto screens = Screen::screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(posted.count(), 1u);
    EXPECT_EQ(screens[1]->visibleFrame(), kSecondScreenFrame);
    EXPECT_EQ(screens[1]->backingScaleFactor(), 2);
    EXPECT_EQ(screens[1]->deviceDescription()["NSScreenNumber"].intValue(), 2);
    // The rectangle runs from x -500 to 100, so most of its width lies left of 0 and it goes to
    // the second screen.
    EXPECT_EQ(Screen::screenForRect(Rect(-500, 100, 600, 300)), screens[1]);
    EXPECT_EQ(Screen::screenForRect(Rect(5000, 5000, 10, 10)), nullptr);
}

TEST_F(ScreenTest, DockShrinksVisibleFrameFromBelowAndEmptyListIsRefused)
{
    Screen::setScreens({ ScreenDescription { Rect(0, 0, 1000, 800), 20, 50, 1, 7 } });
    // 800 - 20 for the menu bar - 50 for the Dock leaves 730, starting at y 50.
    EXPECT_EQ(Screen::mainScreen()->visibleFrame(), Rect(0, 50, 1000, 730));
    // The empty list is logged and ignored, so the one screen set before remains.
    Screen::setScreens({});
    EXPECT_EQ(Screen::screens().size(), 1u);
    EXPECT_TRUE(log().contains("setScreens with no screen"));
}

// The menu bar shows on the first screen only, with that screen's height,
// and on none while it hides itself; a height of 0 means no menu bar.
TEST_F(ScreenTest, MenuBarShowsOnTheFirstScreenWhileVisible)
{
    Screen::setScreens({ ScreenDescription { Rect(0, 0, 1440, 900), 22 }, ScreenDescription { Rect(1440, 0, 800, 600), 22 } });
    auto screens = Screen::screens();
    EXPECT_TRUE(Screen::menuBarVisible()) << "a fresh system shows it";
    double height = 0;
    EXPECT_TRUE(screens[0]->isMenuBarVisible(&height));
    EXPECT_EQ(height, 22);
    // Reset so that the 22 from the first screen can't hide a write made for the second.
    height = 0;
    EXPECT_FALSE(screens[1]->isMenuBarVisible(&height));
    EXPECT_EQ(height, 0);

    Screen::setMenuBarVisible(false);
    EXPECT_FALSE(screens[0]->isMenuBarVisible(&height));
    EXPECT_EQ(height, 0) << "left alone when it does not show";

    Screen::setMenuBarVisible(true);
    Screen::setScreens({ ScreenDescription { Rect(0, 0, 1000, 800), 0 } });
    EXPECT_FALSE(Screen::screens()[0]->isMenuBarVisible(&height));
    // The height pointer may be null when just the answer is wanted.
    EXPECT_FALSE(Screen::screens()[0]->isMenuBarVisible(nullptr));
}

} // namespace
} // namespace ui

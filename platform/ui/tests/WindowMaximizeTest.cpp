/*
 * Tests zoom() as a switch: one call gives a window the free part of its screen, the next brings
 * back the frame it had before. SetUp puts two screens of different sizes side by side, so an
 * expected frame also tells which screen was used. A move by the user ends the zoomed state, and
 * the moved frame becomes the one to return to. The last test deals with a setting shared by all
 * screens and needs no window.
 */
#include "WindowTestSupport.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

// Maximising a window to its screen's visible frame and back, and the
// system's choice of one space per screen.
namespace ui {
namespace {

class WindowMaximizeTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // The first screen gives up 25 points at the top and 40 at the bottom: its visible frame
        // starts at y 40 and is 900 - 25 - 40 = 835 high. The second gives up nothing, so its
        // visible frame is its whole frame.
        Screen::setScreens({ ScreenDescription { Rect(0, 0, 1440, 900), 25, 40 },
                             ScreenDescription { Rect(1440, 0, 1280, 800) } });
        window = makeWindow(Rect(100, 100, 400, 300));
        window->makeKeyAndOrderFront();
    }

    WindowRef window;
};

TEST_F(WindowMaximizeTest, ZoomFillsTheVisibleFrameOfTheWindowsOwnScreenAndGoesBack)
{
    // An x of 1500 lies past 1440, where the second screen begins.
    window->setFrame(Rect(1500, 100, 400, 300), false);
    window->zoom();
    EXPECT_TRUE(window->isZoomed());
    EXPECT_EQ(window->frame(), Rect(1440, 0, 1280, 800));

    window->zoom();
    EXPECT_FALSE(window->isZoomed());
    EXPECT_EQ(window->frame(), Rect(1500, 100, 400, 300));

    window->zoom();
    EXPECT_EQ(window->frame(), Rect(1440, 0, 1280, 800)) << "maximised again after the way back";
}

TEST_F(WindowMaximizeTest, AMaximisedWindowTheUserMovesIsNoLongerMaximisedAndZoomsToTheScreenAgain)
{
    window->zoom();
    ASSERT_EQ(window->frame(), Rect(0, 40, 1440, 835));
    window->moveByUser(Point(10, 20));
    EXPECT_FALSE(window->isZoomed());

    window->zoom();
    EXPECT_TRUE(window->isZoomed());
    EXPECT_EQ(window->frame(), Rect(0, 40, 1440, 835));
    window->zoom();
    // The move changed the origin to (10, 20) but kept the zoomed size, so that size comes back
    // too, not the original 400x300.
    EXPECT_EQ(window->frame(), Rect(10, 20, 1440, 835)) << "back to the frame the user gave last";
}

TEST_F(WindowMaximizeTest, OnlyATitledResizableWindowOutsideFullScreenCanBeMaximised)
{
    struct Case {
        uint32_t style;
        bool zoomable;
    };
    const Case cases[] = {
        { WindowStyle::Titled | WindowStyle::Resizable, true },
        { WindowStyle::Titled | WindowStyle::Closable, false },
        { WindowStyle::Resizable, false },
        { WindowStyle::Titled | WindowStyle::Resizable | WindowStyle::FullScreen, false },
    };
    for (const Case& c : cases) {
        auto other = makeWindow(Rect(100, 100, 400, 300), c.style);
        const Rect before = other->frame();
        EXPECT_EQ(other->isZoomable(), c.zoomable) << c.style;
        other->zoom();
        EXPECT_EQ(other->isZoomed(), c.zoomable) << c.style;
        // A refused zoom must leave the frame exactly as it was, not just report false.
        EXPECT_EQ(other->frame() == before, !c.zoomable) << c.style;
    }
}

TEST_F(WindowMaximizeTest, ScreensHaveSeparateSpacesUntilTheSystemIsSetOtherwise)
{
    EXPECT_TRUE(Screen::screensHaveSeparateSpaces());
    Screen::setScreensHaveSeparateSpaces(false);
    EXPECT_FALSE(Screen::screensHaveSeparateSpaces());
    Screen::setScreens(Screen::defaultDescriptions());
    EXPECT_FALSE(Screen::screensHaveSeparateSpaces()) << "a new monitor list keeps the user's choice";
}

} // namespace
} // namespace ui

// The main window's own frame constraint: during a phone call it keeps the
// height the call's strip made room for, even beyond a small screen.
#include "ptui/test/MainWindowTestSupport.h"
#include "ui/Screen.h"

namespace mainwindow::test {
namespace {

class VMSizeNotLimitWindowTest : public MainWindowTest {
protected:
    // A screen whose visible frame (0, 0, 1024 x 675) holds the main window
    // but not the window grown for the strip.
    static constexpr double kVisibleTop = 675;
    // The window's height with the call's strip above its tabs.
    static inline const double kTallWithStrip = 662 + VMSIPReminderView::sipReminderViewHeight();
    void useSmallScreen()
    {
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1024, 700), 25 } });
    }
    ui::Window& window() { return *outlets().window; }
};

// A call starts on the home tab: the window grows by the strip's height,
// above the top of the screen. Ordered front again while the call goes
// on, it keeps that height with its top at the visible top; once the call has
// ended the standard constraint fits it to the screen.
TEST_F(VMSizeNotLimitWindowTest, OrderedFrontDuringACallATooTallWindowKeepsItsHeightBelowTheVisibleTop)
{
    struct Case {
        const char* name;
        bool inCallWhenOrdered;
        double expectedY;
        double expectedHeight;
    };
    const Case cases[] {
        { "call going on", true, kVisibleTop - kTallWithStrip, kTallWithStrip },
        { "call ended", false, 0, kVisibleTop },
    };
    useSmallScreen();
    openSignedInWithPhone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        main().navigateToMeeting();
        const double x = window().frame().origin.x;
        phone->callConnected();
        main().checkSipReminderViewVisible();
        ASSERT_EQ(window().frame().size.height, kTallWithStrip);
        ASSERT_GT(window().frame().maxY(), kVisibleTop);

        if (!c.inCallWhenOrdered)
            phone->callEnded();
        window().makeKeyAndOrderFront();
        EXPECT_EQ(window().frame(), ui::Rect(x, c.expectedY, 360, c.expectedHeight));
        if (c.inCallWhenOrdered)
            phone->callEnded();
    }
}

// The user's moves are held the same way: during a call the grown window
// dragged above the screen comes down to the visible top whole; after the
// call it is fitted to the screen. A too-tall frame whose top is already on
// the screen (a resize keeps the top) takes the standard constraint even
// during a call.
TEST_F(VMSizeNotLimitWindowTest, DuringACallTheUsersMoveKeepsTheHeightOfAWindowDraggedAboveTheScreen)
{
    useSmallScreen();
    openSignedInWithPhone();
    main().navigateToMeeting();
    phone->callConnected();
    main().checkSipReminderViewVisible();
    window().moveByUser(ui::Point(100, 200));
    EXPECT_EQ(window().frame(), ui::Rect(100, kVisibleTop - kTallWithStrip, 360, kTallWithStrip));
    window().resizeByUser(ui::Size(360, 800));
    EXPECT_EQ(window().frame(), ui::Rect(100, 0, 360, kVisibleTop));

    phone->callEnded();
    window().setFrame(ui::Rect(100, 200, 360, kTallWithStrip), false);
    window().moveByUser(ui::Point(100, 200));
    EXPECT_EQ(window().frame(), ui::Rect(100, 0, 360, kVisibleTop));
}

// Without a call a window that fits stays where it is put, and one whose top
// is above the screen comes down: the standard constraint.
TEST_F(VMSizeNotLimitWindowTest, WithoutACallAWindowThatFitsOnlyComesDownBelowTheVisibleTop)
{
    useSmallScreen();
    useRootWithNeighbours();
    open();
    window().setFrame(ui::Rect(50, 10, 360, 662), false);
    window().makeKeyAndOrderFront();
    EXPECT_EQ(window().frame(), ui::Rect(50, 10, 360, 662));
    window().moveByUser(ui::Point(50, 100));
    EXPECT_EQ(window().frame(), ui::Rect(50, kVisibleTop - 662, 360, 662));
}

} // namespace
} // namespace mainwindow::test

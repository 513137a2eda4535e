// The meeting window manager around the side panel: the window widens when
// the panel shows so that the video keeps its size, and narrows back when it
// hides, on one 1440 x 900 screen whose visible frame is (0, 0, 1440, 877).

#include <gtest/gtest.h>

#include "MainWindowStandIns.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

using ui::Rect;

// Drives showing and hiding of the side panel on the main window and compares the window's frames
// at each step. SetUp builds the UI and then empties the journal, so the lines checked later come
// from a test's own steps. A test places the window and sets the panel's width or flags while the
// panel is hidden, then shows and hides it.
class VMMainUIMgrSidePanelTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main().initUI();
        journal.clear();
    }
    ui::Window& window() { return *main().mainWindow(); }
    void place(const Rect& frame) { window().setFrame(frame, true); }
};

TEST_F(VMMainUIMgrSidePanelTest, ShowingWidensTheWindowWithinTheVisibleFrameAndHidingGivesTheOldFrameBack)
{
    struct Case {
        const char* name;
        Rect before;
        float width;
        Rect shown;
    };
    // From x 100 a width of 800 + 320 = 1120 ends at 1220 and fits, so x stays. In the second case
    // 700 + 320 = 1020 fits only from x = 1440 - 1020 = 420. In the third 1300 + 320 = 1620
    // exceeds the screen, so the width is cut to 1440 at x 0.
    const Case cases[] = {
        { "room to grow", Rect(100, 100, 800, 600), 320, Rect(100, 100, 1120, 600) },
        { "near the right edge moves left", Rect(1000, 100, 700, 600), 320, Rect(420, 100, 1020, 600) },
        { "too wide takes the visible width", Rect(100, 50, 1300, 600), 320, Rect(0, 50, 1440, 600) },
        { "a resized panel", Rect(0, 0, 900, 600), 500, Rect(0, 0, 1400, 600) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        factory->sidePanel->width = c.width;
        place(c.before);
        main().showSidePanel();
        EXPECT_TRUE(main().isSidePanelShow());
        EXPECT_TRUE(main().shouldShowSidePanel());
        EXPECT_EQ(window().frame(), c.shown);
        // Also readies the next case: the window is shared by the loop, and showing a panel that
        // is already shown changes nothing.
        main().hideSidePanel();
        EXPECT_FALSE(main().isSidePanelShow());
        EXPECT_EQ(window().frame(), c.before) << "untouched: the exact old frame";
    }
}

TEST_F(VMMainUIMgrSidePanelTest, AWindowMovedWhileThePanelShowedOnlyNarrows)
{
    struct Case {
        const char* name;
        Rect moved;
        Rect hidden;
    };
    // A drift of 10 points in x, y or height still counts as untouched and brings the old frame
    // back. At 11 the user's position and height are kept and only the width shrinks, 1120 - 320 =
    // 800.
    const Case cases[] = {
        { "moved 10: still untouched", Rect(110, 90, 1120, 610), Rect(100, 100, 800, 600) },
        { "moved 11 right", Rect(111, 100, 1120, 600), Rect(111, 100, 800, 600) },
        { "made 20 taller", Rect(100, 100, 1120, 620), Rect(100, 100, 800, 620) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(Rect(100, 100, 800, 600));
        main().showSidePanel();
        place(c.moved);
        main().hideSidePanel();
        EXPECT_EQ(window().frame(), c.hidden);
    }
}

TEST_F(VMMainUIMgrSidePanelTest, AFrameThatDoesNotChangeStillRelaysOutThroughTheUIManager)
{
    // Already as wide as the screen, so showing yields the same frame and no resize follows from
    // the window; the layout must be asked for directly, exactly once.
    place(Rect(0, 100, 1440, 600));
    main().showSidePanel();
    EXPECT_EQ(window().frame(), Rect(0, 100, 1440, 600));
    EXPECT_EQ(linesStartingWith("uiMgr."), (Journal { "uiMgr.windowDidResize" }));

    // Emptied before place(), so the check below covers placing, hiding and showing together.
    journal.clear();
    place(Rect(0, 100, 1000, 600));
    main().hideSidePanel();
    main().showSidePanel();
    EXPECT_TRUE(linesStartingWith("uiMgr.").empty()) << "a changed frame brings its own resize";
}

TEST_F(VMMainUIMgrSidePanelTest, InFullScreenOrWhenThePanelWasOpenAtItsStartTheFrameStays)
{
    place(Rect(100, 100, 800, 600));
    main().setIsFullScreen(true);
    main().showSidePanel();
    EXPECT_TRUE(main().isSidePanelShow());
    EXPECT_FALSE(main().shouldShowSidePanel()) << "the layout keeps the full width in full screen";
    EXPECT_EQ(window().frame(), Rect(100, 100, 800, 600));
    // Hidden before full screen ends; otherwise the next showSidePanel() would find the panel
    // shown and do nothing.
    main().hideSidePanel();

    main().setIsFullScreen(false);
    factory->sidePanel->openedWhenEnterFullScreen = true;
    main().showSidePanel();
    main().hideSidePanel();
    EXPECT_EQ(window().frame(), Rect(100, 100, 800, 600));
    EXPECT_TRUE(linesStartingWith("uiMgr.").empty());
}

TEST_F(VMMainUIMgrSidePanelTest, ShowingTwiceOrHidingWhatIsHiddenDoesNothing)
{
    place(Rect(100, 100, 800, 600));
    main().hideSidePanel();
    EXPECT_EQ(window().frame(), Rect(100, 100, 800, 600));
    main().showSidePanel();
    main().showSidePanel();
    // A second widening would have given 1120 + 320 = 1440.
    EXPECT_EQ(window().frame(), Rect(100, 100, 1120, 600)) << "widened once";
    EXPECT_EQ(factory->sidePanel->getSidePanelView()->superview(), window().contentView());
}

} // namespace
} // namespace confui::test

/*
 * Checks the one shared tooltip: what it shows, where it is placed and what makes it go away. A
 * show call replaces whatever was showing, and its text is sized with the fixed text metric so
 * that frames can be worked out by hand. If a rectangle and a window are passed too, the tooltip
 * follows mouse events and closes when the pointer leaves, on a click, or once the window is gone.
 * Without them it stays until it is closed or given an empty text. The rectangle is in screen
 * coordinates, while mouse events are sent in window coordinates.
 */
#include "VCommonUI/VMTooltipMgr.h"

#include <gtest/gtest.h>

#include "VCommonUI/VMUtil.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

class VMTooltipMgrTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        window = makeWindow(ui::Rect(100, 100, 400, 300));
        window->makeKeyAndOrderFront();
    }

    // The tests all reach the same shared manager, and the first one expects it to start with
    // nothing showing.
    VMTooltipMgr& tooltip() { return *VMTooltipMgr::sharedMgr(); }
    // A row's text field at (10, 10, 200, 20) of the window, in screen coordinates.
    static ui::Rect effectRect() { return ui::Rect(110, 110, 200, 20); }
    // Takes a point in the window. The window's origin is (100, 100), so 100 has to be added both
    // ways to compare it with the effect rectangle.
    void moveMouse(ui::Point inWindow) { sendMouse(window, ui::EventType::MouseMoved, inWindow); }

    ui::WindowRef window;
};

TEST_F(VMTooltipMgrTest, ShowsOneTextHangingFromThePoint)
{
    EXPECT_FALSE(tooltip().isTooltipShowing());
    tooltip().showTooltipWithString("Alice, Bob", ui::Point(500, 400));
    ASSERT_TRUE(tooltip().isTooltipShowing());
    EXPECT_TRUE(tooltip().isTooltipShowingWith("Alice, Bob"));
    // The whole text has to match: the start of a longer list of names does not count as showing.
    EXPECT_FALSE(tooltip().isTooltipShowingWith("Alice"));

    auto frame = tooltip().tooltipWindow()->frame();
    EXPECT_DOUBLE_EQ(frame.origin.x, 500);
    // The point is the tooltip's top left corner, so the window extends downwards from y 400 and
    // its origin lies at 400 - 21.2.
    EXPECT_DOUBLE_EQ(frame.maxY(), 400);
    // Fixed metric at 11 points: 5.5 a character, lines 13.2 high; 4 points of padding.
    EXPECT_DOUBLE_EQ(frame.size.width, 10 * 5.5 + 8);
    EXPECT_DOUBLE_EQ(frame.size.height, 13.2 + 8);
    EXPECT_EQ(tooltip().tooltipWindow()->level(), VMUtil::getPopUpMenuLevel());

    // There is no close call in between: the second text takes the place of the first.
    tooltip().showTooltipWithString("Carol", ui::Point(10, 20));
    EXPECT_TRUE(tooltip().isTooltipShowingWith("Carol"));
    EXPECT_EQ(tooltip().tooltipString(), "Carol");
}

TEST_F(VMTooltipMgrTest, LongTextsWrapAtTheMaximumWidth)
{
    tooltip().showTooltipWithString(std::string(200, 'x') + " " + std::string(20, 'y'), ui::Point(0, 500));
    auto frame = tooltip().tooltipWindow()->frame();
    EXPECT_LE(frame.size.width, VMTooltipMgr::kMaximumWidth);
    // A single line with its padding is 21.2 high, so anything above 26.4 means that the text was
    // wrapped.
    EXPECT_GT(frame.size.height, 2 * 13.2);
}

TEST_F(VMTooltipMgrTest, ClosingAndAnEmptyTextHideIt)
{
    tooltip().showTooltipWithString("Alice", ui::Point(0, 0));
    tooltip().closeTooltip();
    EXPECT_FALSE(tooltip().isTooltipShowing());
    EXPECT_FALSE(tooltip().isTooltipShowingWith("Alice"));

    tooltip().showTooltipWithString("Alice", ui::Point(0, 0));
    // An empty text closes the tooltip that is open instead of leaving an empty box on screen.
    tooltip().showTooltipWithString("", ui::Point(0, 0));
    EXPECT_FALSE(tooltip().isTooltipShowing());
    tooltip().closeTooltip(); // closing twice is harmless
}

TEST_F(VMTooltipMgrTest, StaysWhileThePointerIsInItsRectAndClosesWhenItLeaves)
{
    tooltip().showTooltipWithString("Alice", ui::Point(125, 95), effectRect(), window);
    // This is (150, 115) on screen, inside the rectangle that spans 110 to 310 across and 110 to
    // 130 up. The next move, to (150, 140), leaves it through the top.
    moveMouse(ui::Point(50, 15));
    EXPECT_TRUE(tooltip().isTooltipShowingWith("Alice"));
    moveMouse(ui::Point(50, 40));
    EXPECT_FALSE(tooltip().isTooltipShowing());
}

TEST_F(VMTooltipMgrTest, AClickOrTheWindowGoingAwayClosesIt)
{
    tooltip().showTooltipWithString("Alice", ui::Point(125, 95), effectRect(), window);
    // The click lands inside the rectangle, where a mere move would keep the tooltip, so it is the
    // button press that closes it.
    sendMouse(window, ui::EventType::LeftMouseDown, ui::Point(50, 15));
    EXPECT_FALSE(tooltip().isTooltipShowing());

    tooltip().showTooltipWithString("Bob", ui::Point(125, 95), effectRect(), window);
    window->orderOut();
    // With no window the point is already in screen coordinates and lies inside the rectangle. The
    // tooltip therefore closes because its window has gone, not because the pointer left.
    sendMouse(nullptr, ui::EventType::MouseMoved, ui::Point(150, 115));
    EXPECT_FALSE(tooltip().isTooltipShowing());
}

TEST_F(VMTooltipMgrTest, WithoutARectItStaysUntilClosed)
{
    tooltip().showTooltipWithString("Alice", ui::Point(125, 95), effectRect(), window);
    // Showing without a rectangle must also forget the one from the call before. Otherwise the
    // move to (450, 350) on screen would count as leaving it and close the header's tooltip.
    tooltip().showTooltipWithString("Header", ui::Point(300, 300));
    moveMouse(ui::Point(350, 250));
    sendMouse(window, ui::EventType::LeftMouseDown, ui::Point(350, 250));
    EXPECT_TRUE(tooltip().isTooltipShowingWith("Header"));
}

} // namespace

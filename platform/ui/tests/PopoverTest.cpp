/*
 * Opens a popover beside a rectangle of an anchor view and checks where its window lands, that
 * closing hides it, and that it refuses to open without a place or content. The fixture puts the
 * anchor in a borderless window, so view coordinates turn into screen coordinates by adding
 * origins alone.
 */
#include "ui/Popover.h"

#include <gtest/gtest.h>

#include "ui/View.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class PopoverTest : public test::UITest {
protected:
    void SetUp() override
    {
        test::UITest::SetUp();
        window = makeWindow(Rect(100, 100, 400, 300), WindowStyle::Borderless);
        anchor = View::create(Rect(50, 40, 100, 100));
        window->contentView()->addSubview(anchor);
        window->orderFront();
        popover = Popover::create();
        popover->setContentView(View::create(Rect(0, 0, 60, 20)));
    }
    WindowRef window;
    ViewRef anchor;
    PopoverRef popover;
};

TEST_F(PopoverTest, ItOpensAgainstTheChosenEdgeOfTheRectangle)
{
    // The rectangle (10, 8, 16, 16) of the anchor is (160, 148, 16, 16) on the screen.
    struct Case { RectEdge edge; Rect frame; };
    // The content is 60 by 20 and is centred along the chosen edge. For MinY, x is 160 + (16 - 60)
    // / 2 = 138 and y is 148 - 20 = 128; for MaxX, x is 160 + 16 = 176 and y is 148 + (16 - 20) /
    // 2 = 146.
    for (const Case& c : { Case { RectEdge::MinY, Rect(138, 128, 60, 20) }, Case { RectEdge::MaxY, Rect(138, 164, 60, 20) },
                           Case { RectEdge::MinX, Rect(100, 146, 60, 20) }, Case { RectEdge::MaxX, Rect(176, 146, 60, 20) } }) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        // The popover isn't closed between cases, so showing it again must also move one that is
        // already open.
        popover->showRelativeToRect(Rect(10, 8, 16, 16), anchor, c.edge);
        ASSERT_TRUE(popover->isShown());
        EXPECT_EQ(popover->popoverWindow()->frame(), c.frame);
        EXPECT_TRUE(popover->popoverWindow()->isVisible());
        EXPECT_EQ(popover->popoverWindow()->contentView(), popover->contentView());
    }
    EXPECT_EQ(popover->positioningView(), anchor);
}

TEST_F(PopoverTest, ClosingHidesItsWindow)
{
    popover->showRelativeToRect(Rect(0, 0, 16, 16), anchor, RectEdge::MinY);
    // Held across close so that the window's visibility can still be checked afterwards.
    auto shownIn = popover->popoverWindow();
    popover->close();
    EXPECT_FALSE(popover->isShown());
    EXPECT_FALSE(shownIn->isVisible());
    popover->close();
    EXPECT_FALSE(popover->isShown()) << "closing twice is harmless";
}

TEST_F(PopoverTest, NothingOpensForAViewInNoWindowOrWithoutContent)
{
    popover->showRelativeToRect(Rect(0, 0, 16, 16), View::create(Rect(0, 0, 10, 10)), RectEdge::MinY);
    EXPECT_FALSE(popover->isShown());
    EXPECT_TRUE(log().contains("in no window"));
    auto empty = Popover::create();
    empty->showRelativeToRect(Rect(0, 0, 16, 16), anchor, RectEdge::MinY);
    EXPECT_FALSE(empty->isShown());
    EXPECT_TRUE(log().contains("no content"));
}

} // namespace
} // namespace ui

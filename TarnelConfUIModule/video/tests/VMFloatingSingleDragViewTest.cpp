// The resize grip of the floating single video: a drag of its corner gives
// the window a new 16:9 size with the top edge kept; small movements do not.
// The grip is the one the meeting's floating window made for itself.
#include <gtest/gtest.h>

#include "LiveStripTestSupport.h"
#include "ui/Cursor.h"
#include "ui/GraphicsContext.h"
#include "video/floating/VMFloatingSingleDragView.h"

namespace confui::test {
namespace {

class VMFloatingSingleDragViewTest : public LiveStripTest {
protected:
    void SetUp() override
    {
        LiveStripTest::SetUp();
        if (HasFatalFailure())
            return;
        // The grip is taken from the window, so the window has to exist first; the last assertion
        // makes sure that the grip really sits in it.
        window = floatingWindow(kStart);
        ASSERT_NE(window, nullptr);
        grip = window->draggingView();
        ASSERT_NE(grip, nullptr);
        ASSERT_EQ(grip->window(), window) << "the grip is in the floating window";
    }

    // Presses at a screen point and drags the pointer by (dx, dy).
    void dragBy(double dx, double dy)
    {
        // 235 across and 10 up from the lower left corner is (335, 541) on the screen, close to
        // the lower right corner of the 244 wide window.
        const ui::Point press { kStart.origin.x + 235, kStart.origin.y + 10 };
        grip->mouseDown(*mouse(ui::EventType::LeftMouseDown, inWindow(press)));
        // The target is converted from the screen at the time of the drag. The y axis points up,
        // so a negative dy pulls the corner down and makes the window taller.
        grip->mouseDragged(*mouse(ui::EventType::LeftMouseDragged, inWindow({ press.x + dx, press.y + dy })));
    }
    ui::Point inWindow(ui::Point onScreen) const { return window->convertPointFromScreen(onScreen); }

    // The top edge is at 531 + 169 = 700, the value that resizing has to keep.
    const ui::Rect kStart { 100, 531, 244, 169 };
    std::shared_ptr<VPFloatVideoPListWindow> window;
    std::shared_ptr<VMFloatingSingleDragView> grip;
};

TEST_F(VMFloatingSingleDragViewTest, DraggingTheCornerResizesAtSixteenByNineKeepingTheTopEdge)
{
    struct Case {
        const char* what;
        double dx, dy;
        ui::Rect result;
        bool resizes;
    };
    // The 16:9 part is the width less 4 and the height less 34: 240 x 135 at the least size and
    // 640 x 360 at the largest. Pulling down by 60 makes the height 229, so 195 x 16 / 9 + 4 gives
    // 351 across, and the origin drops to 700 - 229 = 471.
    const Case cases[] = {
        { "right and down", 100, -60, { 100, 471, 351, 229 }, true },
        { "left and up, below the least size", -100, 40, { 100, 531, 244, 169 }, true },
        { "far past the largest size", 500, -300, { 100, 306, 644, 394 }, true },
        { "straight down", 0, -60, { 100, 471, 351, 229 }, true },
        { "straight left", -60, 0, { 100, 531, 244, 169 }, true },
        { "a few points", 3, 3, { 100, 531, 244, 169 }, false },
        { "five across, five down", 5, -5, { 100, 531, 244, 169 }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left another size, and the grip measures from the frame it
        // finds at the press.
        window->setFrame(kStart, true);
        dragBy(c.dx, c.dy);
        EXPECT_EQ(window->frame(), c.result);
        EXPECT_EQ(window->frame().origin.y + window->frame().size.height, 700) << "the top edge stays";
        // The frame alone cannot tell a drag held at the least size from one too small to begin;
        // this flag does.
        EXPECT_EQ(grip->isInDragging(), c.resizes);
        // The starting frame is recorded at the press, even when the movement stays too small for
        // a drag.
        EXPECT_EQ(grip->initialDragRect(), kStart);
        grip->mouseUp(*mouse(ui::EventType::LeftMouseUp, { 235, 10 }));
        EXPECT_FALSE(grip->isInDragging());
    }
}

TEST_F(VMFloatingSingleDragViewTest, ResizingDoesNotMoveTheWindowAndReleasingStopsTheDrag)
{
    dragBy(100, -60);
    EXPECT_EQ(window->frame().origin.x, kStart.origin.x) << "the grip's drag is no body drag";
    EXPECT_EQ(window->frame().maxY(), kStart.maxY());
    // Cleared just before the release, so that the flag found afterwards comes from the release
    // itself.
    grip->setNeedsDisplay(false);
    grip->mouseUp(*mouse(ui::EventType::LeftMouseUp, { 235, 10 }));
    EXPECT_FALSE(window->isDragging());
    EXPECT_TRUE(grip->needsDisplay()) << "the window redraws its grip once the drag stops";
}

TEST_F(VMFloatingSingleDragViewTest, GripLinesShowOnlyWhenAskedAndTheCursorCoversTheGrip)
{
    ui::GraphicsContext context;
    ui::GraphicsContext::CurrentScope scope(&context);
    grip->drawRect(grip->bounds());
    EXPECT_TRUE(context.operations().empty());

    grip->showDraggingArea(true);
    grip->drawRect(grip->bounds());
    // The context collects operations across both drawings; the first added none, so all six
    // belong to the second.
    ASSERT_EQ(context.operations().size(), 6u);
    const auto& first = context.operations().front();
    EXPECT_DOUBLE_EQ(first.lineWidth, 1.7);
    EXPECT_TRUE(first.color->isEqualToColor(*ui::Color::blackColor()));
    // The second line is white and thinner than the black one before it, 1.3 against 1.7.
    EXPECT_TRUE(context.operations()[1].color->isEqualToColor(*ui::Color::whiteColor()));
    EXPECT_DOUBLE_EQ(context.operations()[1].lineWidth, 1.3);

    // Discarding first leaves exactly the one rectangle that the reset adds, whatever was
    // registered before.
    grip->discardCursorRects();
    grip->resetCursorRects();
    ASSERT_EQ(grip->cursorRects().size(), 1u);
    EXPECT_EQ(grip->cursorRects().front().rect, grip->bounds());
    grip->cleanup();
    EXPECT_TRUE(grip->cursorRects().empty());
    EXPECT_EQ(grip->dragCursor(), nullptr);
}

TEST_F(VMFloatingSingleDragViewTest, AGripWithoutWindowResizesNothing)
{
    // This grip is told about the window but is never added to a view in it, so the press records
    // no starting frame.
    auto loose = VMFloatingSingleDragView::create(ui::Rect(0, 0, 15, 15), window);
    loose->mouseDown(*mouse(ui::EventType::LeftMouseDown, { 5, 5 }));
    EXPECT_EQ(loose->initialDragRect(), ui::Rect());
    // After the clean-up a drag must not reach the window either, although the window itself lives
    // on.
    loose->cleanup();
    loose->mouseDragged(*mouse(ui::EventType::LeftMouseDragged, { 100, -60 }));
    EXPECT_EQ(window->frame(), kStart);
}

} // namespace
} // namespace confui::test

// The floating video window: resizing the single video with the grip, the
// large size kept on the screen and the corner given back, dragging; the
// meeting's own floating window and floating video manager.
#include <memory>

#include "LiveStripTestSupport.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/floating/VPFloatVideoPListWindow.h"

namespace confui::test {
namespace {

// The rectangle the grip proposes when the pointer moved by (dx, dy) from
// the press: the bottom-right corner follows the pointer.
ui::Rect gripRect(const ui::Rect& frame, double dx, double dy)
{
    // The y axis points up, so the top edge is the origin plus the height, and a downward drag has
    // a negative dy. From (100, 531, 244, 169) with dx 100 and dy -60, the top is 700, the width
    // 344, the height 229 and the new origin (100, 471).
    const double top = frame.origin.y + frame.size.height;
    return { frame.origin.x, top - (frame.size.height - dy), frame.size.width + dx, frame.size.height - dy };
}

using PListWindowTest = LiveFloatingWindowTest;

TEST_F(PListWindowTest, GripKeepsSixteenByNineBelowTheBarAndTheTopEdge)
{
    ASSERT_EQ(window->frame(), ui::Rect(100, 531, 244, 169));
    struct Case {
        const char* what;
        double dx, dy;
        ui::Rect result;
    };
    // A frame is its picture plus 4 in width and 34 in height: 244 x 169 holds 240 x 135, and 644
    // x 394 holds 640 x 360. The larger request leads. Dragging 60 down asks for a picture 195
    // high, so 347 wide and a frame of 351; dragging 200 to the right asks for 440 wide, so 248
    // high and a frame of 282.
    const Case cases[] = {
        { "wider and taller", 100, -60, { 100, 471, 351, 229 } },
        { "below the least video width", -100, 40, { 100, 531, 244, 169 } },
        { "past the largest", 500, -300, { 100, 306, 644, 394 } },
        { "straight down", 0, -60, { 100, 471, 351, 229 } },
        { "wider only: the height follows", 200, 0, { 100, 418, 444, 282 } },
    };
    const ui::Rect start = window->frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->setFrame(start, true);
        window->drag2Frame(gripRect(start, c.dx, c.dy));
        EXPECT_EQ(window->frame(), c.result);
        EXPECT_EQ(window->frame().origin.y + window->frame().size.height, 700) << "the top edge stays";
    }
}

TEST_F(PListWindowTest, SizeLimitsAreExclusiveAndTheBoundsKeepTheWidth)
{
    struct Case {
        double width;
        ui::Size size;
    };
    // Between the limits this call leaves the ratio alone, so 643 wide is still 169 high. Past a
    // limit both sides are replaced.
    const Case cases[] = {
        { 245, { 245, 169 } },  // video 241: unchanged
        { 244.5, { 244, 169 } }, // video 240: the width truncated, the height kept
        { 643, { 643, 169 } },  // video 639: unchanged
        { 644.7, { 644, 169 } }, // video 640: truncated
        { 243, { 244, 169 } },  // video 239: the small size
        { 645, { 644, 394 } },  // video 641: the large size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const ui::Rect result = window->constrainDragRectFromRect(ui::Rect(100, 531, c.width, 169));
        EXPECT_EQ(result.size, c.size);
        EXPECT_EQ(result.origin.y + result.size.height, 700);
    }
}

TEST_F(PListWindowTest, LargeSizeStaysOnTheScreenAndTheCornerComesBack)
{
    // The top edge is at 269, so the large size would reach down to 269 - 394 = -125. The window
    // is lifted to 0 instead, and that shift is what has to be undone later.
    window->setFrame(ui::Rect(100, 100, 244, 169), true);
    window->onFloatingToggleSingleLarge();
    EXPECT_EQ(window->frame(), ui::Rect(100, 0, 644, 394)) << "moved up into the screen";
    EXPECT_TRUE(window->isNeedRecoverWindowLocation());
    EXPECT_EQ(floating().displayingVideoType(), kVMFloatingVideoTypeSingleLarge) << "the bar's switch reached the manager";

    window->onFloatingToggleSingleSmall();
    EXPECT_EQ(window->frame(), ui::Rect(100, 100, 244, 169));
    EXPECT_FALSE(window->isNeedRecoverWindowLocation());
    EXPECT_EQ(floating().displayingVideoType(), kVMFloatingVideoTypeSingleSmall);

    window->setFrame(ui::Rect(1000, 400, 244, 169), true);
    window->onFloatingToggleSingleLarge();
    EXPECT_EQ(window->frame(), ui::Rect(796, 175, 644, 394)) << "kept left of the screen's right edge";
    // The left and top edges are compared instead of the whole frame: 400 + 169 = 569.
    window->onFloatingToggleMinimize();
    EXPECT_EQ(window->frame().origin.x, 1000);
    EXPECT_EQ(window->frame().origin.y + window->frame().size.height, 569) << "the old top-left corner";

    // With the top edge at 869 the large size ends at 475 and reaches x 944, inside the 1440-wide
    // screen, so nothing is shifted.
    window->setFrame(ui::Rect(300, 700, 244, 169), true);
    window->onFloatingToggleSingleLarge();
    EXPECT_FALSE(window->isNeedRecoverWindowLocation()) << "room enough: nothing to give back";
    EXPECT_EQ(window->frame(), ui::Rect(300, 475, 644, 394));
}

TEST_F(PListWindowTest, MovingTheWindowMeanwhileKeepsItsNewPlace)
{
    window->setFrame(ui::Rect(100, 100, 244, 169), true);
    window->onFloatingToggleSingleLarge();
    ASSERT_TRUE(window->isNeedRecoverWindowLocation());

    // The press lands 14 below the top of the 394-high window, and the pointer then goes 50 to the
    // right, taking the origin from 100 to 150.
    window->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 10, 380 }));
    window->mouseDragged(*ui::Event::mouseEvent(ui::EventType::LeftMouseDragged, { 60, 380 }));
    EXPECT_EQ(window->frame().origin, ui::Point(150, 0));
    window->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, { 60, 380 }));
    EXPECT_FALSE(window->isNeedRecoverWindowLocation());

    window->onFloatingToggleSingleSmall();
    // The moved window's top edge is at 394, so the small size starts at 394 - 169 = 225. Going
    // back to the old corner would have given (100, 100).
    EXPECT_EQ(window->frame(), ui::Rect(150, 225, 244, 169)) << "the top-left corner of the moved window";
}

} // namespace
} // namespace confui::test

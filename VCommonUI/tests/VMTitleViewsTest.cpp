// The views that show a title between offsets: the moving info view of a
// floating strip and the wrapping warning view of a bubble; and the
// background view they sit on.
#include "VCommonUI/VMBOWarningView.h"
#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMMovingWindowInfoView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/BezierPath.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

class VMTitleViewsTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
};

TEST_F(VMTitleViewsTest, TheInfoViewPrefersItsTitleWidthPlusBothOffsets)
{
    auto info = VMMovingWindowInfoView::create(ui::Rect(0, 0, 210, 28));
    info->setTitleFont(ui::Font::systemFontOfSize(12));
    info->setLeftOffset(12);
    info->setTitle("Sharing");
    // Seven letters of 6 points make 42, and the left offset of 12 counts at both ends, which
    // gives 66. The present width of 210 plays no part.
    EXPECT_EQ(info->preferredWidth(), 12 + 7 * 6 + 12);
    info->setTitleOnLeftSide(true);
    EXPECT_EQ(info->titleLabel()->frame().origin.x, 12);
    // The label takes all the room between the offsets, 186 points, and not just the width of its
    // text. That is why its alignment decides where the title appears.
    EXPECT_EQ(info->titleLabel()->frame().size.width, 210 - 24);
    EXPECT_EQ(info->titleLabel()->alignment(), ui::TextAlignment::Left);
    info->setTitleOnLeftSide(false);
    EXPECT_EQ(info->titleLabel()->alignment(), ui::TextAlignment::Center);
    info->setUpsideDownMode(true);
    EXPECT_TRUE(info->isFlipped());
}

TEST_F(VMTitleViewsTest, DraggingTheInfoViewMovesItsWindow)
{
    // A borderless window has no title bar, so the view covers the window's whole area and event
    // points can be read as places in the view.
    auto window = makeWindow(ui::Rect(100, 100, 210, 28), ui::WindowStyle::Borderless);
    auto info = VMMovingWindowInfoView::create(ui::Rect(0, 0, 210, 28));
    window->contentView()->addSubview(info);
    const int number = window->windowNumber();
    // The press at (10, 10) is the place the drag holds on to. Dragging to (30, 5) is 20 right and
    // 5 down, which takes the window from (100, 100) to (120, 95).
    info->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, ui::Point(10, 10), number));
    info->mouseDragged(*ui::Event::mouseEvent(ui::EventType::LeftMouseDragged, ui::Point(30, 5), number));
    EXPECT_EQ(window->frame().origin, ui::Point(120, 95));
    // The window moved under the pointer: the same place in the window is no
    // further move.
    info->mouseDragged(*ui::Event::mouseEvent(ui::EventType::LeftMouseDragged, ui::Point(10, 10), number));
    EXPECT_EQ(window->frame().origin, ui::Point(120, 95));
    info->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, ui::Point(10, 10), number));
    // If the press were still remembered, this would move the window by 40 both ways, to (160,
    // 135).
    info->mouseDragged(*ui::Event::mouseEvent(ui::EventType::LeftMouseDragged, ui::Point(50, 50), number));
    EXPECT_EQ(window->frame().origin, ui::Point(120, 95)) << "no drag after the button went up";
}

TEST_F(VMTitleViewsTest, TheWarningViewWrapsAndFitsItsHeight)
{
    // The height of 560 is far too large on purpose: sizeToFit must shrink it while the origin and
    // the width stay as they are.
    auto warning = VMBOWarningView::create(ui::Rect(0, 3, 260, 560));
    warning->setTitleFont(ui::Font::systemFontOfSize(12));
    warning->setLeftOffset(15);
    std::string text;
    for (int word = 0; word < 10; ++word)
        text += word ? " abcde" : "abcde";
    // The room is 260 less 15 at each side. Six words with their spaces take 35 characters or 210
    // points, and a seventh would need 246, so ten words split into six and four. Two lines make
    // 28.8, rounded up to 29.
    warning->setTitle(text);
    warning->sizeToFit();
    // 230 points of room hold six words of 36 points: two lines of 14.4.
    EXPECT_EQ(warning->frame(), ui::Rect(0, 3, 260, 29));
    EXPECT_TRUE(warning->titleLabel()->wraps());
}

TEST_F(VMTitleViewsTest, TheBackgroundViewShapesItsCornersAndDrawsItsBorder)
{
    auto background = VMBackgroundView::create(ui::Rect(0, 0, 210, 28));
    auto green = ui::Color::colorWithDeviceRed(0.3, 0.79, 0.0, 1.0);
    auto border = ui::Color::colorWithDeviceRed(0.28, 0.73, 0.0, 1.0);
    background->setBackgroundColor(green);
    background->setBorderColor(border);
    background->setCornerRadius(3);
    // Type 4 limits the radius to the left corners. The outline checks at the end depend on it.
    background->setCornerType(4);
    ui::GraphicsContext context;
    background->displayInContext(context);
    const auto ops = context.operationsOf(background.get());
    // The order matters: the fill comes first and the border second, so the border is not painted
    // over.
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].color, green);
    EXPECT_EQ(ops[1].color, border);
    // Rounded on the left only: the right side is one straight edge.
    const auto& edges = ops[0].path->elements();
    ASSERT_GE(edges.size(), 2u);
    // The outline starts at the lower right corner and its first step is a line up the full height
    // of 28, so neither right corner has a curve.
    EXPECT_EQ(edges[0].points[0], ui::Point(210, 0));
    EXPECT_EQ(edges[1].type, ui::BezierPath::ElementType::LineTo);
    EXPECT_EQ(edges[1].points[0], ui::Point(210, 28));
    EXPECT_FALSE(ops[0].path->shape()) << "not a rectangle rounded all round";
}

} // namespace

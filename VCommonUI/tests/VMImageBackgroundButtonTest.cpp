// The button with a background image per state, and the framework's rounded
// background shape.
#include "VCommonUI/VMImageBackgroundButton.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "VCommonUI/VMBezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

// Each test gets a fixture of its own, and with it a new button without images or colour, so no
// state carries over.
class VMImageBackgroundButtonTest : public ui::test::UITest {
protected:
    // Draws only the background, into a context that records its operations, and needs no window
    // for it. The context is new for each call, so the returned list holds a single drawing and
    // its size can be compared directly.
    std::vector<ui::DrawOperation> drawn()
    {
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        button->drawBackground();
        return context.operations();
    }
    std::shared_ptr<VMImageBackgroundButton> button = VMImageBackgroundButton::create(ui::Rect(0, 0, 80, 28));
};

TEST_F(VMImageBackgroundButtonTest, EachStateDrawsItsImageOverTheWholeButtonOrTheNormalOne)
{
    button->setBackgroundImage(ui::Image::imageNamed("bg_normal"));
    button->setPressBackgroundImage(ui::Image::imageNamed("bg_press"));
    struct Case {
        bool hovered;
        bool pressed;
        const char* image;
    };
    // No hover image is set yet, so the hovered case has to fall back to the normal image. The
    // pressed case has its own image and uses it.
    for (const Case& c : { Case { false, false, "bg_normal" }, Case { true, false, "bg_normal" }, Case { false, true, "bg_press" } }) {
        button->setHovered(c.hovered);
        button->setHighlighted(c.pressed);
        const auto ops = drawn();
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].kind, ui::DrawOperation::Kind::DrawImage);
        EXPECT_EQ(ops[0].image->name(), c.image);
        EXPECT_EQ(ops[0].rect, button->bounds());
    }
    button->setHoverBackgroundImage(ui::Image::imageNamed("bg_hover"));
    // The loop ends with the button pressed, so the press is cleared here to let the hover state
    // alone choose the image.
    button->setHighlighted(false);
    button->setHovered(true);
    EXPECT_EQ(button->getDisplayBackgroundImage()->name(), "bg_hover");
}

TEST_F(VMImageBackgroundButtonTest, WithoutAnImageItDrawsAsThePlainButton)
{
    EXPECT_TRUE(drawn().empty()) << "no image and no colour: nothing";
    // With a colour but still no image, the background comes from a filled path, not from an image
    // operation.
    button->setBackgroundColor(ui::Color::whiteColor());
    const auto ops = drawn();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, ui::DrawOperation::Kind::FillPath);
}

TEST_F(VMImageBackgroundButtonTest, TheCustomTooltipIsKeptAsGiven)
{
    EXPECT_EQ(button->customTooltip(), "");
    button->setCustomTooltip("Dock to top");
    EXPECT_EQ(button->customTooltip(), "Dock to top");
}

// A window gives it the keyboard focus (plain buttons refuse it).
TEST_F(VMImageBackgroundButtonTest, ItTakesTheKeyboardFocusInItsWindow)
{
    auto window = ui::Window::create(ui::Rect(0, 0, 200, 100), 0);
    window->contentView()->addSubview(button);
    // The window is never brought to the front: taking the first responder role depends on the
    // button agreeing to it, not on the window being key.
    EXPECT_TRUE(window->makeFirstResponder(button));
    EXPECT_EQ(window->firstResponder(), button);
}

TEST_F(VMImageBackgroundButtonTest, TheRoundedShapeCoversTheRectWithItsRadiusHeldToHalfASide)
{
    struct Case {
        double radius;
        bool flipped;
        double corner;
    };
    // The rect is 40 by 10, so half its shorter side is 5: a radius of 50 is cut to 5, 3 stays as
    // it is, and -1 becomes 0. Flipping changes neither the rect nor the radii.
    for (const Case& c : { Case { 3, false, 3 }, Case { 3, true, 3 }, Case { 50, false, 5 }, Case { -1, false, 0 } }) {
        auto path = VMBezierPath::getBezierPath(ui::Rect(2, 3, 40, 10), 7, c.radius, c.flipped);
        ASSERT_TRUE(path && path->shape());
        EXPECT_EQ(path->shape()->rect, ui::Rect(2, 3, 40, 10));
        EXPECT_DOUBLE_EQ(path->shape()->xRadius, c.corner) << c.radius;
        EXPECT_DOUBLE_EQ(path->shape()->yRadius, c.corner) << c.radius;
    }
}

// A card's outline: square at its origin, every other corner rounded.
TEST_F(VMImageBackgroundButtonTest, TheThreeCornerShapeKeepsOnlyItsOriginCornerSquare)
{
    using Type = ui::BezierPath::ElementType;
    auto path = VMBezierPath::bezierPathWithThreeCornorsRoundedRect(ui::Rect(10, 20, 100, 50), 12);
    ASSERT_TRUE(path);
    std::vector<std::pair<Type, ui::Point>> ends;
    // A curve stores two control points before its end point, so its end is points[2]; the other
    // elements have theirs in points[0]. Only the ends are compared, not the control points.
    for (const auto& element : path->elements())
        ends.push_back({ element.type, element.type == Type::CurveTo ? element.points[2] : element.points[0] });
    // The rect runs from x 10 to 110 and y 20 to 70. With a radius of 12 the straight edges stop
    // at 98, 32, 58 and 22. No curve touches (10, 20): the path starts there and closes straight
    // back from (10, 58). The closing entry borrows its point from the path itself, so only its
    // type is really compared.
    const std::vector<std::pair<Type, ui::Point>> expected {
        { Type::MoveTo, { 10, 20 } },  { Type::LineTo, { 98, 20 } },   { Type::CurveTo, { 110, 32 } },
        { Type::LineTo, { 110, 58 } }, { Type::CurveTo, { 98, 70 } },  { Type::LineTo, { 22, 70 } },
        { Type::CurveTo, { 10, 58 } }, { Type::ClosePath, ends.back().second },
    };
    EXPECT_EQ(ends, expected);
    // The rounded corners must stay inside the rect and the edges must still reach its four sides.
    EXPECT_EQ(path->bounds(), ui::Rect(10, 20, 100, 50));
}

} // namespace

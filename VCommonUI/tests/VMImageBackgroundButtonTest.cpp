// The button with a background image per state, and the framework's rounded
// background shape.
#include "VCommonUI/VMImageBackgroundButton.h"

#include <gtest/gtest.h>

#include "VCommonUI/VMBezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

class VMImageBackgroundButtonTest : public ui::test::UITest {
protected:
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
    button->setHighlighted(false);
    button->setHovered(true);
    EXPECT_EQ(button->getDisplayBackgroundImage()->name(), "bg_hover");
}

TEST_F(VMImageBackgroundButtonTest, WithoutAnImageItDrawsAsThePlainButton)
{
    EXPECT_TRUE(drawn().empty()) << "no image and no colour: nothing";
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
    for (const Case& c : { Case { 3, false, 3 }, Case { 3, true, 3 }, Case { 50, false, 5 }, Case { -1, false, 0 } }) {
        auto path = VMBezierPath::getBezierPath(ui::Rect(2, 3, 40, 10), 7, c.radius, c.flipped);
        ASSERT_TRUE(path && path->shape());
        EXPECT_EQ(path->shape()->rect, ui::Rect(2, 3, 40, 10));
        EXPECT_DOUBLE_EQ(path->shape()->xRadius, c.corner) << c.radius;
        EXPECT_DOUBLE_EQ(path->shape()->yRadius, c.corner) << c.radius;
    }
}

} // namespace

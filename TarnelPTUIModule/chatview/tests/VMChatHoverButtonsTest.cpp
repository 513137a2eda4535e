// What the chevron and the triangle beside messages draw.
#include <gtest/gtest.h>

#include <vector>

#include "chatview/hover/VMChatExpandableButton.h"
#include "chatview/hover/VMChatMoreButton.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace {

using VMChatHoverButtonsTest = ui::test::UITest;
using Kind = ui::DrawOperation::Kind;

// The state operations Save, Restore and Concat are left out, so an index into the result counts
// only what is painted, in painting order.
std::vector<ui::DrawOperation> drawnBy(ui::View& view)
{
    ui::GraphicsContext context;
    view.drawSelfInContext(context);
    std::vector<ui::DrawOperation> drawn;
    for (const auto& op : context.operations())
        if (op.kind != Kind::Save && op.kind != Kind::Restore && op.kind != Kind::Concat)
            drawn.push_back(op);
    return drawn;
}

// For a move or a line points[0] is its end point, which is enough for the straight-edged shapes
// here. Closing a path adds no corner and is skipped.
std::vector<ui::Point> pathPoints(const ui::BezierPath& path)
{
    std::vector<ui::Point> points;
    for (const auto& element : path.elements())
        if (element.type != ui::BezierPath::ElementType::ClosePath)
            points.push_back(element.points[0]);
    return points;
}

// The expected colour is converted to the space of the drawn one first, so the same colour given
// in another space still matches. An operation without a colour does not match.
bool isPaintedIn(const ui::ColorRef& colour, const ui::ColorRef& expected)
{
    return colour && colour->isEqualToColor(*expected->colorUsingColorSpace(colour->colorSpace()));
}

// White runs from 0 to 1, so the tests divide byte values by 255.
ui::ColorRef greyInSRGB(double white) { return ui::Color::colorWithSRGBRed(white, white, white, 1); }

TEST_F(VMChatHoverButtonsTest, TheMoreButtonDrawsAFramedChevronOrADarkOneWhilePressed)
{
    auto button = VMChatMoreButton::create(ui::Rect(0, 0, 18, 16));
    // In an unflipped view y grows upwards, so the chevron's tip at y 5.5 is its lowest point and
    // the shape points down.
    EXPECT_FALSE(button->isFlipped());
    // The corners come in drawing order, starting at the notch (9, 8) and running round by the
    // left arm, the tip and the right arm.
    const std::vector<ui::Point> chevron { { 9, 8 }, { 6, 10 }, { 5, 9 }, { 9, 5.5 }, { 13, 9 }, { 12, 10 } };

    auto normal = drawnBy(*button);
    ASSERT_EQ(normal.size(), 4u);
    EXPECT_EQ(normal[0].kind, Kind::FillRect);
    EXPECT_EQ(normal[0].rect, ui::Rect(0, 0, 18, 16));
    EXPECT_TRUE(isPaintedIn(normal[0].color, ui::Color::whiteColor()));
    // Operation 1 fills the rounded frame and operation 2 strokes it. Both use the button's bounds
    // drawn in by one point on each side: 18 by 16 becomes 16 by 14.
    for (int i : { 1, 2 }) {
        EXPECT_EQ(normal[i].kind, i == 1 ? Kind::FillPath : Kind::StrokePath);
        ASSERT_TRUE(normal[i].path && normal[i].path->shape());
        EXPECT_EQ(normal[i].path->shape()->rect, ui::Rect(1, 1, 16, 14));
        EXPECT_EQ(normal[i].path->shape()->xRadius, 3);
        EXPECT_TRUE(isPaintedIn(normal[i].color, greyInSRGB(i == 1 ? 250.0 / 255 : 180.0 / 255)));
    }
    EXPECT_EQ(normal[3].kind, Kind::FillPath);
    EXPECT_EQ(pathPoints(*normal[3].path), chevron);
    EXPECT_TRUE(isPaintedIn(normal[3].color, greyInSRGB(180.0 / 255)));

    button->setHighlighted(true);
    auto pressed = drawnBy(*button);
    // A pressed button has no outline, so there is one operation fewer, and its dark frame fills
    // the whole bounds.
    ASSERT_EQ(pressed.size(), 3u);
    EXPECT_EQ(pressed[1].kind, Kind::FillPath);
    ASSERT_TRUE(pressed[1].path->shape());
    EXPECT_EQ(pressed[1].path->shape()->rect, ui::Rect(0, 0, 18, 16));
    EXPECT_TRUE(isPaintedIn(pressed[1].color, greyInSRGB(1.0 / 3)));
    EXPECT_EQ(pathPoints(*pressed[2].path), chevron);
    EXPECT_TRUE(isPaintedIn(pressed[2].color, ui::Color::whiteColor()));
}

TEST_F(VMChatHoverButtonsTest, TheExpandButtonPointsDownWhileExpandedAndRightWhileCollapsed)
{
    auto button = VMChatExpandableButton::create(ui::Rect(0, 0, 24, 20));
    struct Case {
        bool expanded;
        std::vector<ui::Point> triangle;
    };
    // Both triangles have a base of 8 and a height of 4 around the centre (12, 10). The expanded
    // one has its tip at a larger y than its base, the collapsed one at a larger x.
    for (const Case& c : { Case { true, { { 8, 8 }, { 16, 8 }, { 12, 12 } } },
                           Case { false, { { 10, 14 }, { 10, 6 }, { 14, 10 } } } }) {
        SCOPED_TRACE(c.expanded);
        button->setIsExpanded(c.expanded);
        auto drawn = drawnBy(*button);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].kind, Kind::FillRect);
        // The background comes first even though it is clear, so the triangle is the second
        // operation.
        EXPECT_TRUE(isPaintedIn(drawn[0].color, ui::Color::clearColor()));
        EXPECT_EQ(drawn[1].kind, Kind::FillPath);
        EXPECT_EQ(pathPoints(*drawn[1].path), c.triangle);
        EXPECT_TRUE(isPaintedIn(drawn[1].color, ui::Color::colorWithCalibratedRed(0.2, 0.2, 0.2, 1)));
    }
}

} // namespace

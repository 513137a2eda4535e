/*
 * Draws gradients into a recording graphics context and checks the operations it lists, so no
 * pixels are compared. It also checks that copying a path keeps its line cap.
 */
#include "ui/Gradient.h"

#include <gtest/gtest.h>

#include "ui/GraphicsContext.h"

namespace ui {
namespace {

TEST(GradientTest, DrawsInsideAPathClippedToItAndRestoresTheClip)
{
    GraphicsContext context;
    // The draw calls take no context, so they go to the current one; the scope makes this context
    // current for the test.
    GraphicsContext::CurrentScope scope(&context);
    auto gradient = Gradient::create(Color::blackColor(), Color::whiteColor());
    auto path = BezierPath::bezierPathWithRect(Rect(10, 20, 30, 40));
    gradient->drawInBezierPath(*path, 90);

    std::vector<DrawOperation::Kind> expected { DrawOperation::Kind::Save, DrawOperation::Kind::Clip,
                                                DrawOperation::Kind::Gradient, DrawOperation::Kind::Restore };
    ASSERT_EQ(context.kinds(), expected);
    // Index 2 follows Save and Clip. The ramp covers the bounds of the path, and the clip gives it
    // the shape.
    const auto& ramp = context.operations()[2];
    EXPECT_EQ(ramp.rect, Rect(10, 20, 30, 40));
    EXPECT_EQ(ramp.angle, 90);
    EXPECT_EQ(ramp.colors, gradient->colors());
    EXPECT_EQ(ramp.locations, (std::vector<double> { 0.0, 1.0 }));
    // The clip must end with the Restore, or later drawing would be cut to this path.
    EXPECT_FALSE(context.clipInBase().has_value());
}

TEST(GradientTest, AStartAndEndLocationReachTheDrawing)
{
    GraphicsContext context;
    GraphicsContext::CurrentScope scope(&context);
    auto gradient = Gradient::create(Color::blackColor(), 0.02, Color::whiteColor(), 0.98);
    gradient->drawInRect(Rect(0, 0, 10, 10), 90);
    // A plain rectangle needs no clip, so the gradient is the only operation.
    ASSERT_EQ(context.operations().size(), 1u);
    EXPECT_EQ(context.operations()[0].locations, (std::vector<double> { 0.02, 0.98 }));
    EXPECT_EQ(gradient->colors().size(), 2u);
}

TEST(GradientTest, PathCopiesKeepTheirLineCap)
{
    auto path = BezierPath::bezierPath();
    path->setLineCapStyle(BezierPath::LineCapStyle::Round);
    EXPECT_EQ(path->copy()->lineCapStyle(), BezierPath::LineCapStyle::Round);
}

} // namespace
} // namespace ui

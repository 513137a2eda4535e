#include "ui/Gradient.h"

#include <gtest/gtest.h>

#include "ui/GraphicsContext.h"

namespace ui {
namespace {

TEST(GradientTest, DrawsInsideAPathClippedToItAndRestoresTheClip)
{
    GraphicsContext context;
    GraphicsContext::CurrentScope scope(&context);
    auto gradient = Gradient::create(Color::blackColor(), Color::whiteColor());
    auto path = BezierPath::bezierPathWithRect(Rect(10, 20, 30, 40));
    gradient->drawInBezierPath(*path, 90);

    std::vector<DrawOperation::Kind> expected { DrawOperation::Kind::Save, DrawOperation::Kind::Clip,
                                                DrawOperation::Kind::Gradient, DrawOperation::Kind::Restore };
    ASSERT_EQ(context.kinds(), expected);
    const auto& ramp = context.operations()[2];
    EXPECT_EQ(ramp.rect, Rect(10, 20, 30, 40));
    EXPECT_EQ(ramp.angle, 90);
    EXPECT_EQ(ramp.colors, gradient->colors());
    EXPECT_FALSE(context.clipInBase().has_value());
}

TEST(GradientTest, PathCopiesKeepTheirLineCap)
{
    auto path = BezierPath::bezierPath();
    path->setLineCapStyle(BezierPath::LineCapStyle::Round);
    EXPECT_EQ(path->copy()->lineCapStyle(), BezierPath::LineCapStyle::Round);
}

} // namespace
} // namespace ui

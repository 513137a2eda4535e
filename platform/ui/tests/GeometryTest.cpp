/*
 * Checks the rectangle helpers against worked numbers, edge cases included.
 */
#include "ui/Geometry.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(GeometryTest, RectFunctionsFollowThePlatform)
{
    Rect a(0, 0, 100, 50), b(50, 25, 100, 50);
    EXPECT_EQ(rectIntersection(a, b), Rect(50, 25, 50, 25));
    EXPECT_EQ(rectIntersection(a, Rect(100, 0, 10, 10)), kZeroRect) << "touching edges do not intersect";
    EXPECT_EQ(rectUnion(a, b), Rect(0, 0, 150, 75));
    EXPECT_EQ(rectUnion(kZeroRect, b), b);
    EXPECT_EQ(rectInset(a, 10, 5), Rect(10, 5, 80, 40));
    // Taking 60 off both sides of a width of 100 leaves nothing, which gives the zero rectangle
    // and not a negative width.
    EXPECT_EQ(rectInset(a, 60, 0), kZeroRect);
    EXPECT_EQ(rectOffset(a, -5, 7), Rect(-5, 7, 100, 50));
    EXPECT_TRUE(rectContainsPoint(a, { 0, 0 }));
    EXPECT_FALSE(rectContainsPoint(a, { 100, 10 })) << "max edge is outside";
    EXPECT_TRUE(rectContainsRect(a, Rect(10, 10, 90, 40)));
    // Edges are rounded outwards, not the size: y runs from 1.2 to 4.5, so from 1 to 5, a height
    // of 4.
    EXPECT_EQ(rectIntegral(Rect(0.5, 1.2, 10.1, 3.3)), Rect(0, 1, 11, 4));
    EXPECT_EQ(rectInsetByEdges(a, { 1, 2, 3, 4 }), Rect(2, 3, 94, 46));
    EXPECT_EQ(Rect(10, 10, -5, -5).minX(), 5);
}

} // namespace
} // namespace ui

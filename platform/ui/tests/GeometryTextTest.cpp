/*
 * Checks that rectangles survive a round trip through their text form, and that reading bad text
 * fills in zeros instead of failing.
 */
#include "ui/GeometryText.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(GeometryTextTest, WritesTheRectangleInItsTextFormAndReadsItBack)
{
    const struct Case { Rect rect; const char* text; } cases[] = {
        { Rect(100, 200, 900, 600), "{{100, 200}, {900, 600}}" },
        { Rect(-12.5, 0, 0.25, 1e6), "{{-12.5, 0}, {0.25, 1000000}}" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stringFromRect(c.rect), c.text);
        EXPECT_EQ(rectFromString(c.text), c.rect) << c.text;
    }
}

TEST(GeometryTextTest, BadTextGivesZerosForWhatItLacksAndNeverFails)
{
    // Each number keeps its place: the overflowing 1e999 becomes 0 and the 2 after it is still y.
    // Braces are optional, extra numbers are ignored, and "8x" is read as 8.
    const struct Case { const char* text; Rect rect; } cases[] = {
        { "", Rect() },
        { "window", Rect() },
        { "{{1, 2}, {3}}", Rect(1, 2, 3, 0) },
        { "{{1e999, 2}, {3, 4}}", Rect(0, 2, 3, 4) },
        { "{{nan, inf}, {-, +}}", Rect() },
        { "1 2 3 4 5", Rect(1, 2, 3, 4) },
        { "{{.5, -.5}, {+7, 8x}}", Rect(0.5, -0.5, 7, 8) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(rectFromString(c.text), c.rect) << c.text;
}

} // namespace
} // namespace ui

/*
 * Builds rounded-rectangle paths, with the radius limited to what the rectangle can hold.
 */
#include "VCommonUI/VMBezierPath.h"

#include <algorithm>

#include "RoundedShapes.h"

ui::BezierPathRef VMBezierPath::getBezierPath(const ui::Rect& rect, int /*style*/, double radius, bool /*isFlipped*/)
{
    const double limit = std::min(rect.size.width, rect.size.height) * 0.5;
    // In a 40 by 20 rectangle a radius of 15 becomes 10; a negative one becomes 0.
    const double corner = std::clamp(radius, 0.0, std::max(limit, 0.0));
    return ui::BezierPath::bezierPathWithRoundedRect(rect, corner, corner);
}

ui::BezierPathRef VMBezierPath::bezierPathWithThreeCornorsRoundedRect(const ui::Rect& rect, double radius)
{
    return vm_shapes::roundedCornersRect(rect, radius, { false, true, true, true });
}

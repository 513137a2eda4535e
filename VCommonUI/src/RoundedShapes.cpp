#include "RoundedShapes.h"

#include <array>

namespace vm_shapes {

ui::BezierPathRef roundedCornersRect(const ui::Rect& r, double radius, const Corners& rounded, size_t first)
{
    const double x0 = r.origin.x, y0 = r.origin.y, x1 = r.maxX(), y1 = r.maxY();
    const std::array<ui::Point, 4> corners { ui::Point { x0, y0 }, { x1, y0 }, { x1, y1 }, { x0, y1 } };
    // A point moved from a corner towards a neighbouring corner by the radius.
    auto towards = [radius](ui::Point from, ui::Point to) {
        const double dx = to.x > from.x ? radius : (to.x < from.x ? -radius : 0);
        const double dy = to.y > from.y ? radius : (to.y < from.y ? -radius : 0);
        return ui::Point { from.x + dx, from.y + dy };
    };
    auto path = ui::BezierPath::bezierPath();
    for (size_t step = 0; step < 4; ++step) {
        const size_t i = (first + step) % 4;
        const ui::Point corner = corners[i];
        const ui::Point entry = rounded[i] ? towards(corner, corners[(i + 3) % 4]) : corner;
        if (step == 0)
            path->moveToPoint(entry);
        else
            path->lineToPoint(entry);
        if (rounded[i])
            path->curveToPoint(towards(corner, corners[(i + 1) % 4]), corner, corner);
    }
    path->closePath();
    return path;
}

namespace {

// A rectangle rounded only at the two corners of one side; the other side is
// square. Flipped coordinates do not change a left-right choice.
ui::BezierPathRef halfRoundedRect(const ui::Rect& r, double radius, bool roundRight)
{
    return roundedCornersRect(r, radius, roundRight ? Corners { false, true, true, false } : Corners { true, false, false, true },
                              roundRight ? 0 : 1);
}

} // namespace

ui::BezierPathRef cornerShapedRect(int cornerType, const ui::Rect& rect, double radius)
{
    switch (cornerType) {
    case kRoundedRightSide:
        return halfRoundedRect(rect, radius, true);
    case kRoundedLeftSide:
        return halfRoundedRect(rect, radius, false);
    default:
        return ui::BezierPath::bezierPathWithRoundedRect(rect, radius, radius);
    }
}

} // namespace vm_shapes

#include "RoundedShapes.h"

namespace vm_shapes {
namespace {

// A rectangle rounded only at the two corners of one side; the other side is
// square. Flipped coordinates do not change a left-right choice.
ui::BezierPathRef halfRoundedRect(const ui::Rect& r, double radius, bool roundRight)
{
    double x0 = r.origin.x, y0 = r.origin.y, x1 = r.maxX(), y1 = r.maxY();
    auto path = ui::BezierPath::bezierPath();
    if (roundRight) {
        path->moveToPoint({ x0, y0 });
        path->lineToPoint({ x1 - radius, y0 });
        path->curveToPoint({ x1, y0 + radius }, { x1, y0 }, { x1, y0 });
        path->lineToPoint({ x1, y1 - radius });
        path->curveToPoint({ x1 - radius, y1 }, { x1, y1 }, { x1, y1 });
        path->lineToPoint({ x0, y1 });
    } else {
        path->moveToPoint({ x1, y0 });
        path->lineToPoint({ x1, y1 });
        path->lineToPoint({ x0 + radius, y1 });
        path->curveToPoint({ x0, y1 - radius }, { x0, y1 }, { x0, y1 });
        path->lineToPoint({ x0, y0 + radius });
        path->curveToPoint({ x0 + radius, y0 }, { x0, y0 }, { x0, y0 });
    }
    path->closePath();
    return path;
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

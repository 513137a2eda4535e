#include "ViewGeometry.h"

#include "ui/View.h"

namespace ui {

AffineTransform localToSuperview(const Rect& frame, const Rect& bounds, bool flipped, bool superviewFlipped)
{
    double tx = frame.origin.x - bounds.origin.x;
    if (flipped == superviewFlipped)
        return AffineTransform { 1, 0, 0, 1, tx, frame.origin.y - bounds.origin.y };
    // The y axis turns over inside the frame.
    return AffineTransform { 1, 0, 0, -1, tx, frame.origin.y + frame.size.height + bounds.origin.y };
}

namespace {

struct Axis {
    double origin;
    double size;
};

// Shares a change of the superview's length among the flexible parts of one
// axis (the margin before, the length, the margin after). As the platform
// does, each flexible part takes a share in proportion to its current length;
// when all of them are zero long, they share equally.
Axis resizeAxis(Axis axis, double oldSuper, double newSuper, bool minFlexible, bool sizeFlexible, bool maxFlexible)
{
    double delta = newSuper - oldSuper;
    int count = int(minFlexible) + int(sizeFlexible) + int(maxFlexible);
    if (delta == 0 || count == 0)
        return axis;
    double minMargin = axis.origin;
    double maxMargin = oldSuper - axis.origin - axis.size;
    double total = (minFlexible ? minMargin : 0) + (sizeFlexible ? axis.size : 0) + (maxFlexible ? maxMargin : 0);
    auto share = [&](bool flexible, double part) {
        if (!flexible)
            return 0.0;
        return total > 0 ? delta * part / total : delta / count;
    };
    return { axis.origin + share(minFlexible, minMargin), axis.size + share(sizeFlexible, axis.size) };
}

} // namespace

Rect autoresizedFrame(const Rect& frame, uint32_t mask, Size oldSuperSize, Size newSuperSize)
{
    using namespace Autoresizing;
    Axis x = resizeAxis({ frame.origin.x, frame.size.width }, oldSuperSize.width, newSuperSize.width,
                        mask & MinXMargin, mask & WidthSizable, mask & MaxXMargin);
    Axis y = resizeAxis({ frame.origin.y, frame.size.height }, oldSuperSize.height, newSuperSize.height,
                        mask & MinYMargin, mask & HeightSizable, mask & MaxYMargin);
    return Rect(x.origin, y.origin, x.size, y.size);
}

bool mouseInRect(Point p, const Rect& r, bool flipped)
{
    bool inX = p.x >= r.minX() && p.x < r.maxX();
    if (flipped)
        return inX && p.y >= r.minY() && p.y < r.maxY();
    return inX && p.y > r.minY() && p.y <= r.maxY();
}

} // namespace ui

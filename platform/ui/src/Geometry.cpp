/*
 * Computes new rectangles and tests from existing ones without changing its arguments. Most
 * functions work from the minimum and maximum edges, while rectOffset and rectInsetByEdges use the
 * origin and size as stored.
 */
#include "ui/Geometry.h"

#include <algorithm>

namespace ui {

namespace {
Rect standardized(const Rect& r) { return Rect(r.minX(), r.minY(), r.width(), r.height()); }
} // namespace

Rect rectInset(const Rect& r, double dx, double dy)
{
    Rect s = standardized(r);
    Rect result(s.origin.x + dx, s.origin.y + dy, s.size.width - 2 * dx, s.size.height - 2 * dy);
    // A size of exactly zero keeps its place: a width of 10 inset by 5 leaves 0, but by 6 it would
    // be -2, which gives kZeroRect.
    return result.size.width < 0 || result.size.height < 0 ? kZeroRect : result;
}

Rect rectOffset(const Rect& r, double dx, double dy) { return Rect(r.origin.x + dx, r.origin.y + dy, r.size.width, r.size.height); }

Rect rectIntersection(const Rect& a, const Rect& b)
{
    double x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    double x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    // Rectangles that only touch do not intersect: 0 to 10 and 10 to 20 give x0 = x1 = 10.
    if (x1 <= x0 || y1 <= y0)
        return kZeroRect;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect rectUnion(const Rect& a, const Rect& b)
{
    // Empty rectangles are left out, or their origin would stretch the result.
    if (a.isEmpty())
        return b.isEmpty() ? kZeroRect : standardized(b);
    if (b.isEmpty())
        return standardized(a);
    double x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    double x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Maximum edges are excluded, so a point on the border between two adjoining rectangles belongs to
// just one.
bool rectContainsPoint(const Rect& r, Point p) { return p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY(); }

bool rectContainsRect(const Rect& outer, const Rect& inner)
{
    return !inner.isEmpty() && inner.minX() >= outer.minX() && inner.minY() >= outer.minY() && inner.maxX() <= outer.maxX()
        && inner.maxY() <= outer.maxY();
}

bool rectIntersects(const Rect& a, const Rect& b) { return !rectIntersection(a, b).isEmpty(); }

Rect rectIntegral(const Rect& r)
{
    if (r.isEmpty())
        return kZeroRect;
    // Rounds outwards so that the result covers r: 1.2 to 3.5 becomes 1 to 4.
    double x0 = std::floor(r.minX()), y0 = std::floor(r.minY());
    double x1 = std::ceil(r.maxX()), y1 = std::ceil(r.maxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect rectInsetByEdges(const Rect& r, const EdgeInsets& e)
{
    // Unlike rectInset, this keeps a size that the insets drive below zero.
    return Rect(r.origin.x + e.left, r.origin.y + e.bottom, r.size.width - e.left - e.right, r.size.height - e.top - e.bottom);
}

} // namespace ui

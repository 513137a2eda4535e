/*
 * Builds, combines and inverts 2D transforms in row-vector form, with tX and tY as the translation
 * row.
 */
#include "ui/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

AffineTransform AffineTransform::rotation(double degrees)
{
    double radians = degrees * std::numbers::pi / 180;
    double c = std::cos(radians);
    double s = std::sin(radians);
    return { c, s, -s, c, 0, 0 };
}

// The result applies a first and this transform second, so a's translation passes through this
// matrix before tX and tY are added.
AffineTransform AffineTransform::prepending(const AffineTransform& a) const
{
    // Row-vector product a * this.
    return {
        a.m11 * m11 + a.m12 * m21,
        a.m11 * m12 + a.m12 * m22,
        a.m21 * m11 + a.m22 * m21,
        a.m21 * m12 + a.m22 * m22,
        a.tX * m11 + a.tY * m21 + tX,
        a.tX * m12 + a.tY * m22 + tY,
    };
}

AffineTransform AffineTransform::inverted() const
{
    double det = m11 * m22 - m12 * m21;
    // A determinant of exactly 0 has no inverse; a default-made transform is returned then.
    if (det == 0)
        return {};
    return {
        m22 / det,
        -m12 / det,
        -m21 / det,
        m11 / det,
        (m21 * tY - m22 * tX) / det,
        (m12 * tX - m11 * tY) / det,
    };
}

Rect AffineTransform::transformRect(const Rect& r) const
{
    // Rotation can make any corner the extreme one, so all four are mapped. A 2 by 1 rect at the
    // origin turned by 90 degrees spans x -1 to 0 and y 0 to 2.
    Point corners[] = {
        transformPoint({ r.minX(), r.minY() }),
        transformPoint({ r.maxX(), r.minY() }),
        transformPoint({ r.minX(), r.maxY() }),
        transformPoint({ r.maxX(), r.maxY() }),
    };
    double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace ui

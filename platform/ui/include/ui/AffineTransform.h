#pragma once

#include "ui/Geometry.h"

namespace ui {

// A 2-D affine transform with the platform's layout: a point (x, y) maps to
// (m11 x + m21 y + tX, m12 x + m22 y + tY). translatedBy, scaledBy and
// rotatedBy apply the new step before the existing transform, as the
// platform's translateXBy:yBy: does.
struct AffineTransform {
    double m11 { 1 };
    double m12 { 0 };
    double m21 { 0 };
    double m22 { 1 };
    double tX { 0 };
    double tY { 0 };

    static AffineTransform translation(double dx, double dy) { return { 1, 0, 0, 1, dx, dy }; }
    static AffineTransform scale(double sx, double sy) { return { sx, 0, 0, sy, 0, 0 }; }
    static AffineTransform rotation(double degrees);

    // `first` applied, then this.
    AffineTransform prepending(const AffineTransform& first) const;
    // This applied, then `then`.
    AffineTransform appending(const AffineTransform& then) const { return then.prepending(*this); }
    AffineTransform translatedBy(double dx, double dy) const { return prepending(translation(dx, dy)); }
    AffineTransform scaledBy(double sx, double sy) const { return prepending(scale(sx, sy)); }
    AffineTransform rotatedBy(double degrees) const { return prepending(rotation(degrees)); }
    // The identity when the transform cannot be inverted.
    AffineTransform inverted() const;
    bool isIdentity() const { return *this == AffineTransform {}; }

    Point transformPoint(Point p) const { return { m11 * p.x + m21 * p.y + tX, m12 * p.x + m22 * p.y + tY }; }
    Size transformSize(Size s) const { return { m11 * s.width + m21 * s.height, m12 * s.width + m22 * s.height }; }
    // The bounding box of the transformed corners.
    Rect transformRect(const Rect& r) const;

    bool operator==(const AffineTransform&) const = default;
};

} // namespace ui

#pragma once

#include <memory>
#include <vector>

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace ui {

class Gradient;
using GradientRef = std::shared_ptr<Gradient>;

// A linear colour ramp drawn into the current context, across a rectangle or
// inside a path, at an angle in degrees (0: from left to right, 90: from
// bottom to top).
class Gradient {
public:
    static GradientRef create(ColorRef start, ColorRef end);
    // The ramp starts and ends at the given locations (0 to 1 along the
    // drawn length); before the first and after the last the colour is flat.
    static GradientRef create(ColorRef start, double startLocation, ColorRef end, double endLocation);

    const std::vector<ColorRef>& colors() const { return m_colors; }
    const std::vector<double>& locations() const { return m_locations; }
    void drawInRect(const Rect& rect, double angle) const;
    // Clipped to the path, over the path's bounds.
    void drawInBezierPath(const BezierPath& path, double angle) const;

private:
    Gradient(ColorRef start, double startLocation, ColorRef end, double endLocation);

    std::vector<ColorRef> m_colors;
    std::vector<double> m_locations;
};

} // namespace ui

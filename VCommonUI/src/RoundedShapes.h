#pragma once

#include <array>
#include <cstddef>

#include "ui/BezierPath.h"
#include "ui/Geometry.h"

namespace vm_shapes {

// Which corners a shape rounds (the framework's numbers, shared by the button
// styles and the background views' corner types): both corners of the right
// side only, both of the left side only, or, for every other number, all four.
constexpr int kRoundedRightSide = 3;
constexpr int kRoundedLeftSide = 4;

// Which corners of a rectangle are rounded, in path order from its origin:
// (minX, minY), (maxX, minY), (maxX, maxY), (minX, maxY).
using Corners = std::array<bool, 4>;
// The rectangle with those corners rounded by `radius`, its path starting at
// corner `first` of that order.
ui::BezierPathRef roundedCornersRect(const ui::Rect& rect, double radius, const Corners& rounded, size_t first = 0);

// The rectangle with the corners of `cornerType` rounded by `radius`.
ui::BezierPathRef cornerShapedRect(int cornerType, const ui::Rect& rect, double radius);

} // namespace vm_shapes

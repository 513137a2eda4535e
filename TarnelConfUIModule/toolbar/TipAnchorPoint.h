#pragma once

#include "ui/Geometry.h"

// Where a tip's arrow meets its anchor rectangle (screen coordinates).
namespace tip_anchor {

inline ui::Point topCentre(const ui::Rect& r) { return { r.origin.x + r.size.width * 0.5, r.origin.y + r.size.height }; }
inline ui::Point bottomCentre(const ui::Rect& r) { return { r.origin.x + r.size.width * 0.5, r.origin.y }; }

// The point of a side family: left middle (0, 4, 5), bottom centre (1, 10,
// 11), right middle (2, 6, 7), top centre (3, 8, 9); a side of 12 or more
// (or below 0) gives the zero point.
ui::Point pointOfSide(const ui::Rect& anchor, int side);

} // namespace tip_anchor

#pragma once

#include <cstdint>

#include "ui/AffineTransform.h"
#include "ui/Geometry.h"

namespace ui {

// The transform from a view's own coordinates (its bounds) to its superview's,
// given the frame in the superview and whether either side is flipped.
AffineTransform localToSuperview(const Rect& frame, const Rect& bounds, bool flipped, bool superviewFlipped);

// The frame an autoresizing view takes when its superview's size changes.
Rect autoresizedFrame(const Rect& frame, uint32_t mask, Size oldSuperSize, Size newSuperSize);

// Whether a mouse point is in a rect, with the platform's edge rule: the left
// edge is in and the right edge out; of the y edges, the one nearer the
// top of the screen is in.
bool mouseInRect(Point point, const Rect& rect, bool flipped);

} // namespace ui

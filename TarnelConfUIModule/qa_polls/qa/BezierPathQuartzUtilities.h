#pragma once

#include "ui/BezierPath.h"
#include "ui/Geometry.h"

// The path as the shadowed Q&A drawings use it: element by element, with
// the last subpath closed when it was left open; null for a path without
// elements. The result is a path of its own that the caller keeps.
ui::BezierPathRef quartzPath(const ui::BezierPath& path);

// The white rounded box of the Q&A inputs: `bounds` inset by 2, rounded by 8,
// casting a soft shadow and outlined in light grey; filled white unless only
// the outline is wanted (a button draws its own face).
void drawQAInputOutline(const ui::Rect& bounds, bool filled);

#pragma once

#include "ui/BezierPath.h"
#include "ui/Geometry.h"

// The rounded shape the framework fills a background with, by style number
// (the status bars use style 7). Every style rounds all four corners by the
// radius; the shape is symmetric, so the flippedness of the view that draws
// it changes nothing. A radius larger than half a side is held to it.
struct VMBezierPath {
    static ui::BezierPathRef getBezierPath(const ui::Rect& rect, int style, double radius, bool isFlipped);
};

#pragma once

#include "ui/BezierPath.h"
#include "ui/Geometry.h"

// The rounded shape the framework fills a background with, by style number
// (the status bars use style 7). Every style rounds all four corners by the
// radius; the shape is symmetric, so the flippedness of the view that draws
// it changes nothing. A radius larger than half a side is held to it.
struct VMBezierPath {
    static ui::BezierPathRef getBezierPath(const ui::Rect& rect, int style, double radius, bool isFlipped);
    // The rectangle with three corners rounded by the radius and the one at
    // its origin square (the top left in a flipped view), as a card whose
    // head band fills that corner is outlined.
    static ui::BezierPathRef bezierPathWithThreeCornorsRoundedRect(const ui::Rect& rect, double radius);
};

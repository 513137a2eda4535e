#pragma once

#include "ui/Forward.h"
#include "ui/Geometry.h"

// Sizes the control to its content (its fitting size), then widens it to
// `minWidth` when narrower; the origin stays.
void sizeToFitWithMinWidth(ui::Control& control, double minWidth);

// Where the mouse is now, in the view's coordinates (through its window;
// the screen location converted when the view is in no window).
ui::Point locationInView(const ui::View& view);

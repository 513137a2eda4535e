#pragma once

#include "ui/Forward.h"
#include "ui/Geometry.h"

// Sizes the control to its content (its fitting size), then widens it to
// `minWidth` when narrower; the origin stays.
void sizeToFitWithMinWidth(ui::Control& control, double minWidth);

// Where the mouse is now, in the view's coordinates (through its window;
// the screen location converted when the view is in no window).
ui::Point locationInView(const ui::View& view);

// Whether the view is shown: not hidden, under no hidden ancestor, and in a
// window. A view taken out of its window, or inside a hidden area, is not.
bool showing(const ui::View& view);

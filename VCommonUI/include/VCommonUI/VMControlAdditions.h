#pragma once

#include "ui/Forward.h"

// Sizes the control to its content (its fitting size), then widens it to
// `minWidth` when narrower; the origin stays.
void sizeToFitWithMinWidth(ui::Control& control, double minWidth);

#pragma once

#include <string>
#include <string_view>

#include "ui/Geometry.h"

namespace ui {

// A rectangle as text and back, in the platform's "{{x, y}, {width, height}}"
// form (numbers in their shortest exact form: "{{100, 200}, {900, 600.5}}").
std::string stringFromRect(const Rect& rect);
// Reads the first four numbers of the text in that order, whatever stands
// between them; a missing or unreadable number (or one that is not finite)
// counts as 0, so any text gives a rectangle and the zero rectangle means the
// text held nothing usable.
Rect rectFromString(std::string_view text);

} // namespace ui

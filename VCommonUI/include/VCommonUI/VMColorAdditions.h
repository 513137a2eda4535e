#pragma once

#include <string_view>

#include "ui/Color.h"

// The colour of a hex string as the designs give them: red, green and blue,
// two hex digits each, then an optional alpha ("39394D99", "2D8CFF" is
// opaque), in device RGB. Null for any other text: a wrong length, a sign or
// a character that is not a hex digit.
ui::ColorRef colorWithRGBString(std::string_view rgb);

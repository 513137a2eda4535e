#pragma once

#include <string_view>

#include "ui/Color.h"

// The framework's colour category.
class VMColor {
public:
    // A colour from six or eight hex digits: red, green, blue and an optional
    // alpha ("39394D99"; "2D8CFF" is opaque), with an optional leading "#",
    // in sRGB. Null for anything else (a wrong length or a character that is
    // no hex digit).
    static ui::ColorRef colorWithRGBString(std::string_view text);
};

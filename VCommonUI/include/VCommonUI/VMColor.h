#pragma once

#include <string_view>

#include "ui/Color.h"

// An sRGB colour from 0-255 channels, opaque.
ui::ColorRef NSColorRGB(double red, double green, double blue);
// An sRGB colour from 0-255 channels and an alpha between 0 and 1.
ui::ColorRef NSColorRGBA(double red, double green, double blue, double alpha);

// The framework's colour category.
class VMColor {
public:
    // A colour from six or eight hex digits: red, green, blue and an optional
    // alpha ("39394D99"), with an optional leading "#". Null for anything
    // else (a wrong length or a character that is no hex digit).
    static ui::ColorRef colorWithRGBString(std::string_view text);
};

// A new colour with the same device red, green, blue and alpha, as drawing
// layers take it; null for null.
ui::ColorRef newVMCGColor(const ui::ColorRef& color);

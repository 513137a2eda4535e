#pragma once

#include <string_view>

#include "ui/Color.h"
#include "ui/Font.h"

// Looks shared by the waiting-room and quick-start screens.
namespace silent_mode_style {

// An sRGB colour given on the 255 scale, opaque.
inline ui::ColorRef srgb255(double red, double green, double blue)
{
    return ui::Color::colorWithSRGBRed(red / 255, green / 255, blue / 255, 1);
}

// The named font, else the bold system font of the size.
inline ui::FontRef boldFontNamed(std::string_view name, double size)
{
    auto font = ui::Font::fontWithName(name, size);
    return font ? font : ui::Font::boldSystemFontOfSize(size);
}

} // namespace silent_mode_style

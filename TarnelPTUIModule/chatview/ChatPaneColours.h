#pragma once

#include "ui/Color.h"

namespace chat_pane {

// Colours of the pane given as 0-255 components, alpha 1.
inline ui::ColorRef calibrated(double red, double green, double blue)
{
    return ui::Color::colorWithCalibratedRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

inline ui::ColorRef sRGB(double red, double green, double blue)
{
    return ui::Color::colorWithSRGBRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

} // namespace chat_pane

#pragma once

#include "ui/Color.h"

// The colours of the chat list rows, given as 0-255 components.
namespace chatlists {

inline ui::ColorRef calibratedRGB(double red, double green, double blue, double alpha = 1)
{
    return ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, alpha);
}

inline ui::ColorRef sRGB(double red, double green, double blue)
{
    return ui::Color::colorWithSRGBRed(red / 255, green / 255, blue / 255, 1);
}

} // namespace chatlists

#pragma once

#include "ui/Color.h"

// A colour of the join-audio window, its components given out of 255.
inline ui::ColorRef audioWindowColor(double red, double green, double blue)
{
    return ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, 1);
}

// The green of good call news ("Call accepted", "Phone Connected").
inline ui::ColorRef callStatusGreen() { return ui::Color::colorWithCalibratedRed(0.324, 0.840, 0.410, 1); }

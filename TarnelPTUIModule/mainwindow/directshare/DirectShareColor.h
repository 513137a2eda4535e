#pragma once

#include "ui/Color.h"

namespace direct_share {

// The direct-share windows give their colours as opaque device RGB.
inline ui::ColorRef shareColor(double red, double green, double blue)
{
    return ui::Color::colorWithDeviceRed(red, green, blue, 1.0);
}

} // namespace direct_share

#pragma once

#include <memory>

#include "ui/Color.h"

namespace countries {

// A calibrated colour from 0-255 components, as the countries sheet's design gives them.
inline std::shared_ptr<ui::Color> rgb(double red, double green, double blue)
{
    return ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, 1);
}

} // namespace countries

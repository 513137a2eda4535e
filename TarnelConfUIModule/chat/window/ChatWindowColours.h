#pragma once

#include "ui/Color.h"

namespace chat_window {

// A device colour from 0-255 components, as the chat window's design gives them.
inline ui::ColorRef device(double red, double green, double blue)
{
    return ui::Color::colorWithDeviceRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

} // namespace chat_window

#pragma once

#include <optional>
#include <string>

#include "ui/Color.h"

// What the video and virtual-background panes draw and test with: greys
// given as the same value of 255 in red, green and blue, and "a text that is
// there and not empty".
inline ui::ColorRef videoTabGrey(double value)
{
    return ui::Color::colorWithDeviceRed(value / 255, value / 255, value / 255, 1);
}

inline bool videoTabHasText(const std::optional<std::string>& text) { return text && !text->empty(); }

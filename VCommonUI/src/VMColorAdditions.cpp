/*
 * Turns six or eight hex digits into a device colour, or null if the length or a digit is wrong.
 * Unlike VMColor::colorWithRGBString, it accepts no leading # and does not use sRGB.
 */
#include "VCommonUI/VMColorAdditions.h"

#include <cstdint>
#include <optional>

namespace {

std::optional<int> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// The channel of two digits at `at`, between 0 and 1; none when not hex.
std::optional<double> channel(std::string_view rgb, size_t at)
{
    auto high = hexDigit(rgb[at]);
    auto low = hexDigit(rgb[at + 1]);
    if (!high || !low)
        return std::nullopt;
    // For 7F this is 7 * 16 + 15 = 127, and 127 / 255 is about 0.5.
    return (*high * 16 + *low) / 255.0;
}

} // namespace

ui::ColorRef colorWithRGBString(std::string_view rgb)
{
    if (rgb.size() != 6 && rgb.size() != 8)
        return nullptr;
    auto red = channel(rgb, 0);
    auto green = channel(rgb, 2);
    auto blue = channel(rgb, 4);
    // Six digits mean fully opaque.
    auto alpha = rgb.size() == 8 ? channel(rgb, 6) : std::optional<double>(1.0);
    if (!red || !green || !blue || !alpha)
        return nullptr;
    return ui::Color::colorWithDeviceRed(*red, *green, *blue, *alpha);
}

#include "VCommonUI/VMColor.h"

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

// The channel of the two digits at `at`, between 0 and 1; none when not hex.
std::optional<double> channel(std::string_view text, size_t at)
{
    auto high = hexDigit(text[at]);
    auto low = hexDigit(text[at + 1]);
    if (!high || !low)
        return std::nullopt;
    return (*high * 16 + *low) / 255.0;
}

} // namespace

ui::ColorRef VMColor::colorWithRGBString(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return nullptr;
    auto red = channel(text, 0);
    auto green = channel(text, 2);
    auto blue = channel(text, 4);
    auto alpha = text.size() == 8 ? channel(text, 6) : std::optional<double>(1.0);
    if (!red || !green || !blue || !alpha)
        return nullptr;
    return ui::Color::colorWithSRGBRed(*red, *green, *blue, *alpha);
}

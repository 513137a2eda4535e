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

std::optional<int> hexByte(std::string_view text, size_t at)
{
    auto high = hexDigit(text[at]);
    auto low = hexDigit(text[at + 1]);
    if (!high || !low)
        return std::nullopt;
    return *high * 16 + *low;
}

} // namespace

ui::ColorRef NSColorRGB(double red, double green, double blue) { return NSColorRGBA(red, green, blue, 1); }

ui::ColorRef NSColorRGBA(double red, double green, double blue, double alpha)
{
    return ui::Color::colorWithSRGBRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

ui::ColorRef VMColor::colorWithRGBString(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return nullptr;
    int channels[4] { 0, 0, 0, 255 };
    for (size_t i = 0; i < text.size() / 2; ++i) {
        auto value = hexByte(text, i * 2);
        if (!value)
            return nullptr;
        channels[i] = *value;
    }
    return NSColorRGBA(channels[0], channels[1], channels[2], channels[3] / 255.0);
}

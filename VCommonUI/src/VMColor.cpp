/*
 * Builds colours from channels of 0 to 255 and from hex text. The text is read in pairs of digits
 * and goes on to NSColorRGBA, which scales red, green and blue but expects alpha between 0 and 1
 * already.
 */
#include "VCommonUI/VMColor.h"

#include <optional>

#include "base/Strings.h"

namespace {

std::optional<int> hexByte(std::string_view text, size_t at)
{
    // Reads two characters from the given position, so the caller must have checked the length.
    const int high = base::hexDigitValue(text[at]);
    const int low = base::hexDigitValue(text[at + 1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    return high * 16 + low;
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
    // Alpha starts at 255, so six digits give an opaque colour: #FF8000 becomes 255, 128, 0 with
    // alpha 1.
    int channels[4] { 0, 0, 0, 255 };
    for (size_t i = 0; i < text.size() / 2; ++i) {
        auto value = hexByte(text, i * 2);
        if (!value)
            return nullptr;
        channels[i] = *value;
    }
    return NSColorRGBA(channels[0], channels[1], channels[2], channels[3] / 255.0);
}

ui::ColorRef newVMCGColor(const ui::ColorRef& color)
{
    if (!color)
        return nullptr;
    return ui::Color::colorWithDeviceRed(color->redComponent(), color->greenComponent(), color->blueComponent(),
                                         color->alphaComponent());
}

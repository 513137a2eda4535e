/*
 * Builds coloured text in two link styles. hyperlinkFromString gives blue, underlined text, with a
 * link target if a URL is passed; its shorter form calls the full one without a URL. The other
 * style is a lighter blue with neither underline nor target. Nil or empty text gives no string at
 * all.
 */
#include "core/AttributedStringExtensions.h"

#include "ui/Color.h"

namespace {

bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

} // namespace

std::optional<ui::AttributedString> AttributedStringExtensions::hyperlinkFromString(
    const std::optional<std::string>& text, const std::optional<std::string>& url, const ui::FontRef& font)
{
    if (isEmpty(text))
        return std::nullopt;
    ui::TextAttributes attributes;
    attributes.font = font;
    // Only nil leaves the target out; a URL that is present but empty is still set.
    if (url)
        attributes.link = *url;
    attributes.foregroundColor = ui::Color::blueColor();
    attributes.underlineStyle = ui::kUnderlineStyleSingle;
    return ui::AttributedString(*text, attributes);
}

std::optional<ui::AttributedString> AttributedStringExtensions::hyperlinkFromString(
    const std::optional<std::string>& text, const ui::FontRef& font)
{
    return hyperlinkFromString(text, std::nullopt, font);
}

std::optional<ui::AttributedString> AttributedStringExtensions::hyperlinkFromStringWithoutUnderline(
    const std::optional<std::string>& text, const ui::FontRef& font)
{
    if (isEmpty(text))
        return std::nullopt;
    // No link attribute is set here, so this string by itself doesn't say where a click should
    // lead.
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = ui::Color::colorWithCalibratedRed(37 / 255.0, 117 / 255.0, 255 / 255.0, 1);
    return ui::AttributedString(*text, attributes);
}

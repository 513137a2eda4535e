#pragma once

#include <optional>
#include <string>

#include "ui/AttributedString.h"
#include "ui/Font.h"

// Link-looking texts for labels and text views. Each answers nil for a nil
// or empty text; a null font leaves the font out.
class AttributedStringExtensions {
public:
    // Blue, underlined and, when an address is given, a link to it.
    static std::optional<ui::AttributedString> hyperlinkFromString(const std::optional<std::string>& text,
                                                                   const std::optional<std::string>& url,
                                                                   const ui::FontRef& font);
    static std::optional<ui::AttributedString> hyperlinkFromString(const std::optional<std::string>& text,
                                                                   const ui::FontRef& font);
    // Link blue (37, 117, 255), neither underlined nor a link.
    static std::optional<ui::AttributedString> hyperlinkFromStringWithoutUnderline(
        const std::optional<std::string>& text, const ui::FontRef& font);
};

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Object.h"

namespace ui {

class Font;
using FontRef = std::shared_ptr<Font>;

// A typeface at a point size. The system font is Liberation Sans; named fonts
// resolve to the installed faces (the Liberation families, and the common
// desktop names that are metric-compatible with them: Helvetica, Arial, Lucida
// Grande, Times, Courier ...). Metrics come from the text-measuring service,
// so they follow its metric (the font file, or the fixed metric of tests).
// Immutable.
class Font final : public base::Object {
public:
    // The faces a font can draw with.
    enum class Face { SansRegular, SansBold, SansItalic, SansBoldItalic, SerifRegular, SerifBold, MonoRegular, MonoBold };

    static constexpr double kSystemFontSize = 13;
    static constexpr double kSmallSystemFontSize = 11;
    static constexpr double kLabelFontSize = 10;

    // A size of 0 or less gives the system font size.
    static FontRef systemFontOfSize(double size);
    static FontRef boldSystemFontOfSize(double size);
    // The font of that name; null when no installed face has it.
    static FontRef fontWithName(std::string_view name, double size);
    // The font of that name, else the system font of that size.
    static FontRef fontWithNameOrSystemFont(std::string_view name, double size);
    // The font text has when it names none (the system font of 12 points).
    static FontRef defaultFont();

    // The name asked for (".SystemUIFont" / ".SystemUIFont-Bold" for the system fonts).
    const std::string& fontName() const { return m_name; }
    std::string familyName() const;
    double pointSize() const { return m_pointSize; }
    Face face() const { return m_face; }
    bool isBold() const;
    bool isSystemFont() const { return m_system; }
    // The same face and name at another size.
    FontRef fontWithSize(double size) const;

    // Distances from the baseline: up (positive) and down (negative).
    double ascender() const;
    double descender() const;
    double leading() const;
    // The height of one line: ascender - descender + leading.
    double defaultLineHeight() const;
    // The horizontal advance of one character.
    double advanceOfCharacter(char32_t character) const;

    bool isEqualToFont(const Font& other) const;

private:
    Font(std::string name, Face face, double size, bool system);

    std::string m_name;
    Face m_face;
    double m_pointSize;
    bool m_system;
};

} // namespace ui

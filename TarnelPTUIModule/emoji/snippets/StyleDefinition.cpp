/*
 * Parses style definition texts into the fields of StyleDefinition, and colour texts into numbers.
 * A definition is cut at its commas; an option with a colon goes to ApplyValue, one without to
 * ApplyFlag. Both record the option in `specified`, which lets a reader tell a value that was set
 * from a default.
 */
#include "emoji/snippets/StyleDefinition.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

int styleDefinitionHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// A text of the file, read as atof / atoi read it.
std::string styleDefinitionText(std::string_view value) { return std::string(value); }

} // namespace

StyleDefinition::StyleDefinition(std::string_view definition) { ParseStyleDefinition(definition); }

// Nothing is reset first, so a second call lays its options over the earlier ones, and within one
// text the last option wins. Unknown options are skipped.
void StyleDefinition::ParseStyleDefinition(std::string_view definition)
{
    if (definition.empty())
        return;
    while (true) {
        const size_t comma = definition.find(',');
        // Without a further comma the count is npos, which takes the rest of the text.
        const std::string_view option = definition.substr(0, comma);
        const size_t colon = option.find(':');
        if (colon == std::string_view::npos)
            ApplyFlag(option);
        else
            ApplyValue(option.substr(0, colon), option.substr(colon + 1));
        if (comma == std::string_view::npos)
            break;
        definition.remove_prefix(comma + 1);
    }
}

bool StyleDefinition::ApplyFlag(std::string_view keyword)
{
    struct Flag {
        std::string_view keyword;
        int bit;
        bool on;
    };
    static constexpr Flag flags[] = {
        { "italics", sdItalics, true },       { "notitalics", sdItalics, false },
        { "eolfilled", sdEOLFilled, true },   { "noteolfilled", sdEOLFilled, false },
        { "underlined", sdUnderlined, true }, { "notunderlined", sdUnderlined, false },
        { "visible", sdVisible, true },       { "notvisible", sdVisible, false },
        { "changeable", sdChangeable, true }, { "notchangeable", sdChangeable, false },
    };
    // Apart from the table because these set a number, not a bool.
    if (keyword == "bold" || keyword == "notbold") {
        specified |= sdWeight;
        weight = keyword == "bold" ? 700 : 400;
        return true;
    }
    for (const Flag& flag : flags) {
        if (flag.keyword != keyword)
            continue;
        // The negative form sets the bit too: "notitalics" is an explicit choice, different from
        // saying nothing.
        specified |= flag.bit;
        // The last branch takes whatever bit remains, so a new flag in the table needs a branch of
        // its own here.
        bool& field = flag.bit == sdItalics ? italics
            : flag.bit == sdEOLFilled       ? eolFilled
            : flag.bit == sdUnderlined      ? underlined
            : flag.bit == sdVisible         ? visible
                                            : changeable;
        field = flag.on;
        return true;
    }
    return false;
}

bool StyleDefinition::ApplyValue(std::string_view keyword, std::string_view value)
{
    if (keyword == "font") {
        specified |= sdFont;
        font = std::string(value);
        // A comma would end the option, so a font text carries a bar in its place: Lucida|Grande
        // becomes Lucida,Grande.
        for (char& c : font)
            if (c == '|')
                c = ',';
    } else if (keyword == "fore") {
        specified |= sdFore;
        fore = std::string(value);
    } else if (keyword == "back") {
        specified |= sdBack;
        back = std::string(value);
    } else if (keyword == "size") {
        specified |= sdSize;
        // atof needs a terminated string, which a view does not promise, hence the copy.
        const double read = std::atof(styleDefinitionText(value).c_str());
        size = static_cast<float>(read);
        // Truncated toward zero; a size beyond int stays at the nearest end.
        const double truncated = std::trunc(read);
        // 10.5 keeps size at 10.5 and gives 10 here. The range check comes before the cast, since
        // converting a double that int cannot hold is undefined.
        sizePoints = std::isfinite(truncated) && std::fabs(truncated) < 2e9 ? static_cast<int>(truncated) : 0;
    } else if (keyword == "weight") {
        specified |= sdWeight;
        weight = std::atoi(styleDefinitionText(value).c_str());
    } else if (keyword == "case") {
        specified |= sdCaseForce;
        // Only the first letter counts, in lower case: u gives 1, l gives 2, anything else 0.
        letterCase = value.starts_with('u') ? 1 : value.starts_with('l') ? 2 : 0;
    } else {
        // A flag written with a value, such as "bold:1", still works; the value is ignored.
        return ApplyFlag(keyword);
    }
    return true;
}

int ColourComponentFromText(std::string_view text, int component)
{
    // Skips the first character: for component 1 of "#12AB34" this is 3, so A and B give 10 * 16 +
    // 11 = 171.
    const size_t first = 1 + static_cast<size_t>(component) * 2;
    const int high = first < text.size() ? styleDefinitionHexDigit(text[first]) : 0;
    const int low = first + 1 < text.size() ? styleDefinitionHexDigit(text[first + 1]) : 0;
    return high * 16 + low;
}

int ColourFromText(std::string_view text)
{
    // Red is in the lowest byte: "#FF8000" gives 255 + 128 * 256 + 0 = 33023.
    return ColourComponentFromText(text, 0) + ColourComponentFromText(text, 1) * 256 + ColourComponentFromText(text, 2) * 65536;
}

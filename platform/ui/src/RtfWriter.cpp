/*
 * Turns an attributed string into one RTF document. A single walk over the runs adds each run's
 * font and colour to a table and its formatting words and escaped text to the body. The body
 * refers to table entries by index, and the tables are complete only after the last run, so the
 * header is built afterwards and put in front.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/RTF.h"

namespace ui {

namespace {

bool isItalicName(const std::string& name)
{
    return name.find("Italic") != std::string::npos || name.find("Oblique") != std::string::npos;
}

// Answers the index of the first equal entry, adding the value at the end if there is none.
// Entries are never removed or reordered, so indexes already written to the body stay valid.
template <class T, class Equal>
size_t indexIn(std::vector<T>& table, const T& value, Equal equal)
{
    auto it = std::find_if(table.begin(), table.end(), [&](const T& entry) { return equal(entry, value); });
    if (it != table.end())
        return size_t(it - table.begin());
    table.push_back(value);
    return table.size() - 1;
}

// Out-of-range values are clamped first; 0.5 gives 127.5, which rounds to 128.
int component(double value) { return int(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

void appendEscaped(std::string& out, std::string_view text)
{
    for (char16_t unit : base::utf8ToUtf16(text)) {
        if (unit == u'\\' || unit == u'{' || unit == u'}')
            out += std::string("\\") + char(unit);
        else if (unit == u'\n' || unit == 0x2029 || unit == u'\r')
            out += "\\par\n";
        else if (unit == 0x2028)
            out += "\\line ";
        else if (unit == u'\t')
            out += "\\tab ";
        else if (unit < 0x80)
            out += char(unit);
        else
            out += "\\u" + std::to_string(int16_t(unit)) + "?";
    }
}

} // namespace

std::string RtfWriter::write(const AttributedString& text)
{
    std::vector<std::string> fonts;
    std::vector<ColorRef> colors;
    std::string body;
    for (const auto& run : text.runs()) {
        FontRef font = run.attributes.font ? run.attributes.font : Font::defaultFont();
        size_t fontIndex = indexIn(fonts, font->fontName(), std::equal_to<>());
        // \fs counts half points, so 12.5 points is written as 25.
        body += "\\f" + std::to_string(fontIndex) + "\\fs" + std::to_string(std::lround(font->pointSize() * 2));
        body += font->isBold() ? "\\b" : "\\b0";
        body += isItalicName(font->fontName()) ? "\\i" : "\\i0";
        // Index 0 is the empty first entry of the colour table, the reader's default colour; real
        // colours therefore start at 1.
        size_t colorIndex = 0;
        if (run.attributes.foregroundColor)
            colorIndex = 1 + indexIn(colors, run.attributes.foregroundColor,
                                     [](const ColorRef& a, const ColorRef& b) { return a->isEqualToColor(*b); });
        // The space ends the control word; without it, text starting with a digit would be read as
        // part of the number.
        body += "\\cf" + std::to_string(colorIndex) + " ";
        // Run ranges count UTF-16 units while the string is UTF-8, so both ends are converted to
        // byte offsets.
        appendEscaped(body, std::string_view(text.string()).substr(base::utf8OffsetFromUtf16(text.string(), run.range.location),
            base::utf8OffsetFromUtf16(text.string(), run.range.max()) - base::utf8OffsetFromUtf16(text.string(), run.range.location)));
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n{\\fonttbl";
    for (size_t i = 0; i < fonts.size(); ++i) {
        out += "\\f" + std::to_string(i) + "\\fnil ";
        appendEscaped(out, fonts[i]);
        out += ";";
    }
    out += "}\n{\\colortbl;";
    for (const auto& color : colors)
        out += "\\red" + std::to_string(component(color->redComponent())) + "\\green"
            + std::to_string(component(color->greenComponent())) + "\\blue" + std::to_string(component(color->blueComponent())) + ";";
    out += "}\n" + body + "}";
    return out;
}

} // namespace ui

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/AttributedString.h"

namespace ui {

// Reads the part of RTF that plain styled text uses: the font table, font
// size, bold, italic, the colour table and foreground colour, paragraph and
// line breaks, escaped and Unicode characters. Other destinations (stylesheet,
// info, pictures, anything starred) are skipped. Text that is not RTF, or
// whose groups do not close or nest too deep, gives an error and no text.
class RtfReader {
public:
    static std::optional<AttributedString> read(std::string_view rtf, std::string* error = nullptr);
};

// Writes attributed text as RTF that RtfReader (and other RTF readers) read
// back: fonts by name and size, bold (and italic for italic face names),
// foreground colours, paragraph breaks; characters outside ASCII as \u.
class RtfWriter {
public:
    static std::string write(const AttributedString& text);
};

} // namespace ui

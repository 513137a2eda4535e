#pragma once

#include <optional>
#include <string>

#include "base/Value.h"
#include "ui/AttributedString.h"

namespace ui {

// Rich text with its attachments in one flat stream, as the pasteboard's
// RTFD type carries it: the signature "rtfd", a 32-bit little-endian count of
// files, then each file as a 32-bit name length, the name, a 32-bit data
// length and the data. The first file, "TXT.rtf", is the text as RTF; the
// others are the attachments' files in text order, the n-th standing for the
// n-th attachment character of the text.
class RtfdWriter {
public:
    // Attachments without a file wrapper are left out (their character stays).
    static base::Bytes write(const AttributedString& text);
};

class RtfdReader {
public:
    static constexpr uint32_t kMaximumFiles = 1024;

    // The text with an attachment per file, each carrying the file (named as
    // its preferred file name) and showing it when it is a picture. Data that
    // is cut short, names that are too long, too many files or unreadable RTF
    // give an error and no text.
    static std::optional<AttributedString> read(const base::Bytes& data, std::string* error = nullptr);
};

} // namespace ui

// Rich text pasted or dropped from other programs through RtfReader. Any text
// gives styled text or an error, never an exception; text that reads is
// written by RtfWriter as RTF that reads back to the same characters (each
// paragraph break, CR or U+2029 included, written as \par, reads as LF).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/RTF.h"

namespace {

std::string withLineFeeds(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
        } else if (text.compare(i, 3, "\xE2\x80\xA9") == 0) {
            out += '\n';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = ui::RtfReader::read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!text)
        return 0;
    const auto again = ui::RtfReader::read(ui::RtfWriter::write(*text));
    if (!again || again->string() != withLineFeeds(text->string()))
        std::abort();
    return 0;
}

// Rich text pasted or dropped from other programs through RtfReader. Any text
// gives styled text or an error, never an exception; text that reads is
// written by RtfWriter as RTF that reads back to the same characters.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Log.h"
#include "ui/RTF.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    base::Log::setMinimumLevel(base::LogLevel::Fault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = ui::RtfReader::read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!text)
        return 0;
    const auto again = ui::RtfReader::read(ui::RtfWriter::write(*text));
    if (!again || again->string() != text->string())
        std::abort();
    return 0;
}

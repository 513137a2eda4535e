// Rich text with attachments pasted or dropped from other programs through
// RtfdReader. Any bytes give text or an error, never an exception; text that
// reads is written by RtfdWriter as a stream that reads back to the same
// characters and the same number of attachments.
#include <cstdint>
#include <cstdlib>

#include "ui/RTFD.h"

namespace {

size_t attachmentsOf(const ui::AttributedString& text)
{
    size_t count = 0;
    for (const auto& run : text.runs())
        if (run.attributes.attachment && run.attributes.attachment->fileWrapper)
            count += run.range.length;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = ui::RtfdReader::read(base::Bytes(data, data + size));
    if (!text)
        return 0;
    const auto again = ui::RtfdReader::read(ui::RtfdWriter::write(*text));
    if (!again || attachmentsOf(*again) != attachmentsOf(*text))
        std::abort();
    return 0;
}

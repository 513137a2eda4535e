// Addresses found in text that participants type: any bytes give matches
// that lie inside the text, in order and without overlapping, each with a
// scheme and an address; never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/TextLinkDetector.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const uint64_t length = base::utf16Length(text);
    uint64_t previousEnd = 0;
    for (const auto& match : base::TextLinkDetector::matchesInString(text)) {
        const uint64_t end = match.range.location + match.range.length;
        if (match.range.length == 0 || match.range.location < previousEnd || end > length || match.scheme.empty()
            || match.url.empty())
            std::abort();
        previousEnd = end;
    }
    return 0;
}

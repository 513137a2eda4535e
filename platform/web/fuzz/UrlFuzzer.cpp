// Addresses from pages and servers through URL::parse and resolveURL. Byte 0
// splits the rest into a base address and a reference. Parsing is total, and
// a reference resolved against a web address gives an address that parses.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "web/URL.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t split = std::min<size_t>(data[0], text.size());
    const web::URL base = web::URL::parse(text.substr(0, split));
    const std::string_view reference = text.substr(split);
    if (base.isHttp() && !base.host.empty()) {
        const auto resolved = web::resolveURL(base, reference);
        if (!web::URL::parse(resolved).isValid())
            std::abort();
    }
    base.origin();
    return 0;
}

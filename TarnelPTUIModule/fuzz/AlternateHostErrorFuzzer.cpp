// The service names the alternative hosts it refused in an error string
// ("host#reason,host#reason"). Any text gives the named hosts without a
// crash: never longer than the text with a "; " between each of its pieces.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "scheduling/alternatehost/AlternateHostErrorText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string hosts = alternate_host_error::joinedHostsOfError(text);
    size_t pieces = 1;
    for (char c : text)
        pieces += c == ',';
    if (hosts.size() > text.size() + 2 * pieces)
        std::abort();
    // One host a piece, each a part of the text.
    const auto named = alternate_host_error::hostsOfError(text);
    if (named.size() != pieces)
        std::abort();
    for (const std::string& host : named)
        if (text.find(host) == std::string_view::npos)
            std::abort();
    return 0;
}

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
    return 0;
}

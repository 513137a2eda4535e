// The mirroring receiver's version: its property list as installed, and the
// versions the service announces. Any text gives a version or none, never a
// crash; of two versions at most one is newer than the other.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sharing/castrel/CastrelVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    castrel::bundleVersionOfPropertyListText(text);
    const size_t line = text.find('\n');
    const std::string first(text.substr(0, line));
    const std::string second(line == std::string_view::npos ? std::string_view() : text.substr(line + 1));
    if (castrel::isNewerVersion(first, second) && castrel::isNewerVersion(second, first))
        std::abort();
    return 0;
}

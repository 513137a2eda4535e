// The launch parameter of a web start, as the browser hands it over. Any text
// gives an address or "", never an exception; an address is only ever taken
// from the part after the separator.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/ScheduleForLaunchParameter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view parameter(reinterpret_cast<const char*>(data), size);
    const auto address = schedule_for_from_launch_parameter(parameter);
    if (!address.empty() && parameter.find(kScheduleParameterSeparator) == std::string_view::npos)
        std::abort();
    return 0;
}

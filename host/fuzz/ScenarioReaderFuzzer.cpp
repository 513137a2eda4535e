// Scenario files given to the host through ScenarioReader. Any text gives a
// scenario or an error, never an exception; a scenario's events are in time
// order, each with the arguments its kind takes, and it ends after the last.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/Scenario.h"
#include "host/SinkEventCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto result = host::ScenarioReader::readText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result.scenario) {
        if (result.error.empty())
            std::abort();
        return 0;
    }
    const auto& events = result.scenario->events;
    if (!std::is_sorted(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; }))
        std::abort();
    for (const auto& event : events) {
        const auto* kind = host::SinkEventCatalog::find(event.target, event.kind);
        if (!kind || kind->parameters.size() != event.arguments.size())
            std::abort();
    }
    if (!events.empty() && result.scenario->endTime < events.back().time)
        std::abort();
    return 0;
}

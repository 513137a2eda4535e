// libFuzzer entry: any text goes through the assistant stand-in's scenario
// reader; a scenario it accepts builds every message it names.
#include <cstdlib>
#include <string_view>

#include "AssistantScenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto scenario = assistant::AssistantScenario::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!scenario) {
        if (error.empty())
            std::abort();
        return 0;
    }
    for (const auto& msg : scenario->onConnect(1))
        if (!msg)
            std::abort();
    // Twice each, so that a reply of turns moves on to its next turn.
    for (int round = 0; round < 2; ++round)
        for (int32_t type : { 40101, 40104, 40106, 40108, 40110 })
            scenario->repliesTo(type, 1);
    return 0;
}

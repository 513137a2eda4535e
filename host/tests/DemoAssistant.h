#pragma once

#include <string>

namespace host::test {

// The phone's assistant stand-in reads its scenario from this variable; the
// default day's phone stage needs the demo's (a call that connects, another
// that rings), as `./run demo` sets it.
inline constexpr const char* kAssistantScenarioVariable = "VELA_ASSISTANT_SCENARIO";

inline std::string demoAssistantScenario() { return std::string(VELA_HOST_SCENARIO_DIR) + "/../assistant/scenarios/demo.json"; }

} // namespace host::test

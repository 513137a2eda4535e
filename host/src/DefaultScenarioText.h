#pragma once

namespace host {

// The text of the project's default scenario file, compiled into the host.
extern const char* const kDefaultScenarioJson;

} // namespace host

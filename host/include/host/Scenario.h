#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace host {

// Which module's sink a scenario event goes to.
enum class SinkTarget { PreMeeting, InMeeting };

// The scenario file's word for a target ("pt", "conf"); null for any other word.
std::optional<SinkTarget> sinkTargetNamed(std::string_view word);
const char* sinkTargetName(SinkTarget target);

// One sink event to raise: when (seconds after the modules are up), on which
// sink, which event kind (a name of the sink event catalog) and its arguments
// in the order of the kind's parameters.
struct ScenarioEvent {
    double time { 0 };
    SinkTarget target { SinkTarget::PreMeeting };
    std::string kind;
    base::Array arguments;
};

// A list of timed sink events, in the order they are raised (by time; events
// of one time in the order given). The scenario ends at `endTime`, after
// which the host shuts the modules down.
struct Scenario {
    std::string name;
    std::vector<ScenarioEvent> events;
    double endTime { 0 };
};

// The result of reading a scenario: the scenario, or the reason it was refused.
struct ScenarioReadResult {
    std::optional<Scenario> scenario;
    std::string error;
};

// Reads scenarios written in JSON:
//   { "name": "...", "end": 5.0,                       (both optional)
//     "events": [ { "time": 0.5, "target": "pt", "event": "appEvent",
//                   "args": { "event": 0, "value": 0 } }, ... ] }
// A scenario with any fault (text that is not JSON, an unknown target, event
// kind or argument, a negative or missing time, an argument of the wrong type
// or out of range, an end before the last event) is refused as a whole, with
// an error naming the event at fault. Arguments left out are 0 or empty. The
// end defaults to one second after the last event.
class ScenarioReader {
public:
    static constexpr double kDefaultTail = 1.0;

    static ScenarioReadResult readText(std::string_view text);
    static ScenarioReadResult readFile(const std::string& path);
    // The scenario built into the host (the project's default scenario file).
    static Scenario builtInDefault();
};

} // namespace host

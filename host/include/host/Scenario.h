#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ScenarioStep.h"

namespace host {

// The scenario file's word for a target ("pt", "conf"); null for any other word.
std::optional<SinkTarget> sinkTargetNamed(std::string_view word);
const char* sinkTargetName(SinkTarget target);

// A list of timed steps (sink events, user actions, checks), in the order
// they are taken (by time; steps of one time in the order given). The
// scenario ends at `endTime`, after which the host shuts the modules down.
struct Scenario {
    std::string name;
    std::vector<ScenarioStep> steps;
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
//                   "args": { "event": 0, "value": 0 } },
//                 { "time": 1, "do": "click", "window": "Vela Meeting",
//                   "view": { "title": "Mute", "identifier": "...", "class": "..." } },
//                 { "time": 1, "do": "key", "window": "...", "key": "A", "modifiers": [ "shift", "command" ] },
//                 { "time": 1, "do": "menu", "path": [ "Meeting", "Gallery View" ] },
//                 { "time": 1, "do": "resize", "window": "...", "width": 800, "height": 600 },
//                 { "time": 1, "do": "move", "window": "...", "x": 10, "y": 20 },
//                 { "time": 1, "do": "answer", "button": "Leave" },
//                 { "time": 1, "expect": "notification", "name": "Noti_..." },
//                 { "time": 1, "expect": "call", "interface": "IQorConfMgrAPI", "operation": "HandleUserCmd",
//                   "args": "text the arguments contain" },
//                 { "time": 1, "expect": "window shown", "window": "..." }, (or "window closed")
//                 { "time": 1, "expect": "view", "window": "...", "view": { ... }, "title": "Unmute",
//                   "state": "on", "enabled": true, "hidden": false }, ... ] }
// A scenario with any fault (text that is not JSON, an unknown target, event
// kind, argument, action, check, key, modifier or operation, a negative or
// missing time, an argument of the wrong type or out of range, an end before
// the last step) is refused as a whole, with an error naming the step at
// fault. Arguments left out are 0 or empty. The end defaults to one second
// after the last step.
class ScenarioReader {
public:
    static constexpr double kDefaultTail = 1.0;

    static ScenarioReadResult readText(std::string_view text);
    static ScenarioReadResult readFile(const std::string& path);
    // The scenario built into the host (the project's default scenario file).
    static Scenario builtInDefault();
};

} // namespace host

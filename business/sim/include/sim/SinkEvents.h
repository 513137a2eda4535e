#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace sim {

class SimBusinessLayer;

// A parameter of a sink event: its name (how a scenario file names the
// argument) and the kind of value it takes.
struct SinkEventParameter {
    enum class Type { UInt32, Int32, Bool, Text };
    std::string_view name;
    Type type { Type::UInt32 };
};

// A sink event that can be raised by name with arguments given as values
// (as a scenario file gives them): the sink operation it calls, named
// "Table#slot" from the operation's member pointer, and its parameters in
// the operation's order.
struct SinkEvent {
    // Calls the operation on the sink the module registered with the
    // arguments (one per parameter, already checked against its type); false
    // when there is no such sink.
    using Raise = std::function<bool(SimBusinessLayer&, const base::Array&)>;

    std::string_view name;
    std::string operation;
    std::vector<SinkEventParameter> parameters;
    Raise raise;
};

// The sink events of each module, the one table of what the layer can raise
// by name: the host's scenarios read it.
class SinkEvents {
public:
    // On the pre-meeting module's sinks (application, user service, devices).
    static const std::vector<SinkEvent>& preMeeting();
    // On the in-meeting module's sink.
    static const std::vector<SinkEvent>& inMeeting();
};

} // namespace sim

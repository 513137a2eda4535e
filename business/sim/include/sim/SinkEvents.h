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
// argument) and the kind of value it takes. An Object is an item the event
// carries, given by its named fields (a dictionary); the layer builds the
// real item from them.
struct SinkEventParameter {
    enum class Type { UInt32, Int32, Bool, Text, Object };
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
    // What is wrong with arguments that each fit their parameter but not one
    // another (an item given for an event that carries a number ...); empty
    // when they fit. Events without one take any such arguments.
    using Check = std::function<std::string(const base::Array&)>;

    std::string_view name;
    std::string operation;
    std::vector<SinkEventParameter> parameters;
    Raise raise;
    Check check {};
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

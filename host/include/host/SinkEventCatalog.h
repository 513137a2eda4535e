#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "host/Scenario.h"
#include "sim/SinkEvents.h"

namespace host {

using SinkEventParameter = sim::SinkEventParameter;

// One kind of sink event a scenario can raise: the simulated layer's sink
// event (the sink slot it calls, "Table#slot", and the parameters it passes,
// in the slot's order) on the sink of one module.
struct SinkEventKind {
    // Has the business layer call the slot with the arguments (already
    // checked against the parameters); false when the module registered no
    // sink for it.
    using Raise = sim::SinkEvent::Raise;

    SinkTarget target { SinkTarget::PreMeeting };
    std::string_view name;
    std::string slot;
    std::vector<SinkEventParameter> parameters;
    Raise raise;
    // What is wrong with arguments that do not fit one another; may be empty.
    sim::SinkEvent::Check check;
};

// Every sink event kind the host can raise: the simulated layer's sink events
// of each module.
class SinkEventCatalog {
public:
    static const std::vector<SinkEventKind>& kinds();
    // Null for an unknown name or a name of the other target.
    static const SinkEventKind* find(SinkTarget target, std::string_view name);
    // "appEvent(event, value)" style list of the target's kinds, for errors.
    static std::string describeKinds(SinkTarget target);
};

} // namespace host

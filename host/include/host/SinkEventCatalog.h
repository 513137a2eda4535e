#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "host/Scenario.h"

namespace sim {
class SimBusinessLayer;
}

namespace host {

// A parameter of a sink event: its name in the scenario file and the kind of
// value it takes.
struct SinkEventParameter {
    enum class Type { UInt32, Int32, Bool, Text };
    std::string_view name;
    Type type { Type::UInt32 };
};

// One kind of sink event a scenario can raise: the sink slot it calls and the
// parameters it passes, in the slot's order.
struct SinkEventKind {
    // Has the business layer call the slot with the arguments (already
    // checked against the parameters); false when the module registered no
    // sink for it.
    using Raise = std::function<bool(sim::SimBusinessLayer&, const base::Array&)>;

    SinkTarget target { SinkTarget::PreMeeting };
    std::string_view name;
    std::string_view slot;
    std::vector<SinkEventParameter> parameters;
    Raise raise;
};

// Every sink event kind the host can raise.
class SinkEventCatalog {
public:
    static const std::vector<SinkEventKind>& kinds();
    // Null for an unknown name or a name of the other target.
    static const SinkEventKind* find(SinkTarget target, std::string_view name);
    // "appEvent(event, value)" style list of the target's kinds, for errors.
    static std::string describeKinds(SinkTarget target);
};

} // namespace host

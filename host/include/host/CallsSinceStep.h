#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "host/LastSeen.h"
#include "sim/CallLog.h"

namespace host {

// The business calls a check looks among: those since the last step that was
// not a check. A scenario's call checks are known before it plays, so each
// is watched: per watched check only its first match is kept (what the check
// reports), and per interface only the last few calls and their count (what
// a check that finds none lists). However many calls a step causes, and
// however many of them differ, it keeps no more than that, and a call costs
// a look at the watched checks of its operation. Thread-safe: calls come on
// whichever thread made them.
class CallsSinceStep {
public:
    // A check that will be made: an operation, and text its arguments must
    // contain (any arguments when none is given).
    void watch(const sim::OperationKey& operation, const std::optional<std::string>& arguments);
    void add(const sim::CallRecord& call);
    // Forgets the calls seen; the watched checks stay.
    void clear();

    // The text of the first call since the last clear that the watched check
    // matches; nothing for a check that was not watched.
    std::optional<std::string> find(const sim::OperationKey& operation, const std::optional<std::string>& arguments) const;
    // The calls seen on the interface, as a failed check lists them.
    std::string seenOn(std::string_view interfaceName) const;
    // The calls kept: the first matches found and the last few per interface.
    size_t keptCount() const;

private:
    struct Watch {
        sim::OperationKey operation;
        std::optional<std::string> arguments;
        std::optional<std::string> firstMatch;
    };
    struct Interface {
        std::string name;
        // Copies whose strings are used again by the calls that follow.
        LastSeen<sim::CallRecord> seen;
    };

    mutable std::mutex m_mutex;
    std::vector<Watch> m_watches;
    std::map<std::type_index, Interface> m_interfaces;
    std::type_index m_lastTable { typeid(void) };
    Interface* m_lastInterface { nullptr };
};

} // namespace host

#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "host/LastSeen.h"
#include "sim/CallLog.h"

namespace host {

// The business calls a check looks among: those since the last step that was
// not a check. However many there are, it keeps each distinct call once (its
// first time, in order: what a check that finds one reports), and per
// interface only the last few and their count (what a check that finds none
// lists), so an idle or a large meeting does not grow it past the calls that
// differ. Thread-safe: calls come on whichever thread made them.
class CallsSinceStep {
public:
    void add(const sim::CallRecord& call);
    void clear();

    // The text of the first call of the operation whose arguments contain
    // `arguments` (any arguments when none are given).
    std::optional<std::string> find(const sim::OperationKey& operation, const std::optional<std::string>& arguments) const;
    // The calls seen on the interface, as a failed check lists them.
    std::string seenOn(std::string_view interfaceName) const;
    // The distinct calls kept.
    size_t distinctCount() const;

private:
    struct Call {
        sim::OperationKey key;
        std::string object;
        std::string arguments;
        std::string text;
    };
    // A call by what tells it apart from another, pointing into m_calls.
    struct Identity {
        sim::OperationKey key;
        std::string_view object;
        std::string_view arguments;
        bool operator==(const Identity&) const = default;
    };
    struct IdentityHash {
        size_t operator()(const Identity& identity) const;
    };
    struct Interface {
        std::string name;
        // Into m_calls: a call seen again is the one kept the first time.
        LastSeen<const Call*> seen;
    };

    mutable std::mutex m_mutex;
    // Elements of a deque stay where they are as it grows.
    std::deque<Call> m_calls;
    std::unordered_map<Identity, const Call*, IdentityHash> m_identities;
    std::map<std::type_index, Interface> m_interfaces;
    std::type_index m_lastTable { typeid(void) };
    Interface* m_lastInterface { nullptr };
};

} // namespace host

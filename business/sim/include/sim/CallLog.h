#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "sim/CallFormat.h"
#include "sim/Operation.h"

namespace sim {

// One call the modules made on the simulated business layer.
struct CallRecord {
    // The operation called: its table and slot.
    OperationKey key;
    // The table's and the operation's names, e.g. "IQorConfMgrAPI", "HandleUserCmd".
    std::string interfaceName;
    std::string operation;
    // The arguments as readable text, e.g. "3, \"Join\"".
    std::string arguments;
    // The arguments as their values: the operation's ArgumentsOf tuple.
    std::any values;
    // Which object of a kind answered, where there are several (e.g. "user 7");
    // empty for the objects of which there is one.
    std::string object;

    // One line: `ITNPTAppPrimaryAPI#8 RegisterSink(object)`, or with the
    // object: `IQorUser[user 7]#29 IsPureCallInUser()`.
    std::string text() const;
};

// Every call the modules make on the simulated business layer, in order. Tests
// read it through the typed view of the test fixture; the host prints each
// call as it happens through the listener. Thread-safe; the listener runs
// outside the log's lock.
class CallLog {
public:
    using Listener = std::function<void(const CallRecord&)>;

    void add(CallRecord record);
    // Counts a call without keeping it: what a recorder does while the log
    // only counts (see setCountOnly).
    void count();

    // While on, the log keeps no entries and tells no listener: it counts the
    // calls, so a long or large meeting can run without the log's cost.
    void setCountOnly(bool countOnly);
    // Whether a call should be written out in full: the log keeps entries or
    // has a listener. Recorders skip formatting a call otherwise.
    bool wantsRecords() const { return !m_countOnly.load(std::memory_order_relaxed); }
    // Every call since the last clear, kept or only counted.
    uint64_t total() const;

    std::vector<CallRecord> entries() const;
    // Every entry's text(), in order.
    std::vector<std::string> lines() const;
    size_t size() const;
    void clear();

    // The calls of one operation, in order.
    std::vector<CallRecord> calls(const OperationKey& key) const;

    // Called with each entry as it is added; an empty listener removes it.
    void setListener(Listener listener);

private:
    mutable std::mutex m_mutex;
    std::vector<CallRecord> m_entries;
    uint64_t m_total { 0 };
    std::atomic<bool> m_countOnly { false };
    Listener m_listener;
};

} // namespace sim

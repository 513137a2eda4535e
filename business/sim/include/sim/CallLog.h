#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/CallFormat.h"

namespace sim {

// One call the modules made on the simulated business layer.
struct CallRecord {
    // The interface (or table) called, e.g. "ITNPTAppAPI", "ITNPTAppAccountAPI".
    std::string interfaceName;
    // The operation's slot in that interface's table.
    int slot { 0 };
    std::string operation;
    // The arguments as readable text, e.g. "3, \"Join\"".
    std::string arguments;
    // Which object of a kind answered, where there are several (e.g. "user 7");
    // empty for the objects of which there is one.
    std::string object;

    // One line: `ITNPTAppAPI#8 RegisterSink(object)`, or with the object:
    // `IQorUser[user 7]#29 IsPureCallInUser()`.
    std::string text() const;
};

// Every call the modules make on the simulated business layer, in order. Tests
// read it; the host prints each call as it happens through the listener.
// Thread-safe; the listener runs outside the log's lock.
class CallLog {
public:
    using Listener = std::function<void(const CallRecord&)>;

    void add(CallRecord record);
    template <class... Args>
    void record(std::string_view interfaceName, int slot, std::string_view operation, const Args&... args)
    {
        add({ std::string(interfaceName), slot, std::string(operation), formatArguments(args...), {} });
    }

    std::vector<CallRecord> entries() const;
    // Every entry's text(), in order.
    std::vector<std::string> lines() const;
    size_t size() const;
    void clear();

    // The calls of one slot of one interface, in order.
    std::vector<CallRecord> calls(std::string_view interfaceName, int slot) const;
    size_t count(std::string_view interfaceName, int slot) const;
    // The latest call of that slot, if any.
    std::optional<CallRecord> last(std::string_view interfaceName, int slot) const;
    // The calls of an operation by name on an interface, in order.
    std::vector<CallRecord> callsOf(std::string_view interfaceName, std::string_view operation) const;

    // Called with each entry as it is added; an empty listener removes it.
    void setListener(Listener listener);

private:
    std::vector<CallRecord> matching(const std::function<bool(const CallRecord&)>& test) const;

    mutable std::mutex m_mutex;
    std::vector<CallRecord> m_entries;
    Listener m_listener;
};

} // namespace sim

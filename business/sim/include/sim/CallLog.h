#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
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
// call as it happens through a listener. A log may keep only its latest
// calls (setKeptLimit), so a long or large meeting does not keep every call
// for ever; it still counts them all. Thread-safe; listeners run outside the
// log's lock.
class CallLog {
public:
    using Listener = std::function<void(const CallRecord&)>;
    using ListenerId = uint64_t;
    static constexpr size_t kKeepAll = std::numeric_limits<size_t>::max();

    void add(CallRecord record);
    // Counts a call without keeping it: what a recorder does while no one
    // wants the call written out (see wantsRecords).
    void count();

    // While on, the log keeps no entries and tells no listener: it counts the
    // calls, so a long or large meeting can run without the log's cost.
    void setCountOnly(bool countOnly);
    // Keeps at most the latest `limit` calls (0: none, only counted and told
    // to the listeners); older entries go. kKeepAll (the default) keeps every call.
    void setKeptLimit(size_t limit);
    // Whether a call should be written out in full: the log keeps entries or
    // has a listener, and is not only counting. Recorders skip formatting a
    // call otherwise.
    bool wantsRecords() const { return m_wantsRecords.load(std::memory_order_relaxed); }
    // Every call since the last clear, kept or only counted.
    uint64_t total() const;
    // The number (counted from 0 at the last clear) of the oldest entry kept:
    // the calls before it were only counted. Equal to total() when none is kept.
    uint64_t firstKept() const;

    std::vector<CallRecord> entries() const;
    // Every entry's text(), in order.
    std::vector<std::string> lines() const;
    size_t size() const;
    void clear();

    // The calls of one operation, in order.
    std::vector<CallRecord> calls(const OperationKey& key) const;

    // Called with each entry as it is added; an empty listener removes it.
    // Listeners added with addListener are told as well.
    void setListener(Listener listener);
    // Another listener, told after the one of setListener; until removed.
    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);

private:
    using Listeners = std::vector<std::pair<ListenerId, Listener>>;

    void replaceListenerLocked(ListenerId id, Listener listener);
    void updateWantsRecordsLocked();
    uint64_t totalLocked() const;

    // The id of the listener of setListener.
    static constexpr ListenerId kMainListener = 0;

    mutable std::mutex m_mutex;
    std::deque<CallRecord> m_entries;
    // Calls are counted without the lock: a meeting of thousands makes
    // hundreds of thousands of calls a second, most of them only counted. The
    // thread that made the log (where the modules call from) counts in a
    // counter only it writes, without a locked instruction; other threads add
    // to the shared one. clear() moves the base instead of writing either.
    const std::thread::id m_owner { std::this_thread::get_id() };
    std::atomic<uint64_t> m_ownerCount { 0 };
    std::atomic<uint64_t> m_otherCount { 0 };
    uint64_t m_clearedAt { 0 };
    size_t m_keptLimit { kKeepAll };
    bool m_countOnly { false };
    std::atomic<bool> m_wantsRecords { true };
    // Replaced, never changed in place, so a call tells the listeners of the
    // moment it was added without holding the lock.
    std::shared_ptr<const Listeners> m_listeners { std::make_shared<const Listeners>() };
    ListenerId m_nextListener { kMainListener + 1 };
};

} // namespace sim

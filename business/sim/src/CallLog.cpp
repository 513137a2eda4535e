/*
 * Counts the recorded calls, keeps the latest ones up to a limit and passes each to the listeners.
 * One mutex guards the kept entries, the settings and the listener list, while the counters are
 * atomics split between the owner thread and the others. Every change of mode, limit or listeners
 * also refreshes m_wantsRecords, the flag that says whether full records are of use.
 */
#include "sim/CallLog.h"

#include <algorithm>

namespace sim {

// Interface "IFoo", object "a", slot 3, operation "Get" and arguments "1" give IFoo[a]#3 Get(1);
// without an object the brackets go too.
std::string CallRecord::text() const
{
    std::string line = interfaceName;
    if (!object.empty())
        line += "[" + object + "]";
    return line + "#" + std::to_string(key.slot) + " " + operation + "(" + arguments + ")";
}

void CallLog::add(CallRecord record)
{
    std::shared_ptr<const Listeners> listeners;
    {
        std::lock_guard lock(m_mutex);
        count();
        if (m_countOnly)
            return;
        if (m_keptLimit > 0) {
            if (m_entries.size() >= m_keptLimit)
                m_entries.pop_front();
            m_entries.push_back(record);
        }
        // Taking the shared list here lets the listeners run without the lock, so one may call
        // back into the log without deadlock. A listener removed meanwhile can still hear this
        // record.
        listeners = m_listeners;
    }
    for (const auto& [id, listener] : *listeners)
        listener(record);
}

void CallLog::count()
{
    // Only the owner thread writes m_ownerCount, so a plain load and store loses no count; the
    // other threads share a counter and need fetch_add.
    if (std::this_thread::get_id() == m_owner)
        m_ownerCount.store(m_ownerCount.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    else
        m_otherCount.fetch_add(1, std::memory_order_relaxed);
}

void CallLog::setCountOnly(bool countOnly)
{
    std::lock_guard lock(m_mutex);
    m_countOnly = countOnly;
    if (countOnly)
        m_entries.clear();
    updateWantsRecordsLocked();
}

void CallLog::setKeptLimit(size_t limit)
{
    std::lock_guard lock(m_mutex);
    m_keptLimit = limit;
    // Drops the oldest: with 5 entries and a limit of 3, the first 2 go.
    if (m_entries.size() > limit)
        m_entries.erase(m_entries.begin(), m_entries.end() - static_cast<std::ptrdiff_t>(limit));
    updateWantsRecordsLocked();
}

void CallLog::updateWantsRecordsLocked()
{
    m_wantsRecords.store(!m_countOnly && (m_keptLimit > 0 || !m_listeners->empty()), std::memory_order_relaxed);
}

uint64_t CallLog::total() const
{
    std::lock_guard lock(m_mutex);
    return totalLocked();
}

uint64_t CallLog::totalLocked() const
{
    return m_ownerCount.load(std::memory_order_relaxed) + m_otherCount.load(std::memory_order_relaxed) - m_clearedAt;
}

uint64_t CallLog::firstKept() const
{
    std::lock_guard lock(m_mutex);
    // The calls since the last clear that are no longer kept: a total of 10 with 4 entries gives
    // 6.
    return totalLocked() - m_entries.size();
}

std::vector<CallRecord> CallLog::entries() const
{
    std::lock_guard lock(m_mutex);
    return { m_entries.begin(), m_entries.end() };
}

std::vector<std::string> CallLog::lines() const
{
    std::vector<std::string> result;
    for (const CallRecord& entry : entries())
        result.push_back(entry.text());
    return result;
}

size_t CallLog::size() const
{
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}

void CallLog::clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
    // The counters never go back; the offset moves instead. With 10 counted and an offset of 4 the
    // total is 6, so the offset becomes 10 and the total 0.
    m_clearedAt += totalLocked();
}

std::vector<CallRecord> CallLog::calls(const OperationKey& key) const
{
    std::vector<CallRecord> result;
    std::lock_guard lock(m_mutex);
    for (const CallRecord& entry : m_entries) {
        if (entry.key == key)
            result.push_back(entry);
    }
    return result;
}

void CallLog::setListener(Listener listener)
{
    std::lock_guard lock(m_mutex);
    replaceListenerLocked(kMainListener, std::move(listener));
}

CallLog::ListenerId CallLog::addListener(Listener listener)
{
    std::lock_guard lock(m_mutex);
    const ListenerId id = m_nextListener++;
    replaceListenerLocked(id, std::move(listener));
    return id;
}

void CallLog::removeListener(ListenerId id)
{
    std::lock_guard lock(m_mutex);
    replaceListenerLocked(id, {});
}

// The main listener stays first; the others follow in the order they came.
void CallLog::replaceListenerLocked(ListenerId id, Listener listener)
{
    // Changes a copy, since add may be walking the old list without the lock. Erasing the id first
    // means a listener set twice is replaced, and an empty one is simply removed.
    auto listeners = std::make_shared<Listeners>(*m_listeners);
    std::erase_if(*listeners, [id](const auto& entry) { return entry.first == id; });
    if (listener) {
        auto at = std::lower_bound(listeners->begin(), listeners->end(), id,
                                   [](const auto& entry, ListenerId value) { return entry.first < value; });
        listeners->insert(at, { id, std::move(listener) });
    }
    m_listeners = std::move(listeners);
    updateWantsRecordsLocked();
}

} // namespace sim

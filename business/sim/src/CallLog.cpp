#include "sim/CallLog.h"

namespace sim {

std::string CallRecord::text() const
{
    std::string line = interfaceName;
    if (!object.empty())
        line += "[" + object + "]";
    return line + "#" + std::to_string(key.slot) + " " + operation + "(" + arguments + ")";
}

void CallLog::add(CallRecord record)
{
    Listener listener;
    {
        std::lock_guard lock(m_mutex);
        ++m_total;
        if (m_countOnly.load(std::memory_order_relaxed))
            return;
        m_entries.push_back(record);
        listener = m_listener;
    }
    if (listener)
        listener(record);
}

void CallLog::count()
{
    std::lock_guard lock(m_mutex);
    ++m_total;
}

void CallLog::setCountOnly(bool countOnly)
{
    std::lock_guard lock(m_mutex);
    m_countOnly.store(countOnly, std::memory_order_relaxed);
    if (countOnly)
        m_entries.clear();
}

uint64_t CallLog::total() const
{
    std::lock_guard lock(m_mutex);
    return m_total;
}

std::vector<CallRecord> CallLog::entries() const
{
    std::lock_guard lock(m_mutex);
    return m_entries;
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
    m_total = 0;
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
    m_listener = std::move(listener);
}

} // namespace sim

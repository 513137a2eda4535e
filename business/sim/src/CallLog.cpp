#include "sim/CallLog.h"

namespace sim {

std::string CallRecord::text() const
{
    std::string line = interfaceName;
    if (!object.empty())
        line += "[" + object + "]";
    return line + "#" + std::to_string(slot) + " " + operation + "(" + arguments + ")";
}

void CallLog::add(CallRecord record)
{
    Listener listener;
    {
        std::lock_guard lock(m_mutex);
        m_entries.push_back(record);
        listener = m_listener;
    }
    if (listener)
        listener(record);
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
}

std::vector<CallRecord> CallLog::matching(const std::function<bool(const CallRecord&)>& test) const
{
    std::vector<CallRecord> result;
    std::lock_guard lock(m_mutex);
    for (const CallRecord& entry : m_entries) {
        if (test(entry))
            result.push_back(entry);
    }
    return result;
}

std::vector<CallRecord> CallLog::calls(std::string_view interfaceName, int slot) const
{
    return matching([&](const CallRecord& r) { return r.interfaceName == interfaceName && r.slot == slot; });
}

size_t CallLog::count(std::string_view interfaceName, int slot) const
{
    return calls(interfaceName, slot).size();
}

std::optional<CallRecord> CallLog::last(std::string_view interfaceName, int slot) const
{
    auto found = calls(interfaceName, slot);
    if (found.empty())
        return std::nullopt;
    return found.back();
}

std::vector<CallRecord> CallLog::callsOf(std::string_view interfaceName, std::string_view operation) const
{
    return matching([&](const CallRecord& r) { return r.interfaceName == interfaceName && r.operation == operation; });
}

void CallLog::setListener(Listener listener)
{
    std::lock_guard lock(m_mutex);
    m_listener = std::move(listener);
}

} // namespace sim

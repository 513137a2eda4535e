/*
 * Keeps what business calls did since the last clear, in two forms. For each watch it holds the
 * text of the first matching call, and for each interface table it holds copies of the calls seen
 * there. A watch must be registered before the call it should catch, because add tests only the
 * watches present at that moment. One mutex guards both forms, so calls may be added while another
 * thread asks.
 */
#include "host/CallsSinceStep.h"

#include <algorithm>

namespace host {

namespace {

// No wanted text accepts any arguments; otherwise a substring is enough, so "id=1" also matches
// "id=12".
bool argumentsMatch(const std::optional<std::string>& wanted, const std::string& arguments)
{
    return !wanted || arguments.find(*wanted) != std::string::npos;
}

// Fills a kept copy in place, so that its strings keep their storage.
void copyCall(sim::CallRecord& kept, const sim::CallRecord& call)
{
    kept.key = call.key;
    kept.interfaceName.assign(call.interfaceName);
    kept.operation.assign(call.operation);
    kept.arguments.assign(call.arguments);
    kept.object.assign(call.object);
}

} // namespace

void CallsSinceStep::watch(const sim::OperationKey& operation, const std::optional<std::string>& arguments)
{
    std::lock_guard lock(m_mutex);
    const bool watched = std::any_of(m_watches.begin(), m_watches.end(), [&](const Watch& watch) {
        return watch.operation == operation && watch.arguments == arguments;
    });
    if (!watched)
        m_watches.push_back({ operation, arguments, std::nullopt });
}

void CallsSinceStep::add(const sim::CallRecord& call)
{
    std::lock_guard lock(m_mutex);
    // A watch that already has its match is skipped, so later calls cannot replace the first one
    // and cost no text.
    for (Watch& watch : m_watches)
        if (!watch.firstMatch && watch.operation.slot == call.key.slot && watch.operation == call.key
            && argumentsMatch(watch.arguments, call.arguments))
            watch.firstMatch = call.text();
    // Calls come in runs on one interface.
    if (!m_lastInterface || m_lastTable != call.key.table) {
        m_lastTable = call.key.table;
        m_lastInterface = &m_interfaces[call.key.table];
        if (m_lastInterface->name.empty())
            m_lastInterface->name = call.interfaceName;
    }
    m_lastInterface->seen.addInPlace([&call](sim::CallRecord& kept) { copyCall(kept, call); });
}

void CallsSinceStep::clear()
{
    std::lock_guard lock(m_mutex);
    // The watches themselves stay registered and can match again after the clear.
    for (Watch& watch : m_watches)
        watch.firstMatch.reset();
    m_interfaces.clear();
    // This pointer leads into the map just emptied; left set, the next call on the same table
    // would write through it.
    m_lastInterface = nullptr;
}

// Nothing comes back both for a watch without a match and for a pair never watched.
std::optional<std::string> CallsSinceStep::find(const sim::OperationKey& operation,
                                                const std::optional<std::string>& arguments) const
{
    std::lock_guard lock(m_mutex);
    for (const Watch& watch : m_watches)
        if (watch.operation == operation && watch.arguments == arguments)
            return watch.firstMatch;
    return std::nullopt;
}

std::string CallsSinceStep::seenOn(std::string_view interfaceName) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& [table, interface] : m_interfaces)
        if (interface.name == interfaceName)
            return interface.seen.list([](const sim::CallRecord& call) { return call.text(); });
    return LastSeen<>().list();
}

// Two matched watches and two interfaces keeping 3 and 4 calls give 9.
size_t CallsSinceStep::keptCount() const
{
    std::lock_guard lock(m_mutex);
    size_t kept = static_cast<size_t>(std::count_if(m_watches.begin(), m_watches.end(), [](const Watch& watch) { return watch.firstMatch.has_value(); }));
    for (const auto& [table, interface] : m_interfaces)
        kept += interface.seen.kept();
    return kept;
}

} // namespace host

#include "host/CallsSinceStep.h"

#include <functional>

namespace host {

size_t CallsSinceStep::IdentityHash::operator()(const Identity& identity) const
{
    // The name's address, not its characters: the same table seen through two
    // libraries would hash apart and be kept twice, which finds the same.
    size_t hash = std::hash<const void*> {}(identity.key.table.name());
    const auto mix = [&hash](size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
    mix(identity.key.slot);
    mix(std::hash<std::string_view> {}(identity.object));
    mix(std::hash<std::string_view> {}(identity.arguments));
    return hash;
}

void CallsSinceStep::add(const sim::CallRecord& call)
{
    std::lock_guard lock(m_mutex);
    auto found = m_identities.find({ call.key, call.object, call.arguments });
    if (found == m_identities.end()) {
        const Call& added = m_calls.emplace_back(Call { call.key, call.object, call.arguments, call.text() });
        found = m_identities.emplace(Identity { added.key, added.object, added.arguments }, &added).first;
    }
    // Calls come in runs on one interface.
    if (!m_lastInterface || m_lastTable != call.key.table) {
        m_lastTable = call.key.table;
        m_lastInterface = &m_interfaces[call.key.table];
        if (m_lastInterface->name.empty())
            m_lastInterface->name = call.interfaceName;
    }
    m_lastInterface->seen.add(found->second);
}

void CallsSinceStep::clear()
{
    std::lock_guard lock(m_mutex);
    m_identities.clear();
    m_calls.clear();
    m_interfaces.clear();
    m_lastInterface = nullptr;
}

std::optional<std::string> CallsSinceStep::find(const sim::OperationKey& operation,
                                                const std::optional<std::string>& arguments) const
{
    std::lock_guard lock(m_mutex);
    for (const Call& call : m_calls)
        if (call.key == operation && (!arguments || call.arguments.find(*arguments) != std::string::npos))
            return call.text;
    return std::nullopt;
}

std::string CallsSinceStep::seenOn(std::string_view interfaceName) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& [table, interface] : m_interfaces)
        if (interface.name == interfaceName)
            return interface.seen.list([](const Call* call) -> const std::string& { return call->text; });
    return LastSeen<>().list();
}

size_t CallsSinceStep::distinctCount() const
{
    std::lock_guard lock(m_mutex);
    return m_calls.size();
}

} // namespace host

/*
 * Keeps a module's interface pointers by class name behind a mutex. The pointers are borrowed and
 * never deleted here, so an object must outlive its entry.
 */
#include "qorlib/CQorMessageQueueModule.h"

namespace Qor {

CQorMessageQueueModule::CQorMessageQueueModule(std::string name)
    : m_name(std::move(name))
{
}

void CQorMessageQueueModule::SetInterface(const std::string& className, void* interface)
{
    std::lock_guard lock(m_mutex);
    // Null withdraws the entry, so a later query gives null just as for an unknown name.
    if (interface)
        m_interfaces[className] = interface;
    else
        m_interfaces.erase(className);
}

void* CQorMessageQueueModule::QueryInterface(const char* className)
{
    if (!className)
        return nullptr;
    std::lock_guard lock(m_mutex);
    const auto found = m_interfaces.find(std::string_view(className));
    return found == m_interfaces.end() ? nullptr : found->second;
}

const char* CQorMessageQueueModule::GetModuleName() { return m_name.c_str(); }

} // namespace Qor

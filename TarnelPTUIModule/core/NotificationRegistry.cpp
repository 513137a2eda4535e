#include "core/NotificationRegistry.h"

#include <algorithm>

namespace {
// Handlers that outlive the registry at process exit must not touch its lists.
bool g_registryDestroyed = false;

struct RegistryHolder {
    NotificationRegistry registry;
    ~RegistryHolder()
    {
        registry.clear();
        g_registryDestroyed = true;
    }
};
} // namespace

void NotificationRegistry::add(INotifcationHandler* handler)
{
    if (handler)
        m_lists[kHandlerId].push_back(handler);
}

void NotificationRegistry::dispatch(uint32_t id, void* data)
{
    const auto entry = m_lists.find(id);
    if (entry == m_lists.end())
        return;
    // Walks the live list by index: a handler may leave it from its callback.
    const auto& handlers = entry->second;
    for (size_t i = 0; i < handlers.size(); ++i)
        if (INotifcationHandler* handler = handlers[i])
            handler->OnNotification(id, data, nullptr);
}

void NotificationRegistry::remove(const INotifcationHandler* handler)
{
    for (auto& [id, handlers] : m_lists) {
        const auto found = std::find(handlers.begin(), handlers.end(), handler);
        if (found != handlers.end())
            handlers.erase(found);
    }
}

size_t NotificationRegistry::count(uint32_t id) const
{
    const auto entry = m_lists.find(id);
    return entry == m_lists.end() ? 0 : entry->second.size();
}

void NotificationRegistry::clear() { m_lists.clear(); }

NotificationRegistry* get_notification_registry()
{
    if (g_registryDestroyed)
        return nullptr;
    static RegistryHolder holder;
    return &holder.registry;
}

void notification_registry_add(NotificationRegistry* registry, INotifcationHandler* handler)
{
    if (registry)
        registry->add(handler);
}

void notification_registry_dispatch(NotificationRegistry* registry, uint32_t id, void* data)
{
    if (registry)
        registry->dispatch(id, data);
}

INotifcationHandler::~INotifcationHandler()
{
    if (auto* registry = get_notification_registry())
        registry->remove(this);
}

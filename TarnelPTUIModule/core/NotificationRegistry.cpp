/*
 * Delivers integer-keyed events to handlers in the order they were added. add files handlers under
 * one id, dispatch looks an id up and calls its handlers in turn, and a handler's destructor takes
 * it out through the shared registry. The lists hold bare pointers, so a handler has to leave
 * before it is gone.
 */
#include "core/NotificationRegistry.h"

#include <algorithm>

#include "base/Singleton.h"

namespace {
// Never destroyed: handlers that outlive the registry's users at process exit
// still leave it from their destructors.
base::Singleton<NotificationRegistry>& sharedRegistry()
{
    static auto* registry = new base::Singleton<NotificationRegistry>([] { return std::make_shared<NotificationRegistry>(); });
    return *registry;
}
} // namespace

void NotificationRegistry::add(INotifcationHandler* handler)
{
    if (handler)
        m_lists[kHandlerId].push_back(handler);
}

void NotificationRegistry::dispatch(uint32_t id, void* data)
{
    // find, unlike operator[], adds no empty list for an id that nobody is listed under.
    const auto entry = m_lists.find(id);
    if (entry == m_lists.end())
        return;
    // Walks the live list by index: a handler may leave it from its callback.
    const auto& handlers = entry->second;
    // The size is read again on each pass, so a handler added under this id during the walk is
    // called too.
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

NotificationRegistry* get_notification_registry() { return sharedRegistry().get(); }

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
    // remove only compares the pointer, so it can run here, where the derived part is already
    // destroyed.
    if (auto* registry = get_notification_registry())
        registry->remove(this);
}

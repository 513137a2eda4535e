#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "business/INotifcationHandler.h"

// The pre-meeting module's registry of native handlers: integer-keyed events
// reach the handlers listed under their id without going through the
// notification center. Lists keep insertion order and may hold a handler
// twice; the registry does not own its handlers, which leave every list when
// they are destroyed. Main thread only.
class NotificationRegistry {
public:
    // The only id handlers are added under.
    static constexpr uint32_t kHandlerId = 35;

    // Appends to the list under kHandlerId; null does nothing.
    void add(INotifcationHandler* handler);
    // Calls OnNotification(id, data, null) on every handler listed under `id`,
    // in list order; an id without a list calls nothing.
    void dispatch(uint32_t id, void* data);
    // Takes the first element equal to `handler` out of each id's list.
    void remove(const INotifcationHandler* handler);

    size_t count(uint32_t id) const;
    void clear();

private:
    std::map<uint32_t, std::vector<INotifcationHandler*>> m_lists;
};

// The process's registry, built on the first call; a reset of the process
// state between tests puts an empty one in its place.
NotificationRegistry* get_notification_registry();
void notification_registry_add(NotificationRegistry* registry, INotifcationHandler* handler);
void notification_registry_dispatch(NotificationRegistry* registry, uint32_t id, void* data);

#pragma once

#include <cstdint>

// A native object that receives integer-keyed events from the pre-meeting
// module's handler registry. Two slots; the destructor is not virtual.
class INotifcationHandler {
public:
    // A handler class overrides this to add itself to the registry.
    virtual void RegisterNotificationHandler() { }                       // 0
    // `reserved` is always null.
    virtual void OnNotification(uint32_t id, void* data, void* reserved) = 0; // 1

protected:
    INotifcationHandler() = default;
    INotifcationHandler(const INotifcationHandler&) = default;
    INotifcationHandler& operator=(const INotifcationHandler&) = default;
    // Takes the handler out of every list of the registry (the first match
    // under each id), so that no list keeps a pointer to a destroyed handler.
    // Defined by the registry that owns the lists, in the pre-meeting module.
    ~INotifcationHandler();
};

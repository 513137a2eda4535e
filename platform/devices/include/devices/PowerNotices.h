#pragma once

#include <cstdint>
#include <functional>

#include "devices/PowerBackend.h"

namespace devices {

// The system's sleep, wake and power-off notices, delivered on the main run
// loop to every subscriber. The workspace subscribes and posts them on its
// own notification center under the names below.
class PowerNotices {
public:
    using Handler = std::function<void(PowerEvent)>;

    // Subscribe on the main thread; the token is never 0.
    static uint64_t subscribe(Handler handler);
    static void unsubscribe(uint64_t token);

    // The workspace notification for an event.
    static const char* notificationName(PowerEvent event);
};

inline constexpr const char* kWorkspaceWillSleepNotification = "NSWorkspaceWillSleepNotification";
inline constexpr const char* kWorkspaceDidWakeNotification = "NSWorkspaceDidWakeNotification";
inline constexpr const char* kWorkspaceWillPowerOffNotification = "NSWorkspaceWillPowerOffNotification";

} // namespace devices

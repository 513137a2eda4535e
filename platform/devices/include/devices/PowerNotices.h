#pragma once

#include <cstdint>
#include <functional>

#include "devices/PowerBackend.h"

namespace devices {

// The system's sleep, wake and power-off notices, delivered on the main run
// loop to every subscriber. forwardToWorkspace makes the workspace hear them:
// each notice is posted on the workspace's own notification centre under the
// workspace's name for it, as programs expect from the desktop, and before a
// sleep or power-off is posted every user-defaults store writes what it has
// unsaved.
class PowerNotices {
public:
    using Handler = std::function<void(PowerEvent)>;

    // Subscribe on the main thread; the token is never 0.
    static uint64_t subscribe(Handler handler);
    static void unsubscribe(uint64_t token);

    // The workspace notification for an event.
    static const char* notificationName(PowerEvent event);

    // Starts posting every notice on the workspace's notification centre;
    // the application calls it once at launch. Calling it again keeps the one
    // forwarding. Returns the subscription (0 when notices cannot be heard).
    static uint64_t forwardToWorkspace();
    static void stopForwardingToWorkspace();
};


} // namespace devices

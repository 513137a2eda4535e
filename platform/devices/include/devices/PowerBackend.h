#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace devices {

enum class PowerEvent { WillSleep, DidWake, WillPowerOff };

// Something the system holds for as long as this object lives (an
// inhibitor of display sleep, say).
class PowerHold {
public:
    virtual ~PowerHold() = default;
};

// Where power management happens: the login manager for programs, a
// recorder for tests.
class PowerBackend {
public:
    using EventHandler = std::function<void(PowerEvent)>;

    virtual ~PowerBackend() = default;

    // Asks the system to keep what `type` names from happening; null when it
    // cannot (the assertion is then kept as a record only).
    virtual std::unique_ptr<PowerHold> acquire(std::string_view type, std::string_view name) = 0;
    // Sleep, wake and power-off notices, on any thread; empty stops them.
    virtual void setEventHandler(EventHandler handler) = 0;

    static std::shared_ptr<PowerBackend> current();
    // Null restores the machine's power management.
    static void setBackendForTesting(std::shared_ptr<PowerBackend> backend);
};

} // namespace devices

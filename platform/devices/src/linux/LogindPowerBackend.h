#pragma once

#include <mutex>
#include <optional>
#include <string_view>

#include <systemd/sd-bus.h>

#include "devices/PowerBackend.h"
#include "PollThread.h"

namespace devices {

// Power management through the login manager on the system bus: an
// assertion is an inhibitor lock (idle for the display, sleep for the
// machine) held as long as its descriptor is open, and the manager's
// prepare-for-sleep and prepare-for-shutdown signals are the notices. Where
// no system bus or login manager answers, nothing is held and no notice
// comes; callers go on without.
class LogindPowerBackend final : public PowerBackend {
public:
    LogindPowerBackend() = default;
    ~LogindPowerBackend() override;

    std::unique_ptr<PowerHold> acquire(std::string_view type, std::string_view name) override;
    void setEventHandler(EventHandler handler) override;

    // What an assertion type keeps from happening, in the manager's words.
    static const char* inhibitWhat(std::string_view type);
    // The notice a manager signal stands for; nothing for a cancelled shutdown.
    static std::optional<PowerEvent> eventForSignal(std::string_view member, bool starting);

private:
    bool startWatching();
    void stopWatching();
    void emit(PowerEvent event);
    static int onSignal(sd_bus_message* message, void* self, sd_bus_error* error);

    std::mutex m_mutex;
    EventHandler m_handler;
    sd_bus* m_signalBus { nullptr };
    PollThread m_signalThread;
};

} // namespace devices

/*
 * Holds power assertions and passes on sleep and power-off notices over the system bus. Acquiring
 * opens a short-lived connection of its own and keeps just the descriptor it gets, while the
 * notices use one long-lived connection that a polling thread drains. A signal goes from there
 * through the event mapping to the handler, which the mutex guards because it can be replaced from
 * another thread. The thread must end before its connection is closed.
 */
#include "LogindPowerBackend.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include "base/Log.h"
#include "devices/PowerAssertion.h"

namespace devices {

namespace {

constexpr const char* kLogindLog = "devices.power";
constexpr const char* kService = "org.freedesktop.login1";
constexpr const char* kPath = "/org/freedesktop/login1";
constexpr const char* kInterface = "org.freedesktop.login1.Manager";
constexpr uint64_t kCallTimeoutMicroseconds = 2'000'000;

// An inhibitor lock: released when its descriptor closes.
class InhibitorHold final : public PowerHold {
public:
    explicit InhibitorHold(int fd)
        : m_fd(fd)
    {
    }
    ~InhibitorHold() override { ::close(m_fd); }

private:
    int m_fd;
};

// Asks the manager for an inhibitor lock; the descriptor, or -1.
int inhibit(sd_bus* bus, const char* what, const std::string& why)
{
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    int fd = -1;
    int result = sd_bus_call_method(bus, kService, kPath, kInterface, "Inhibit", &error, &reply, "ssss", what,
                                    program_invocation_short_name, why.c_str(), "block");
    int received = -1;
    // The reply message owns the received descriptor and closes it when freed, so a duplicate is
    // kept. Its number is at least 3, clear of the standard streams.
    if (result >= 0 && sd_bus_message_read(reply, "h", &received) >= 0)
        fd = fcntl(received, F_DUPFD_CLOEXEC, 3);
    else
        base::Log::info(kLogindLog, std::string("no inhibitor lock: ") + (error.message ? error.message : std::strerror(-result)));
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    return fd;
}

} // namespace

LogindPowerBackend::~LogindPowerBackend() { stopWatching(); }

const char* LogindPowerBackend::inhibitWhat(std::string_view type)
{
    // Types other than these two, unknown ones included, fall back to idle.
    bool keepsMachineAwake = type == kPowerAssertionTypeNoIdleSleep || type == kPowerAssertionTypePreventUserIdleSystemSleep;
    return keepsMachineAwake ? "sleep" : "idle";
}

std::optional<PowerEvent> LogindPowerBackend::eventForSignal(std::string_view member, bool starting)
{
    // This signal comes with true before the sleep and with false after it.
    if (member == "PrepareForSleep")
        return starting ? PowerEvent::WillSleep : PowerEvent::DidWake;
    if (member == "PrepareForShutdown" && starting)
        return PowerEvent::WillPowerOff;
    return std::nullopt;
}

std::unique_ptr<PowerHold> LogindPowerBackend::acquire(std::string_view type, std::string_view name)
{
    sd_bus* bus = nullptr;
    if (int result = sd_bus_open_system(&bus); result < 0) {
        base::Log::info(kLogindLog, std::string("no system bus: ") + std::strerror(-result));
        return nullptr;
    }
    sd_bus_set_method_call_timeout(bus, kCallTimeoutMicroseconds);
    int fd = inhibit(bus, inhibitWhat(type), std::string(name));
    // The lock depends on the duplicated descriptor, not on this connection, so the bus can go.
    sd_bus_flush_close_unref(bus);
    return fd >= 0 ? std::make_unique<InhibitorHold>(fd) : nullptr;
}

void LogindPowerBackend::setEventHandler(EventHandler handler)
{
    bool wanted = static_cast<bool>(handler);
    {
        // Stored before watching starts, so that the first signal already finds it. A new handler
        // given while the thread runs just replaces the old one; the subscription stays.
        std::lock_guard lock(m_mutex);
        m_handler = std::move(handler);
    }
    if (wanted && !m_signalThread.isRunning())
        startWatching();
    else if (!wanted)
        stopWatching();
}

bool LogindPowerBackend::startWatching()
{
    if (sd_bus_open_system(&m_signalBus) < 0) {
        base::Log::info(kLogindLog, "no system bus: sleep and power-off notices are not watched");
        m_signalBus = nullptr;
        return false;
    }
    sd_bus_set_method_call_timeout(m_signalBus, kCallTimeoutMicroseconds);
    bool matched = true;
    for (const char* member : { "PrepareForSleep", "PrepareForShutdown" })
        matched = matched && sd_bus_match_signal(m_signalBus, nullptr, kService, kPath, kInterface, member, onSignal, this) >= 0;
    // Messages that arrived during setup may already sit in the connection's queue, where poll()
    // on the socket would not report them; they are handled here, on the calling thread.
    while (matched && sd_bus_process(m_signalBus, nullptr) > 0) { }
    sd_bus* bus = m_signalBus;
    // Each wake-up drains the queue for the same reason. A negative result, such as a lost
    // connection, ends the thread.
    if (!matched || !m_signalThread.start(sd_bus_get_fd(bus), POLLIN, [bus](short) {
            int result;
            while ((result = sd_bus_process(bus, nullptr)) > 0) { }
            return result >= 0;
        })) {
        base::Log::info(kLogindLog, "sleep and power-off notices are not watched");
        stopWatching();
        return false;
    }
    return true;
}

void LogindPowerBackend::stopWatching()
{
    m_signalThread.stop();
    if (m_signalBus)
        sd_bus_flush_close_unref(m_signalBus);
    m_signalBus = nullptr;
}

int LogindPowerBackend::onSignal(sd_bus_message* message, void* self, sd_bus_error*)
{
    // sd-bus writes a "b" value as a full int, so a bool would be too small.
    int starting = 0;
    if (sd_bus_message_read(message, "b", &starting) < 0)
        return 0;
    const char* member = sd_bus_message_get_member(message);
    if (auto event = eventForSignal(member ? member : "", starting != 0))
        static_cast<LogindPowerBackend*>(self)->emit(*event);
    return 0;
}

void LogindPowerBackend::emit(PowerEvent event)
{
    EventHandler handler;
    {
        // Copied so that the handler runs without the non-recursive mutex held.
        std::lock_guard lock(m_mutex);
        handler = m_handler;
    }
    if (handler)
        handler(event);
}

} // namespace devices

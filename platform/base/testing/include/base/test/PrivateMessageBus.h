#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace base::test {

// A message bus daemon (dbus-daemon) of the test's own, listening in a folder
// of the test, with the session or the system bus address of the process
// (DBUS_SESSION_BUS_ADDRESS, DBUS_SYSTEM_BUS_ADDRESS) pointing at it while it
// runs. Stopping it (or destroying it) ends the daemon and puts the variable
// back as it was.
class PrivateMessageBus {
public:
    enum class Role { Session, System };
    static constexpr const char* kDaemon = "/usr/bin/dbus-daemon";

    PrivateMessageBus() = default;
    ~PrivateMessageBus() { stop(); }
    PrivateMessageBus(const PrivateMessageBus&) = delete;
    PrivateMessageBus& operator=(const PrivateMessageBus&) = delete;

    static bool daemonInstalled();
    // False, with the reason in failure(), when the daemon did not start.
    bool start(const std::filesystem::path& folder, Role role = Role::Session);
    void stop();
    const std::string& address() const { return m_address; }
    const std::string& failure() const { return m_failure; }

private:
    const char* variable() const;

    Role m_role { Role::Session };
    pid_t m_daemon { 0 };
    std::string m_address;
    std::string m_failure;
    std::optional<std::string> m_previous;
};

} // namespace base::test

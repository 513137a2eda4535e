#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

#include "base/test/PrivateMessageBus.h"

struct sd_bus;

namespace base::test {

// The desktop's notification server played by python3-dbusmock's
// notification-daemon template on a private session bus of the test: it
// numbers (from 1) and records the notices it is sent, and sends the
// server's signals when the test says the user chose an action or closed a
// notice. The process's session bus address points at it while it runs.
class NotificationServerStandIn {
public:
    static constexpr const char* kPython = "/usr/bin/python3";

    // A Notify call as the server received it; `id` is the number it answered.
    struct Notice {
        uint32_t id { 0 };
        std::string applicationName;
        uint32_t replaces { 0 };
        std::string icon;
        std::string summary;
        std::string body;
        // Keys and labels in turn.
        std::vector<std::string> actions;
        // Each hint as text: strings as they are, numbers in decimal, "true"
        // or "false", a picture as "<width>x<height>".
        std::map<std::string, std::string> hints;
        int32_t timeout { 0 };
    };

    NotificationServerStandIn() = default;
    ~NotificationServerStandIn();
    NotificationServerStandIn(const NotificationServerStandIn&) = delete;
    NotificationServerStandIn& operator=(const NotificationServerStandIn&) = delete;

    // Starts the bus and the server (their files in `folder`); false, with
    // the reason in failure(), when either does not come up within seconds.
    bool start(const std::filesystem::path& folder);
    const std::string& failure() const { return m_failure; }

    std::vector<Notice> notices();
    // The numbers that CloseNotification was called with.
    std::vector<uint32_t> closed();
    // Runs the main run loop (real time, bounded) until the server has
    // received that many notices, or closing calls.
    bool waitForNotices(size_t count);
    bool waitForClosed(size_t count);

    // The user chose an action of a notice ("default": clicked it).
    void invokeAction(uint32_t id, const std::string& action);
    // The user closed a notice (reason 2).
    void closeByUser(uint32_t id);
    // Another client of the bus sends the server's action signal under its own name.
    void invokeActionAsAnotherClient(uint32_t id, const std::string& action);

private:
    bool waitForServerName();
    void emitSignal(const char* member, const char* signature, uint32_t id, const std::string& action, uint32_t reason);

    PrivateMessageBus m_bus;
    sd_bus* m_connection { nullptr };
    pid_t m_server { 0 };
    std::filesystem::path m_serverLog;
    std::string m_failure;
};

} // namespace base::test

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/RasterImage.h"

namespace base {

class MessageBusConnection;

// The desktop's notification server (org.freedesktop.Notifications on the
// session bus) as a client sees it: a notice is shown and closed by the
// number the server gives it, and the server tells which action the user
// chose on a notice and when a notice went away, and why. What the server
// can do is asked once; notices sent before its answer wait for it, so that
// their text is escaped exactly when the server reads markup in it. Nothing
// here waits for the server. Main thread only.
class DesktopNotificationServer {
public:
    // The action a server invokes when the notice itself is clicked.
    static constexpr const char* kDefaultAction = "default";
    enum class CloseReason : uint32_t { Expired = 1, DismissedByUser = 2, ClosedByCall = 3, Undefined = 4 };

    struct Notice {
        std::string applicationName;
        std::string applicationIcon;
        std::string summary;
        std::string body;
        // (key, label) in the order shown.
        std::vector<std::pair<std::string, std::string>> actions;
        // A sound of the desktop's sound theme; empty: silent.
        std::string soundName;
        std::optional<RasterPixels> image;
        // The number of a shown notice that this one replaces; 0: none.
        uint32_t replaces { 0 };
        // Milliseconds on screen; -1: the server's choice, 0: until answered.
        int32_t timeout { -1 };
    };
    struct Listener {
        std::function<void(uint32_t id, const std::string& action)> actionInvoked;
        std::function<void(uint32_t id, CloseReason reason)> closed;
        // The connection broke: numbers given before mean nothing any more.
        std::function<void(const std::string& reason)> lost;
    };
    // The server's number for a notice; nothing, with the server's error, when it refused.
    using ShownHandler = std::function<void(std::optional<uint32_t> id, const std::string& failure)>;

    // Null, with the reason in `failure`, when there is no session bus.
    static std::unique_ptr<DesktopNotificationServer> connect(Listener listener, std::string& failure);
    ~DesktopNotificationServer();

    bool isConnected() const;
    void notify(Notice notice, ShownHandler shown);
    void close(uint32_t id);

    // The text with &, < and > written as entities, for a server that reads markup.
    static std::string escapeMarkup(const std::string& text);

private:
    DesktopNotificationServer(std::unique_ptr<MessageBusConnection> bus, Listener listener);
    void askCapabilities();
    void send(const Notice& notice, ShownHandler shown);

    std::unique_ptr<MessageBusConnection> m_bus;
    Listener m_listener;
    bool m_knowsCapabilities { false };
    bool m_readsMarkup { false };
    std::vector<std::pair<Notice, ShownHandler>> m_waiting;
};

} // namespace base

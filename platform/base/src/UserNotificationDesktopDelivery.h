#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "DesktopNotificationServer.h"

namespace base {

class UserNotification;
class UserNotificationCenter;

// Shows the notices of a user notification centre through the desktop's
// notification server and brings the user's answers back to the centre: a
// click on a notice activates it, its action button (the "action" action)
// activates it as a button click, its other button and closing it by hand
// dismiss it. A notice activated or closed on the desktop stays in the
// centre's list until the application removes it, as before; removing it
// closes it on the desktop.
//
// The server is reached when the first notice is shown. Without a session
// bus, the log says so once and notices stay in the centre's list only; a
// broken connection is made again for the next notice.
class UserNotificationDesktopDelivery {
public:
    // The action keys of the two buttons.
    static constexpr const char* kActionButton = "action";
    static constexpr const char* kOtherButton = "other";
    // The sound theme's name for the platform's default notification sound.
    static constexpr const char* kDefaultSoundThemeName = "message";
    // The largest side of a picture sent to the server, in pixels.
    static constexpr int kImageSide = 128;

    explicit UserNotificationDesktopDelivery(UserNotificationCenter& center);
    ~UserNotificationDesktopDelivery();

    // Shows the notice, in place of `replaced` when that one is on the desktop.
    void show(const std::shared_ptr<UserNotification>& notice, const UserNotification* replaced);
    void withdraw(const UserNotification* notice);

    // The server's text for a notice: the subtitle and the informative text on lines of their own.
    static DesktopNotificationServer::Notice desktopNotice(const UserNotification& notice);

private:
    // A notice sent to the server; `id` is 0 until the server numbered it. A
    // notice replacing one that is not numbered yet waits for that number
    // (`waiting`), named by the one it replaces (`successor`).
    struct Shown {
        std::weak_ptr<UserNotification> notice;
        uint32_t id { 0 };
        bool withdrawn { false };
        std::optional<DesktopNotificationServer::Notice> waiting;
        uint64_t successor { 0 };
    };

    DesktopNotificationServer* server();
    void send(uint64_t ticket, DesktopNotificationServer::Notice desktop);
    void sendSuccessor(uint64_t ticket, uint32_t replaces);
    void onShown(uint64_t ticket, std::optional<uint32_t> id, const std::string& failure);
    void onAction(uint32_t id, const std::string& action);
    void onClosed(uint32_t id, DesktopNotificationServer::CloseReason reason);
    void onLost(const std::string& reason);
    // Forgets the entry of that server number; the notice it was for, when still alive.
    std::shared_ptr<UserNotification> takeByID(uint32_t id);
    std::map<uint64_t, Shown>::iterator findShown(const UserNotification* notice);

    UserNotificationCenter& m_center;
    std::map<uint64_t, Shown> m_shown;
    uint64_t m_nextTicket { 1 };
    bool m_reportedNoBus { false };
    bool m_reportedRefusal { false };
    std::unique_ptr<DesktopNotificationServer> m_server;
    // A broken server connection, kept until the next notice so that it is
    // not destroyed while it reports.
    std::unique_ptr<DesktopNotificationServer> m_lostServer;
};

} // namespace base

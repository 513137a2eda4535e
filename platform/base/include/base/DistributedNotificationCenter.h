#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/DistributedNotificationFrame.h"
#include "base/Notification.h"
#include "base/Value.h"

namespace base {

// Notifications between the processes of one user. Each process that observes
// binds one Unix datagram socket in a runtime folder private to the user
// ($XDG_RUNTIME_DIR, else a folder of its own under the temporary folder, mode
// 0700). A post sends one datagram to every socket of that folder, the
// poster's own included; each observing process delivers it to its observers
// on its main run loop, never on the posting thread.
//
// A notification carries a name, a sender text and a user-info dictionary of
// plain values (no object references). Datagrams that are malformed, too large
// or sent by another user are dropped and logged. Sockets left behind by
// processes that died are removed when a post finds them, and when a process
// starts observing.
class DistributedNotificationCenter {
public:
    using Callback = std::function<void(const Notification&)>;

    // The largest encoded notification that is sent or accepted.
    static constexpr size_t kMaxMessageSize = DistributedNotificationFrame::kMaxSize;

    // The process-wide center; null once released.
    static DistributedNotificationCenter* defaultCenter();
    // The user's folder of observer sockets.
    static std::filesystem::path directory();

    DistributedNotificationCenter();
    ~DistributedNotificationCenter();
    DistributedNotificationCenter(const DistributedNotificationCenter&) = delete;
    DistributedNotificationCenter& operator=(const DistributedNotificationCenter&) = delete;

    // An empty name observes every name, an empty sender every sender. The
    // first registration opens this process's socket, removing the last one
    // closes it.
    void addObserver(const void* observer, std::string name, std::string sender, Callback callback);
    void removeObserver(const void* observer);
    void removeObserver(const void* observer, std::string_view name);

    // Sends the notification to every observing process of the user. False,
    // with the reason logged, when receivers could not read it (no name, an
    // object reference in the user info, keys that differ only in invalid
    // UTF-8) or it is larger than kMaxMessageSize.
    bool postNotification(std::string_view name, std::string_view sender = {},
                          const std::optional<Dictionary>& userInfo = std::nullopt);

    // True while this process has its socket open.
    bool isListening() const;

private:
    struct State;
    class Listener;

    void startListening();
    void stopListening();

    std::shared_ptr<State> m_state;
    std::unique_ptr<Listener> m_listener;
};

} // namespace base

#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Notification.h"

namespace base {
class NotificationCenter;
}

namespace base::test {

// Records the notifications posted on a center while it lives, in the order
// they were delivered, each with its sender and userInfo: those of the names
// given (every name when none is given), from one sender when one is given.
// It observes the default center unless told another one, and ends its
// registration when it goes. Posts from other threads are recorded too.
class NotificationRecorder {
public:
    using Callback = std::function<void(const Notification&)>;

    // A null center stands for the default center.
    explicit NotificationRecorder(std::vector<std::string> names = {}, const void* sender = nullptr,
                                  NotificationCenter* center = nullptr);
    ~NotificationRecorder();
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    std::vector<Notification> notifications() const;
    // Those of one name, in order.
    std::vector<Notification> notifications(std::string_view name) const;
    size_t count() const;
    size_t count(std::string_view name) const;
    bool empty() const { return count() == 0; }
    // The last one recorded (of the name); none when there is none.
    std::optional<Notification> last() const;
    std::optional<Notification> last(std::string_view name) const;
    // The names of everything recorded, in order.
    std::vector<std::string> names() const;
    void clear();

    // Runs after each notification is recorded, on the posting thread (a
    // test that acts while a notification is delivered).
    void setOnRecord(Callback callback);

private:
    void record(const Notification& notification);
    NotificationCenter* center() const;

    NotificationCenter* m_center { nullptr };
    mutable std::mutex m_mutex;
    std::vector<Notification> m_notifications;
    Callback m_onRecord;
};

} // namespace base::test

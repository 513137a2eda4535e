#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Notification.h"
#include "base/Object.h"

namespace base {

// The observer object that addObserverForName hands out. It has no surface of
// its own: the caller keeps it and passes it to removeObserver to stop observing.
class NotificationObserver final : public Object {
private:
    friend class NotificationCenter;
    NotificationObserver() = default;
};

// Delivers notifications by name to the observers registered for that name or
// for any name, optionally only those from one sender, synchronously on the
// posting thread and in the order the observers registered. Thread-safe; no
// lock is held while an observer runs, so observers may post, add and remove.
class NotificationCenter {
public:
    using Callback = std::function<void(const Notification&)>;

    // The process-wide center; null once released.
    static NotificationCenter* defaultCenter();

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // An empty name observes every name; a null sender observes every sender.
    // Registering the same observer twice for one name delivers twice.
    void addObserver(const void* observer, std::string name, const void* sender, Callback callback);
    // A registration that cannot outlive `owner`: a post skips an owner that is
    // gone and drops its registration, and keeps a live owner alive while its
    // callback runs, so the callback may use the owner freely. The owner's
    // address is its identity for removeObserver.
    void addObserver(const std::weak_ptr<const void>& owner, std::string name, const void* sender, Callback callback);
    // The center keeps the returned observer until it is removed.
    std::shared_ptr<NotificationObserver> addObserverForName(std::string name, const void* sender, Callback callback);

    void post(const Notification& notification);
    void post(std::string name, Value object = {}, std::optional<Dictionary> userInfo = std::nullopt);

    // Removes the observer's registrations for every name and sender.
    void removeObserver(const void* observer);
    void removeObserver(const std::shared_ptr<NotificationObserver>& observer) { removeObserver(observer.get()); }
    // An empty name stands for every name, a null sender for every sender.
    void removeObserver(const void* observer, std::string_view name, const void* sender = nullptr);

private:
    struct Registration;
    using RegistrationRef = std::shared_ptr<Registration>;
    using RegistrationList = std::vector<RegistrationRef>;

    void add(RegistrationRef registration);
    void drop(const RegistrationRef& registration);
    RegistrationList observersOf(const Notification& notification) const;
    RegistrationList& listFor(const std::string& name);
    void unlink(const RegistrationRef& registration);

    mutable std::mutex m_mutex;
    // Observers of one name each, and of any name, in registration order.
    std::unordered_map<std::string, RegistrationList> m_byName;
    RegistrationList m_anyName;
    std::unordered_map<const void*, RegistrationList> m_byObserver;
    uint64_t m_nextSequence { 1 };
};

} // namespace base

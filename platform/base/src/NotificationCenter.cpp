#include "base/NotificationCenter.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Log.h"
#include "base/Singleton.h"

namespace base {

namespace {
constexpr const char* kCenterLog = "notifications";

// The observers of a name are kept apart by the sender they observe (none
// for any sender), so that a post passes only its own sender's observers:
// thousands of views each observing their own changes under one name would
// otherwise make every post pass all of them. The key is the name, a
// separator no name holds, and the sender's address; empty for the
// observers of any name, who are kept in one list.
std::string notificationListKey(const std::string& name, const void* sender)
{
    if (name.empty())
        return {};
    std::string key = name;
    key += '\0';
    key += std::to_string(reinterpret_cast<uintptr_t>(sender));
    return key;
}
} // namespace

struct NotificationCenter::Registration {
    Registration(const void* observer, std::string name, const void* sender, Callback callback,
                 std::shared_ptr<NotificationObserver> ownedObserver = nullptr)
        : observer(observer)
        , name(std::move(name))
        , sender(sender)
        , callback(std::move(callback))
        , ownedObserver(std::move(ownedObserver))
    {
    }

    bool acceptsSender(const void* identity) const { return !sender || sender == identity; }

    uint64_t sequence { 0 };
    const void* observer;
    // Set for a registration made with a weak owner.
    std::optional<std::weak_ptr<const void>> owner;
    std::string name;
    const void* sender;
    Callback callback;
    // Keeps the observer object of a block-style registration alive, so that
    // its address cannot be reused by another observer while it is registered.
    std::shared_ptr<NotificationObserver> ownedObserver;
    // Set on removal: a post that took this registration before it was removed
    // must not call it any more.
    std::atomic<bool> removed { false };
};

NotificationCenter* NotificationCenter::defaultCenter()
{
    static Singleton<NotificationCenter> instance([] { return std::make_shared<NotificationCenter>(); });
    return instance.get();
}

void NotificationCenter::addObserver(const void* observer, std::string name, const void* sender, Callback callback)
{
    if (!observer || !callback) {
        Log::error(kCenterLog, "addObserver without an observer or a callback for \"" + name + "\" ignored");
        return;
    }
    add(std::make_shared<Registration>(observer, std::move(name), sender, std::move(callback)));
}

void NotificationCenter::addObserver(const std::weak_ptr<const void>& owner, std::string name, const void* sender, Callback callback)
{
    auto alive = owner.lock();
    if (!alive || !callback) {
        Log::error(kCenterLog, "addObserver without a live owner or a callback for \"" + name + "\" ignored");
        return;
    }
    auto registration = std::make_shared<Registration>(alive.get(), std::move(name), sender, std::move(callback));
    registration->owner = owner;
    add(std::move(registration));
}

std::shared_ptr<NotificationObserver> NotificationCenter::addObserverForName(std::string name, const void* sender, Callback callback)
{
    if (!callback) {
        Log::error(kCenterLog, "addObserverForName without a callback for \"" + name + "\" ignored");
        return nullptr;
    }
    std::shared_ptr<NotificationObserver> observer(new NotificationObserver());
    add(std::make_shared<Registration>(observer.get(), std::move(name), sender, std::move(callback), observer));
    return observer;
}

void NotificationCenter::add(RegistrationRef registration)
{
    std::lock_guard lock(m_mutex);
    registration->sequence = m_nextSequence++;
    m_byObserver[registration->observer].push_back(registration);
    listFor(notificationListKey(registration->name, registration->sender)).push_back(std::move(registration));
}

void NotificationCenter::post(std::string name, Value object, std::optional<Dictionary> userInfo)
{
    post(Notification(std::move(name), std::move(object), std::move(userInfo)));
}

void NotificationCenter::post(const Notification& notification)
{
    if (notification.name().empty()) {
        Log::error(kCenterLog, "post of a notification without a name ignored");
        return;
    }
    // The observers are taken under the lock and called without it: one added
    // meanwhile waits for the next post, one removed meanwhile is skipped.
    for (const auto& registration : observersOf(notification)) {
        if (registration->removed.load(std::memory_order_acquire))
            continue;
        if (!registration->owner) {
            registration->callback(notification);
        } else if (auto owner = registration->owner->lock()) {
            registration->callback(notification);
        } else {
            drop(registration);
        }
    }
}

// Forgets one registration whose owner is gone. The caller still holds it, so
// its callback is released after the lock.
void NotificationCenter::drop(const RegistrationRef& registration)
{
    std::lock_guard lock(m_mutex);
    if (registration->removed.load(std::memory_order_acquire))
        return;
    auto found = m_byObserver.find(registration->observer);
    if (found != m_byObserver.end()) {
        std::erase(found->second, registration);
        if (found->second.empty())
            m_byObserver.erase(found);
    }
    unlink(registration);
}

NotificationCenter::RegistrationList NotificationCenter::observersOf(const Notification& notification) const
{
    const void* sender = notification.object().identity();
    std::lock_guard lock(m_mutex);
    RegistrationList result;
    auto appendNamed = [&](const void* observedSender) {
        auto found = m_byName.find(notificationListKey(notification.name(), observedSender));
        if (found != m_byName.end())
            result.insert(result.end(), found->second.begin(), found->second.end());
    };
    appendNamed(nullptr);
    if (sender)
        appendNamed(sender);
    for (const auto& registration : m_anyName) {
        if (registration->acceptsSender(sender))
            result.push_back(registration);
    }
    // The lists are each in registration order; the whole is put in it too.
    std::sort(result.begin(), result.end(), [](const RegistrationRef& a, const RegistrationRef& b) { return a->sequence < b->sequence; });
    return result;
}

void NotificationCenter::removeObserver(const void* observer) { removeObserver(observer, {}, nullptr); }

void NotificationCenter::removeObserver(const void* observer, std::string_view name, const void* sender)
{
    // Dropped registrations are released after the lock: releasing a callback
    // may destroy objects that remove themselves from this center.
    RegistrationList dropped;
    std::lock_guard lock(m_mutex);
    auto found = m_byObserver.find(observer);
    if (found == m_byObserver.end())
        return;
    auto& own = found->second;
    auto matches = [&](const RegistrationRef& r) { return (name.empty() || r->name == name) && (!sender || r->sender == sender); };
    auto kept = std::stable_partition(own.begin(), own.end(), [&](const RegistrationRef& r) { return !matches(r); });
    dropped.assign(std::make_move_iterator(kept), std::make_move_iterator(own.end()));
    own.erase(kept, own.end());
    if (own.empty())
        m_byObserver.erase(found);
    for (const auto& registration : dropped)
        unlink(registration);
}

// Takes a key of notificationListKey.
NotificationCenter::RegistrationList& NotificationCenter::listFor(const std::string& key)
{
    return key.empty() ? m_anyName : m_byName[key];
}

void NotificationCenter::unlink(const RegistrationRef& registration)
{
    registration->removed.store(true, std::memory_order_release);
    const std::string key = notificationListKey(registration->name, registration->sender);
    auto& list = listFor(key);
    std::erase(list, registration);
    if (list.empty() && !key.empty())
        m_byName.erase(key);
}

} // namespace base

#include "base/test/NotificationRecorder.h"

#include <algorithm>

#include "base/NotificationCenter.h"

namespace base::test {

NotificationRecorder::NotificationRecorder(std::vector<std::string> names, const void* sender, NotificationCenter* center)
    : m_center(center)
{
    auto* observed = this->center();
    if (!observed)
        return;
    // The center's empty name stands for every name; a name given twice is
    // still recorded once per post.
    if (names.empty())
        names.emplace_back();
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (auto& name : names)
        observed->addObserver(this, std::move(name), sender, [this](const Notification& n) { record(n); });
}

// The default center may have been released or replaced by a fresh one since
// (a fixture resets the singletons): the one there now is asked, and removing
// an observer it never had is harmless.
NotificationRecorder::~NotificationRecorder()
{
    if (auto* observed = center())
        observed->removeObserver(this);
}

NotificationCenter* NotificationRecorder::center() const
{
    return m_center ? m_center : NotificationCenter::defaultCenter();
}

void NotificationRecorder::record(const Notification& notification)
{
    Callback onRecord;
    {
        std::lock_guard lock(m_mutex);
        m_notifications.push_back(notification);
        onRecord = m_onRecord;
    }
    if (onRecord)
        onRecord(notification);
}

std::vector<Notification> NotificationRecorder::notifications() const
{
    std::lock_guard lock(m_mutex);
    return m_notifications;
}

std::vector<Notification> NotificationRecorder::notifications(std::string_view name) const
{
    std::lock_guard lock(m_mutex);
    std::vector<Notification> named;
    for (const auto& n : m_notifications)
        if (n.name() == name)
            named.push_back(n);
    return named;
}

size_t NotificationRecorder::count() const
{
    std::lock_guard lock(m_mutex);
    return m_notifications.size();
}

size_t NotificationRecorder::count(std::string_view name) const { return notifications(name).size(); }

std::optional<Notification> NotificationRecorder::last() const
{
    std::lock_guard lock(m_mutex);
    if (m_notifications.empty())
        return std::nullopt;
    return m_notifications.back();
}

std::optional<Notification> NotificationRecorder::last(std::string_view name) const
{
    auto named = notifications(name);
    if (named.empty())
        return std::nullopt;
    return named.back();
}

std::vector<std::string> NotificationRecorder::names() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    for (const auto& n : m_notifications)
        names.push_back(n.name());
    return names;
}

void NotificationRecorder::clear()
{
    std::lock_guard lock(m_mutex);
    m_notifications.clear();
}

void NotificationRecorder::setOnRecord(Callback callback)
{
    std::lock_guard lock(m_mutex);
    m_onRecord = std::move(callback);
}

} // namespace base::test

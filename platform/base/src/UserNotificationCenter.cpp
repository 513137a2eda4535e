/*
 * Keeps the list of delivered notices and passes news about them both ways: out to the desktop
 * side, which puts them on screen, and to the delegate, which has a say in presentation and hears
 * of the user's answers. Answers come back through activate, reply and dismiss, which ignore a
 * notice that is not in m_delivered. That list holds a strong reference to each notice while the
 * desktop side looks them up through weak ones, so a notice has to be withdrawn there before its
 * last reference goes.
 */
#include "base/UserNotificationCenter.h"

#include <algorithm>
#include <cerrno>

#include "UserNotificationDesktopDelivery.h"
#include "base/Singleton.h"

namespace base {

std::shared_ptr<UserNotification> UserNotification::create()
{
    return std::shared_ptr<UserNotification>(new UserNotification());
}

UserNotificationCenter* UserNotificationCenter::defaultUserNotificationCenter()
{
    static Singleton<UserNotificationCenter> instance([] { return std::make_shared<UserNotificationCenter>(); });
    return instance.get();
}

// The default name is the C library's program name without its directory: a program started as
// /usr/bin/demo is called demo.
UserNotificationCenter::UserNotificationCenter()
    : m_applicationName(program_invocation_short_name)
{
}

UserNotificationCenter::~UserNotificationCenter() = default;

// Built on the first presented notice. The removal methods test m_desktop themselves, so that
// withdrawing never creates it.
UserNotificationDesktopDelivery& UserNotificationCenter::desktop()
{
    if (!m_desktop)
        m_desktop = std::make_unique<UserNotificationDesktopDelivery>(*this);
    return *m_desktop;
}

void UserNotificationCenter::deliverNotification(const std::shared_ptr<UserNotification>& notification,
                                                 bool applicationActive)
{
    if (!notification)
        return;
    // Kept until the desktop has been told which notice the new one replaces.
    std::shared_ptr<UserNotification> replaced;
    if (!notification->identifier().empty()) {
        // Notices without an identifier skip this step and simply pile up in the list.
        std::erase_if(m_delivered, [&](const auto& delivered) {
            bool same = delivered->identifier() == notification->identifier();
            if (same)
                replaced = delivered;
            return same;
        });
    }
    // Locked once, so that the delegate stays alive from the question through the report of the
    // delivery.
    auto delegate = m_delegate.lock();
    // The delegate is asked only while the application is active; an active application without a
    // delegate shows nothing on the desktop. The notice joins the list either way.
    notification->m_presented = !applicationActive || (delegate && delegate->shouldPresentNotification(*this, *notification));
    m_delivered.push_back(notification);
    if (notification->m_presented)
        desktop().show(notification, replaced.get());
    else if (replaced)
        desktop().withdraw(replaced.get());
    if (delegate)
        delegate->didDeliverNotification(*this, *notification);
}

void UserNotificationCenter::removeDeliveredNotification(const UserNotification* notification)
{
    if (!isDelivered(notification))
        return;
    // Withdrawn before the erase: the list may hold the last reference, and an expired notice
    // could no longer be matched on the desktop side.
    if (m_desktop)
        m_desktop->withdraw(notification);
    std::erase_if(m_delivered, [&](const auto& delivered) { return delivered.get() == notification; });
}

void UserNotificationCenter::removeAllDeliveredNotifications()
{
    // The moved list keeps the notices alive through the withdrawals, while m_delivered is already
    // empty.
    const auto removed = std::move(m_delivered);
    m_delivered.clear();
    for (const auto& notification : removed) {
        if (m_desktop)
            m_desktop->withdraw(notification.get());
    }
}

bool UserNotificationCenter::isDelivered(const UserNotification* notification) const
{
    return std::any_of(m_delivered.begin(), m_delivered.end(),
                       [&](const auto& delivered) { return delivered.get() == notification; });
}

void UserNotificationCenter::activate(UserNotification* notification, UserNotification::ActivationType type)
{
    // Only the address is compared here, so a pointer that is not in the list is never
    // dereferenced.
    if (!isDelivered(notification))
        return;
    notification->m_activationType = type;
    if (auto delegate = m_delegate.lock())
        delegate->didActivateNotification(*this, *notification);
}

void UserNotificationCenter::reply(UserNotification* notification, std::string text)
{
    if (!isDelivered(notification) || !notification->hasReplyButton())
        return;
    // Stored before activate, so that the delegate can already read the answer when it is called.
    notification->m_response = std::move(text);
    activate(notification, UserNotification::ActivationType::Replied);
}

void UserNotificationCenter::dismiss(UserNotification* notification)
{
    if (!isDelivered(notification))
        return;
    if (auto delegate = m_delegate.lock())
        delegate->didDismissAlert(*this, *notification);
}

} // namespace base

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"

namespace base {

// The platform's name of its default notification sound.
constexpr const char* kUserNotificationDefaultSoundName = "DefaultSoundName";

// One notice shown to the user by the system (a banner or an alert in the
// notification list): a title, a subtitle, an informative text, a sound and
// the sender's own data. Delivering it stamps it as delivered.
class UserNotification : public Object {
public:
    static std::shared_ptr<UserNotification> create();

    const std::string& identifier() const { return m_identifier; }
    void setIdentifier(std::string identifier) { m_identifier = std::move(identifier); }
    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    const std::string& subtitle() const { return m_subtitle; }
    void setSubtitle(std::string subtitle) { m_subtitle = std::move(subtitle); }
    const std::string& informativeText() const { return m_informativeText; }
    void setInformativeText(std::string text) { m_informativeText = std::move(text); }
    // Empty: no sound.
    const std::string& soundName() const { return m_soundName; }
    void setSoundName(std::string name) { m_soundName = std::move(name); }
    const Dictionary& userInfo() const { return m_userInfo; }
    void setUserInfo(Dictionary info) { m_userInfo = std::move(info); }
    bool isPresented() const { return m_presented; }

private:
    friend class UserNotificationCenter;
    UserNotification() = default;

    std::string m_identifier;
    std::string m_title;
    std::string m_subtitle;
    std::string m_informativeText;
    std::string m_soundName;
    Dictionary m_userInfo;
    bool m_presented { false };
};

// Delivers notices to the user and keeps the list of those delivered until
// they are removed. Its delegate (not retained) is asked whether a notice is
// shown while the application is in front and is told of each delivery and
// of the user's click on a notice. One per process; main thread only.
class UserNotificationCenter : public Object {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        // Shown even while the application is in front (default: no).
        virtual bool shouldPresentNotification(UserNotificationCenter&, const UserNotification&) { return false; }
        virtual void didDeliverNotification(UserNotificationCenter&, const UserNotification&) { }
        virtual void didActivateNotification(UserNotificationCenter&, const UserNotification&) { }
    };

    // The process's centre; null once released.
    static UserNotificationCenter* defaultUserNotificationCenter();

    std::shared_ptr<Delegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<Delegate>& delegate) { m_delegate = delegate; }

    // Adds the notice to the delivered list (a notice of the same non-empty
    // identifier is replaced) and tells the delegate. A null notice does nothing.
    void deliverNotification(const std::shared_ptr<UserNotification>& notification, bool applicationActive = false);
    const std::vector<std::shared_ptr<UserNotification>>& deliveredNotifications() const { return m_delivered; }
    void removeDeliveredNotification(const UserNotification* notification);
    void removeAllDeliveredNotifications() { m_delivered.clear(); }
    // The user clicked a delivered notice: the delegate is told (nothing for
    // a notice that is not in the list).
    void activate(const UserNotification* notification);

private:
    std::weak_ptr<Delegate> m_delegate;
    std::vector<std::shared_ptr<UserNotification>> m_delivered;
};

} // namespace base

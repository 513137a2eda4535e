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
// the sender's own data; optionally an image beside the text, an action
// button and a close button, or a reply field. Delivering it stamps it as
// delivered; the user's answer (how it was activated, a typed reply) is
// written into it before the delegate hears of it.
class UserNotification : public Object {
public:
    enum class ActivationType { None, ContentsClicked, ActionButtonClicked, Replied };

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

    // An image shown beside the text, and one shown in place of the
    // application's icon (the platform's image objects; null: none).
    const std::shared_ptr<Object>& contentImage() const { return m_contentImage; }
    void setContentImage(std::shared_ptr<Object> image) { m_contentImage = std::move(image); }
    const std::shared_ptr<Object>& identityImage() const { return m_identityImage; }
    void setIdentityImage(std::shared_ptr<Object> image) { m_identityImage = std::move(image); }
    // Buttons: the action button (shown only when set and titled), the close
    // button's title (empty: the platform's own), and a reply field.
    bool hasActionButton() const { return m_hasActionButton; }
    void setHasActionButton(bool has) { m_hasActionButton = has; }
    const std::string& actionButtonTitle() const { return m_actionButtonTitle; }
    void setActionButtonTitle(std::string title) { m_actionButtonTitle = std::move(title); }
    const std::string& otherButtonTitle() const { return m_otherButtonTitle; }
    void setOtherButtonTitle(std::string title) { m_otherButtonTitle = std::move(title); }
    bool hasReplyButton() const { return m_hasReplyButton; }
    void setHasReplyButton(bool has) { m_hasReplyButton = has; }
    // What the user did with it; the typed reply when it was answered in place.
    ActivationType activationType() const { return m_activationType; }
    const std::string& response() const { return m_response; }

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
    std::shared_ptr<Object> m_contentImage;
    std::shared_ptr<Object> m_identityImage;
    bool m_hasActionButton { false };
    std::string m_actionButtonTitle;
    std::string m_otherButtonTitle;
    bool m_hasReplyButton { false };
    ActivationType m_activationType { ActivationType::None };
    std::string m_response;
};

class UserNotificationDesktopDelivery;

// Delivers notices to the user and keeps the list of those delivered until
// they are removed. Its delegate (not retained) is asked whether a notice is
// shown while the application is in front and is told of each delivery, of
// the user's click on a notice or its action button, of a reply typed into
// it and of the user closing it (which leaves it in the list). One per
// process; main thread only.
//
// A notice presented is shown on the desktop through its notification server
// (over the session bus, served by the main run loop): its title, subtitle
// and text, its picture (the content image, else the identity image, when
// it has pixels), its sound as a sound-theme name, and its action and other
// buttons. What the user does there comes back here: a click on the notice
// or on its action button activates it, the other button or closing it by
// hand dismisses it. Removing a notice closes it on the desktop. Without a
// session bus the log says so once and the list is all there is.
class UserNotificationCenter : public Object {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        // Shown even while the application is in front (default: no).
        virtual bool shouldPresentNotification(UserNotificationCenter&, const UserNotification&) { return false; }
        virtual void didDeliverNotification(UserNotificationCenter&, const UserNotification&) { }
        virtual void didActivateNotification(UserNotificationCenter&, const UserNotification&) { }
        virtual void didDismissAlert(UserNotificationCenter&, const UserNotification&) { }
    };

    // The process's centre; null once released.
    static UserNotificationCenter* defaultUserNotificationCenter();

    UserNotificationCenter();
    ~UserNotificationCenter() override;

    std::shared_ptr<Delegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<Delegate>& delegate) { m_delegate = delegate; }

    // Adds the notice to the delivered list (a notice of the same non-empty
    // identifier is replaced) and tells the delegate. A null notice does nothing.
    void deliverNotification(const std::shared_ptr<UserNotification>& notification, bool applicationActive = false);
    const std::vector<std::shared_ptr<UserNotification>>& deliveredNotifications() const { return m_delivered; }
    void removeDeliveredNotification(const UserNotification* notification);
    void removeAllDeliveredNotifications();
    // The user clicked a delivered notice (its contents or its action
    // button): the delegate is told. Nothing for a notice not in the list.
    void activate(UserNotification* notification,
                  UserNotification::ActivationType type = UserNotification::ActivationType::ContentsClicked);
    // The user typed a reply into a delivered notice with a reply field: the
    // notice carries it and the delegate is told. Nothing for a notice that
    // is not in the list or has no reply field.
    void reply(UserNotification* notification, std::string text);
    // The user closed a delivered notice's alert: the delegate is told; the
    // notice stays in the list.
    void dismiss(UserNotification* notification);

    // Who the notices on the desktop are from: the application's name (the
    // program's by default) and the desktop icon's name (empty: the server's choice).
    const std::string& applicationName() const { return m_applicationName; }
    void setApplicationName(std::string name) { m_applicationName = std::move(name); }
    const std::string& applicationIconName() const { return m_applicationIconName; }
    void setApplicationIconName(std::string name) { m_applicationIconName = std::move(name); }

private:
    bool isDelivered(const UserNotification* notification) const;
    UserNotificationDesktopDelivery& desktop();

    std::weak_ptr<Delegate> m_delegate;
    std::vector<std::shared_ptr<UserNotification>> m_delivered;
    std::string m_applicationName;
    std::string m_applicationIconName;
    std::unique_ptr<UserNotificationDesktopDelivery> m_desktop;
};

} // namespace base

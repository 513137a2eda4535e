#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class VMUserProfileInfo;
class VMUserProfileView;
class VMUserProfileWindow;
class VPFriend;

// The contacts' profile card: shown beside a contact's avatar while the
// pointer rests on it (chat list rows, contact rows, the chat view), kept on
// screen, and closed once the pointer has left both the avatar and the card.
// Downloaded profiles are cached for the manager's life and refill the card
// shown. The chat manager owns the one manager.
class VMUserProfileMgr : public base::Object {
public:
    // How often the card checks that the pointer is still on it or its avatar.
    static constexpr double kCloseCheckInterval = 0.5;
    // How long a card whose avatar the pointer left waits for the pointer.
    static constexpr double kLeaveAvatarDelay = 0.3;
    // The room a card needs below its avatar beyond its own height.
    static constexpr double kBottomRoom = 60;
    static constexpr const char* kUserProfileDownloaded = "kIM_UserProfileDownloaded";

    static std::shared_ptr<VMUserProfileMgr> create();
    ~VMUserProfileMgr() override;

    // Shows the contact's card beside the avatar (screen coordinates) on
    // that screen (nil: the card's own screen).
    virtual void showProfileWindowOnAvatarRect(const ui::Rect& avatarRect, const std::optional<std::string>& profileJid,
                                               const std::shared_ptr<ui::Screen>& screen);
    // Closes the card shown for that JID (any card for nil) 0.3 s later,
    // unless the pointer is on the card then.
    virtual void try2CloseProfileWnd(const std::optional<std::string>& jid);
    // Refills the card when it shows that contact.
    virtual void try2UpdateProfileInfo(const std::shared_ptr<VPFriend>& user);
    virtual void closeProfileWindow();
    virtual bool isProfileWndVisible();
    // The JID shown while the card is visible, else nil.
    std::optional<std::string> currentProfileWndJid();
    virtual void cleanUp();

    const ui::Rect& avatarRect() const { return m_avatarRect; }
    const std::shared_ptr<VMUserProfileWindow>& profileWindow() const { return m_profileWindow; }
    const std::shared_ptr<VMUserProfileView>& profileView() const { return m_profileView; }
    std::shared_ptr<VMUserProfileInfo> cachedProfile(const std::string& jid) const;

protected:
    VMUserProfileMgr() = default;
    void init();

private:
    void updateUI(const std::shared_ptr<VPFriend>& contact);
    void updateProfileWindowTopLeftPoint(const std::shared_ptr<ui::Screen>& screen);
    void schedule2CloseProfileWindow();
    void try2CloseProfileWindow();
    void try2CloseProfileWndNotCheckAvatarArea(const std::optional<std::string>& jid);
    bool isPointerOnCard() const;
    void onUserProfileDownloaded(const base::Notification& notification);

    std::shared_ptr<VMUserProfileWindow> m_profileWindow;
    std::shared_ptr<VMUserProfileView> m_profileView;
    std::map<std::string, std::shared_ptr<VMUserProfileInfo>> m_userProfileDict;
    ui::Rect m_avatarRect {};
    base::Subscriptions m_subscriptions;
    // The pending close check, cancelled apart from the observations.
    base::Subscriptions m_closeCheck;
};

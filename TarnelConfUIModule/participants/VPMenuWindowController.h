#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Singleton.h"
#include "base/Subscriptions.h"
#include "meetingwindow/VMMenu.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

class IQorUser;

// The menu of one participant's actions that opens from a video tile: which
// actions it offers depends on the own user's role, the participant's and
// the meeting's state; each action is one call on the manager that owns it.
// One is shared by the meeting (made on first use); it keeps only the
// participant's id and the menu that is open.
class VPMenuWindowController : public base::Object, public VMMenuDelegate {
public:
    // Item tags.
    static constexpr long kSpotlightTag = 100;
    static constexpr long kMuteTag = 102;
    static constexpr long kMakeHostTag = 103;
    static constexpr long kMakeCoHostTag = 104;
    static constexpr long kMakeAttendeeTag = 105;
    static constexpr long kExpelTag = 106;
    static constexpr long kRecordTag = 107;
    static constexpr long kChatTag = 108;
    static constexpr long kPinTag = 109;
    static constexpr long kPin2ndScreenTag = 110;
    static constexpr long kRenameTag = 112;
    static constexpr long kCCEditorTag = 113;
    static constexpr long kSilentModeTag = 119;
    static constexpr long kStopVideoTag = 120;
    static constexpr long kAskStartVideoTag = 121;
    static constexpr long kNoVideoUsersTag = 122;
    static constexpr long kRequestCameraControlTag = 123;
    static constexpr long kGiveUpCameraControlTag = 124;
    static constexpr long kSelfViewTag = 125;
    static constexpr long kDisallowTalkTag = 126;
    static constexpr long kStopMyVideoTag = 127;
    static constexpr long kStartMyVideoTag = 128;
    // The update type that has a tile refresh its overlay buttons.
    static constexpr int32_t kOverlayUpdateType = 9;
    static constexpr double kShowDelay = 0.1;

    // Made on first use; null once released.
    static VPMenuWindowController* sharedMenuWindowController();
    static void setSharedMenuWindowController(std::shared_ptr<VPMenuWindowController> controller)
    {
        sharedSlot().setForTesting(std::move(controller));
    }
    static std::shared_ptr<VPMenuWindowController> create();
    ~VPMenuWindowController() override;

    // The participant whose menu shows next.
    virtual void setUserId(uint32_t userId) { m_userId = static_cast<int32_t>(userId); }
    int32_t userId() const { return m_userId; }
    // Shows that participant's menu at a screen point 0.1 s later; a newer
    // request replaces one still waiting.
    virtual void postMenuEvent(ui::Point screenPoint);
    // Drops every waiting request and closes the menu.
    virtual void cancelMenuEvent();
    virtual bool isMenuOpeningForUser(uint32_t userId) const;
    // Mouse events of the whole session: a press outside the open menu closes it.
    virtual void receiveCGEvent(const ui::Event& event);
    void requestCloseMenu(VMMenu& menu) override;
    bool canShowMenu() const;
    void showControlMenu(ui::Point screenPoint);
    VMMenuRef getHostMenu();
    VMMenuRef getAttendeeMenu();
    void onMenuAction(VMMenuItem& item);
    void closeMenu();
    virtual void cleanUp();
    const VMMenuRef& userMenu() const { return m_userMenu; }

protected:
    VPMenuWindowController() = default;

private:
    static base::Singleton<VPMenuWindowController>& sharedSlot();

    VMMenuRef newMenu(IQorUser*& mySelf, IQorUser*& user);
    void addItem(const VMMenuRef& menu, const std::string& titleKey, long tag);
    bool addMakeHostItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addMakeCoHostItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addCCEditItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addMakeAttendeeItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addRecordItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addVideoItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addExpelItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addChatItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addLockVideoItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addLockVideoItemFor2ndSrcToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addSpotlightVideoItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addRenameItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addMuteItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addDisableTalkItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addSilentModeItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addNoVideoUserMenuItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addRemoteCameraControlItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool addShowOrHideMyVideoItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user);
    bool isSelf(IQorUser& mySelf, IQorUser& user) const;
    void actOnUser(long tag, IQorUser& user);
    void actOnVideo(long tag, IQorUser& user);
    void actOnRoles(long tag, IQorUser& user);

    int32_t m_userId { 0 };
    VMMenuRef m_userMenu;
    // The waiting request to show the menu.
    base::Subscriptions m_pending;
};

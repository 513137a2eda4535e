#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Forward.h"

class IQorConfMgrAPI;
class IQorShareAPI;
class IQorUserList;
class VMRemoteControlUserListWindowController;
class VMRemoteControlWindowController;
class VPConfSharingMainViewController;

// Remote control of a share and remote support.
//
// While a share runs, the presenter grants mouse and keyboard control to one
// viewer; the viewer who holds the privilege starts controlling by clicking
// into the share, and the presenter takes control back with any click on the
// own screen. Remote support lets a participant ask another for desktop or
// application control, a restart or the end of a share.
//
// Each received-share view controller makes one and is its shareMgr; the
// sharing hub hands out the main meeting window's one, which alone gets the
// share events and the hub's calls. While shown, it owns the presenter's
// remote-control window and the remote-support participant list window.
// Operations are virtual so that neighbours' tests can answer for it.
class VMRemoteControlMgr : public base::Object {
public:
    static std::shared_ptr<VMRemoteControlMgr> create();
    ~VMRemoteControlMgr() override;

    std::shared_ptr<VPConfSharingMainViewController> shareMgr() const { return m_shareMgr.lock(); }
    void setShareMgr(const std::shared_ptr<VPConfSharingMainViewController>& controller) { m_shareMgr = controller; }
    virtual void cleanUp();

    // How the two windows are made: the windows' own factories, unless a
    // test that is not about them gives others.
    struct WindowMakers {
        std::function<std::shared_ptr<VMRemoteControlWindowController>()> remoteControlWindow;
        std::function<std::shared_ptr<VMRemoteControlUserListWindowController>()> userListWindow;
    };
    void setWindowMakers(WindowMakers makers) { m_makers = std::move(makers); }

    // ---- Queries ----
    virtual bool isSomeoneHasPrivilegeWithShareSourceId(uint32_t sourceId) const;
    virtual uint32_t getHasPrivilegeUserForShareSourceId(uint32_t sourceId) const;
    virtual std::optional<std::string> getControllerNameForShareSource(uint32_t sourceId) const;
    // NO for a view-only attendee, whatever the share interface answers.
    virtual bool amIHasPrivilegeWithShareSourceId(uint32_t sourceId) const;
    virtual bool amIControllingShareSource(uint32_t sourceId) const;
    // NO for a missing user and for a user the meeting makes up.
    virtual bool hasPrivilegeWithUserId(uint32_t userId, uint32_t sourceId) const;
    virtual bool isControllingWithUserId(uint32_t userId, uint32_t sourceId) const;
    virtual bool isSomeoneControllingShareSource(uint32_t sourceId) const;
    virtual bool isSenderSupportRequestControlWithId(uint32_t sourceId) const;
    virtual bool isAutoAcceptRemoteControl() const;
    virtual bool isSupportCenterEnabled() const;
    // The render view of the meeting window showing that source; null when none does.
    virtual ui::ViewRef getRenderViewByShareSourceId(uint32_t sourceId) const;
    // The presenter's remote-control window; null when closed.
    virtual std::shared_ptr<VMRemoteControlWindowController> getRemoteControllUserList() const { return m_remoteControlWindow; }
    virtual std::shared_ptr<VMRemoteControlUserListWindowController> remoteControlUserListWindowController() const
    {
        return m_remoteControlUserListWindowController;
    }
    IQorConfMgrAPI* getConfAppApi() const;
    IQorShareAPI* getSharingApi() const;
    IQorUserList* getQorUserList() const;

    // ---- Presenter ----
    virtual void allowUserRemoteControlById(int32_t userId);
    virtual void forbidUserRemoteControlById(int32_t userId);
    virtual void presenterStopRemoteControl();
    virtual void assignPrivilegeWithShareSourceId(uint32_t sourceId, uint32_t userId, bool allow);
    virtual void declineRemoteControlById(int32_t userId);
    virtual void setIsEnableAutoAcceptRemoteControl(bool enable);
    // A mouse or key event of the session while the user sends and controls
    // nothing: a real mouse-down takes control back.
    virtual void receiveCGEvent(const ui::Event& event);
    virtual void onGrabRemoteControlWithShareSourceId(uint32_t sourceId);
    // The module's floating panels take the mouse again (gain) or let it
    // through to the shared screen below them (lose).
    virtual void gainControl();
    virtual void loseControl();

    // ---- The presenter's remote-control window ----
    virtual std::shared_ptr<VMRemoteControlWindowController> createRemoteControlWindow();
    virtual void reloadRemoteControlWindowData();
    virtual void closeRemoteControlWindow();
    virtual void userJoinById(uint32_t userId);
    virtual void userNameChangedById(uint32_t userId);
    virtual void userLeftById(uint32_t userId);

    // ---- Viewer ----
    virtual void showRequestRemoteControlWindowWithShareSourceId(uint32_t sourceId);
    virtual void onRequestRemoteControlWithShareSourceId(int32_t sourceId);
    virtual void giveUpRemoteControlPrivilegeWithShareSourceId(uint32_t sourceId);
    virtual void attendeeConfigureRenderWithShareSourceId(uint32_t sourceId, bool isControl);

    // ---- Share events (from the share event sink) ----
    virtual void remoteControlRequestReceivedWithUserId(uint32_t userId);
    virtual void remoteControlPrivilegeChangedWithShareSourceId(uint32_t sourceId, uint32_t newControlId);
    virtual void remoteControlStatusChangedWithShareSourceId(uint32_t sourceId, uint32_t newControlId);
    virtual void remoteControlDeclineReceivedWithShareSourceId(uint32_t sourceId);
    virtual void attendeeGotRemoteControlPrivilegeWithShareSourceId(uint32_t sourceId);
    virtual void attendeeLostRemoteControlPrivilegeWithShareSourceId(uint32_t sourceId);
    virtual void attendeeStartedRemoteControlWithShareSourceId(uint32_t sourceId);
    virtual void attendeeStoppedRemoteControlWithShareSourceId(uint32_t sourceId);

    // ---- Remote support ----
    // 1 desktop control, 2 application control, 3 a restart, 4 stop the share.
    virtual void onSupportCenterRequestRemoteControlWithType(int type);
    virtual void onSupportCenterRequestRemoteControlWithUserId(uint32_t userId, int type);
    virtual void onSupportCenterResponseRemoteControlWithUserId(int32_t userId, int type, bool approved);
    virtual void supportCenterRequestRemoteControlReceivedWithUserId(uint32_t userId, uint32_t type);
    virtual void supportCenterResponseRemoteControlReceivedWithUserId(uint32_t userId, uint32_t type, bool isApporved);
    virtual void showUserListWindowWithType(int type);
    virtual void hideUserListWindow();
    // On 10.14 and later, has the system ask the user for the accessibility
    // permission that controlling this computer from afar needs.
    virtual void attemptPopupAXTrustedOptionAbove13();

protected:
    VMRemoteControlMgr() = default;

private:
    uint32_t myUserId() const;
    bool isMe(uint32_t userId) const;
    std::shared_ptr<VMRemoteControlUserListWindowController> makeUserListWindow();
    void showControlTipInOwnScreen(const std::string& text);
    void showFitWindowsShowing(uint32_t sourceId, bool relayoutMainWindow);
    void updateFitMgr();
    void setMouseTakenByFloatingPanels(bool taken);
    void requestSupportFromOnlyOther(int type);
    void requestStopShareOfSharer();
    bool mayStopShareForSupport(uint32_t requesterId) const;

    std::weak_ptr<VPConfSharingMainViewController> m_shareMgr;
    std::shared_ptr<VMRemoteControlUserListWindowController> m_remoteControlUserListWindowController;
    std::shared_ptr<VMRemoteControlWindowController> m_remoteControlWindow;
    WindowMakers m_makers;
    base::Subscriptions m_subscriptions;
};

#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"

// Remote control of a shared screen, reached through the share manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VMRemoteControlUserListWindowController;

class VMRemoteControlMgr : public base::Object {
public:
    virtual void supportCenterRequestRemoteControlReceivedWithUserId(uint32_t userId, uint32_t type) { (void)userId, (void)type; }
    virtual void supportCenterResponseRemoteControlReceivedWithUserId(uint32_t userId, uint32_t type, bool isApporved)
    {
        (void)userId, (void)type, (void)isApporved;
    }
    virtual void userNameChangedById(uint32_t userId) { (void)userId; }
    virtual bool amIHasPrivilegeWithShareSourceId(uint32_t /*userId*/) const { return false; }
    virtual bool isSomeoneHasPrivilegeWithShareSourceId(uint32_t /*userId*/) const { return false; }
    virtual void presenterStopRemoteControl() { }
    // The window of the users who may control the screen; null when none.
    virtual std::shared_ptr<base::Object> getRemoteControllUserList() const { return nullptr; }
    virtual void closeRemoteControlWindow() { }
    virtual void giveUpRemoteControlPrivilegeWithShareSourceId(uint32_t /*userId*/) { }
    // Whether the local user controls the share of `userId`.
    virtual bool amIControllingShareSource(uint32_t /*userId*/) const { return false; }
    virtual void hideUserListWindow() { }
    virtual bool isSupportCenterEnabled() const { return false; }
    // Mouse and key events of the whole session, while the local user shares.
    virtual void receiveCGEvent(const ui::Event& /*event*/) { }
    virtual void onSupportCenterResponseRemoteControlWithUserId(int32_t /*userId*/, int /*type*/, bool /*approved*/) { }
    virtual void allowUserRemoteControlById(int32_t /*userId*/) { }
    virtual void declineRemoteControlById(int32_t /*userId*/) { }
    virtual void onRequestRemoteControlWithShareSourceId(int32_t /*userId*/) { }
    virtual std::shared_ptr<VMRemoteControlUserListWindowController> remoteControlUserListWindowController() const { return nullptr; }
    virtual void userJoinById(uint32_t /*userId*/) { }
    virtual void userLeftById(uint32_t /*userId*/) { }

    // Asked by the toolbar's support menu: 1 desktop, 2 an application,
    // 3 a restart, 4 stop the remote support.
    virtual void onSupportCenterRequestRemoteControlWithType(int /*type*/) { }
    // The sharing layouts after the local share stops (meeting window manager).
    virtual void gainControl() { }

    // Asked by the keyboard shortcuts (VMShortcuts): whether anybody controls
    // the share of `userId`, and taking that control back.
    virtual bool isSomeoneControllingShareSource(uint32_t /*userId*/) const { return false; }
    virtual void onGrabRemoteControlWithShareSourceId(uint32_t /*userId*/) { }

    // What the share event sink and the sharing hub ask: the render of a
    // share that stopped goes back to viewing, the remote-control events of
    // the share interface, and the accessibility prompt before control is
    // handed over.
    virtual void attendeeConfigureRenderWithShareSourceId(uint32_t /*sourceId*/, bool /*isControl*/) { }
    virtual void remoteControlRequestReceivedWithUserId(uint32_t /*userId*/) { }
    virtual void remoteControlPrivilegeChangedWithShareSourceId(uint32_t /*sourceId*/, uint32_t /*newControlId*/) { }
    virtual void remoteControlStatusChangedWithShareSourceId(uint32_t /*sourceId*/, uint32_t /*newControlId*/) { }
    virtual void remoteControlDeclineReceivedWithShareSourceId(uint32_t /*sourceId*/) { }
    virtual void attendeeGotRemoteControlPrivilegeWithShareSourceId(uint32_t /*sourceId*/) { }
    virtual void attendeeLostRemoteControlPrivilegeWithShareSourceId(uint32_t /*sourceId*/) { }
    virtual void attendeeStartedRemoteControlWithShareSourceId(uint32_t /*sourceId*/) { }
    virtual void attendeeStoppedRemoteControlWithShareSourceId(uint32_t /*sourceId*/) { }
    virtual void attemptPopupAXTrustedOptionAbove13() { }

protected:
    VMRemoteControlMgr() = default;
};

#pragma once

#include <cstdint>

#include "base/Object.h"
#include "ui/Forward.h"

// Remote control of a shared screen, reached through the share manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VMRemoteControlMgr : public base::Object {
public:
    virtual void supportCenterRequestRemoteControlReceivedWithUserId(uint32_t userId, uint32_t type) { (void)userId, (void)type; }
    virtual void supportCenterResponseRemoteControlReceivedWithUserId(uint32_t userId, uint32_t type, bool isApporved)
    {
        (void)userId, (void)type, (void)isApporved;
    }
    virtual void userNameChangedById(uint32_t userId) { (void)userId; }
    virtual bool amIHasPrivilegeWithShareSourceId(uint32_t /*userId*/) const { return false; }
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

protected:
    VMRemoteControlMgr() = default;
};

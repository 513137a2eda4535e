#pragma once

#include <cstdint>

#include "base/Object.h"

// The remote-control manager.
//
// Not built yet: whether the local user may control a share source and the
// request answers the in-meeting alerts give are declared, answering NO and
// doing nothing; nothing creates it.
class VMRemoteControlMgr : public base::Object {
public:
    virtual bool amIHasPrivilegeWithShareSourceId(uint32_t /*userId*/) const { return false; }
    virtual void onSupportCenterResponseRemoteControlWithUserId(int32_t /*userId*/, int /*type*/, bool /*approved*/) { }
    virtual void allowUserRemoteControlById(int32_t /*userId*/) { }
    virtual void declineRemoteControlById(int32_t /*userId*/) { }
    virtual void onRequestRemoteControlWithShareSourceId(int32_t /*userId*/) { }

protected:
    VMRemoteControlMgr() = default;
};

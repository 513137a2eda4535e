#pragma once

#include <cstdint>

#include "base/Object.h"

// The remote-control manager.
//
// Not built yet: only whether the local user may control a share source is
// declared, answering NO; nothing creates it.
class VMRemoteControlMgr : public base::Object {
public:
    virtual bool amIHasPrivilegeWithShareSourceId(uint32_t /*userId*/) const { return false; }

protected:
    VMRemoteControlMgr() = default;
};

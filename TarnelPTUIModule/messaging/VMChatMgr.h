#pragma once

#include "base/Object.h"

// The chat windows' manager.
//
// Not built yet: only what the module root asks of it, doing nothing.
class VMChatMgr : public base::Object {
public:
    virtual void cleanUp() { }

protected:
    VMChatMgr() = default;
};

// The chat manager that tells of new messages through the system's user
// notifications (systems from 10.8 on).
class VPUserNotificationChatMgr : public VMChatMgr {
protected:
    VPUserNotificationChatMgr() = default;
};

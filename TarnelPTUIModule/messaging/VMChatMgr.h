#pragma once

#include "base/Object.h"

// The chat windows' manager.
//
// Not built yet: only what the module root asks of it, doing nothing.
class VMChatMgr : public base::Object {
public:
    virtual void cleanUp() { }
    // Whether a screenshot would go to a chat (the chat window is key or a
    // single-chat window is main), and starting one.
    virtual bool shouldShowScreenShot() { return false; }
    virtual void onScreenShot() { }

protected:
    VMChatMgr() = default;
};

// The chat manager that tells of new messages through the system's user
// notifications (systems from 10.8 on).
class VPUserNotificationChatMgr : public VMChatMgr {
protected:
    VPUserNotificationChatMgr() = default;
};

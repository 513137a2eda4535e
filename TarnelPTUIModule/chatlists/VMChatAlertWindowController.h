#pragma once

#include <memory>

#include "base/Object.h"

// The one shared chat alert sheet ("You have been removed from this group.",
// deleting a contact).
//
// Not built yet: there is no shared alert.
class VMChatAlertWindowController : public base::Object {
public:
    static VMChatAlertWindowController* sharedAlert() { return nullptr; }
    virtual const void* delegate() { return nullptr; }
    // Not retained; nil drops it.
    virtual void setDelegate(const void* /*delegate*/) { }

protected:
    VMChatAlertWindowController() = default;
};

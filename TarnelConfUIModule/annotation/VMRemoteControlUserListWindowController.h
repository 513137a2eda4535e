#pragma once

#include <cstdint>

#include "base/Object.h"

// The window that lists the users for remote support.
//
// Not built yet: what the notification hub tells it is declared and does
// nothing; nothing creates it.
class VMRemoteControlUserListWindowController : public base::Object {
public:
    virtual void userJoinedById(uint32_t /*userId*/) { }
    virtual void userLeftById(uint32_t /*userId*/) { }
    virtual void updateUI() { }

protected:
    VMRemoteControlUserListWindowController() = default;
};

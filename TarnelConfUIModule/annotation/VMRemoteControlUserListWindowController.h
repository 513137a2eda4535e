#pragma once

#include <cstdint>

#include "base/Object.h"
#include "ui/Forward.h"

// The window that lists the users for remote support.
//
// Not built yet: what the notification hub and the remote-control manager
// ask is declared and does nothing; nothing creates it (the remote-control
// manager makes one only through a maker it is given).
class VMRemoteControlUserListWindowController : public base::Object {
public:
    virtual void userJoinedById(uint32_t /*userId*/) { }
    virtual void userLeftById(uint32_t /*userId*/) { }
    virtual void updateUI() { }
    // The request type its control button sends (1 desktop, 2 application, 3 restart).
    virtual void setType(int /*type*/) { }
    virtual void deselectAll() { }
    virtual ui::WindowRef window() const { return nullptr; }
    virtual void cleanUp() { }

protected:
    VMRemoteControlUserListWindowController() = default;
};

#pragma once

#include <memory>

#include "base/Object.h"

class VMPTIMContentViewController;

// The contact request window.
//
// Not built yet: only what the contacts-and-chats panel asks of it, doing
// nothing; the panel makes none until it is built.
class VMPTRequestNotificationWindowController : public base::Object {
public:
    virtual bool isWindowVisible() { return false; }
    // The panel that opened it; not retained.
    virtual void setPtViewController(VMPTIMContentViewController* /*panel*/) { }
    virtual void reloadData() { }
    virtual void centerAndShow() { }
    virtual void cleanUp() { }

protected:
    VMPTRequestNotificationWindowController() = default;
};

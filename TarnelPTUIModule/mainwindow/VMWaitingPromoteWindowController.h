#pragma once

#include "base/Object.h"

// The waiting window shown while the user is promoted to panelist or moved
// back to attendee.
//
// Not built yet: only what the module root asks of it, doing nothing.
class VMWaitingPromoteWindowController : public base::Object {
public:
    virtual void showWaitingUIWithPromote(bool /*promote*/) { }
    virtual void close() { }

protected:
    VMWaitingPromoteWindowController() = default;
};

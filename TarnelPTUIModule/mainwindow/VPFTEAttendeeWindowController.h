#pragma once

#include "base/Object.h"

// The first-time attendee window.
//
// Not built yet: only what the sign-in window's controller asks of it, doing nothing.
class VPFTEAttendeeWindowController : public base::Object {
public:
    virtual void cleanUp() { }

protected:
    VPFTEAttendeeWindowController() = default;
};

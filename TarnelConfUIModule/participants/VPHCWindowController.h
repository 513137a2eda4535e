#pragma once

#include <cstdint>

#include "base/Object.h"

// The participants panel.
//
// Not built yet: what the meeting window manager asks of it is declared and
// does nothing; the manager's factory makes none.
class VPHCWindowController : public base::Object {
public:
    virtual void onConfReady() { }
    virtual void close() { }
    // Promotes a webinar attendee to panelist.
    virtual void onMakePanelistById(int32_t /*userId*/) { }
    virtual void cleanUp() { }

protected:
    VPHCWindowController() = default;
};

#pragma once

#include "base/Object.h"

// The small panel shown while the screen is shared to a room system.
//
// Not built yet: only what the direct-share manager asks of it, doing nothing.
class VPDirectShareControlPanel : public base::Object {
public:
    virtual void showWindow(bool /*show*/) { }
    virtual void orderOut() { }
    virtual bool isVisible() { return false; }

protected:
    VPDirectShareControlPanel() = default;
};

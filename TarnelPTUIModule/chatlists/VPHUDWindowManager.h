#pragma once

#include "base/Object.h"

// The pop-up tip (HUD) manager: fading tips, one window per friend.
//
// Not built yet: only what the sign-in window's controller asks of it, doing nothing.
class VPHUDWindowManager : public base::Object {
public:
    // Null until the manager is built.
    static VPHUDWindowManager* sharedInstance() { return nullptr; }
    virtual void resetManager() { }
    virtual void cleanUp() { }

protected:
    VPHUDWindowManager() = default;
};

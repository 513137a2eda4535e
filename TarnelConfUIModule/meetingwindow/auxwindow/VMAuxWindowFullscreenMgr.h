#pragma once

#include <memory>

#include "base/Object.h"

// Carries out the second window's full-screen toggles: the system's full
// screen where the window may have a space of its own, else maximising.
class VMAuxWindowFullscreenMgr : public base::Object {
public:
    static std::shared_ptr<VMAuxWindowFullscreenMgr> create();

    // Nothing before the meeting is ready.
    virtual void toggleFullScreen();
    void windowDidMove() { }
    void windowDidResize() { }
    void cleanup() { }

protected:
    VMAuxWindowFullscreenMgr() = default;
};

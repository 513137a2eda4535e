#pragma once

#include "base/Object.h"

// Switches the meeting window into and out of full screen: the system's full
// screen, or the module's own borderless mode when the meeting asks for it.
//
// Not built yet: the operations the meeting window manager calls are
// declared and do nothing; the meeting window manager's factory makes none.
class VPConfFullscreenWindowMgr : public base::Object {
public:
    virtual void toggleFullScreen() { }
    // Forgets the saved title.
    virtual void cleanup() { }

protected:
    VPConfFullscreenWindowMgr() = default;
};

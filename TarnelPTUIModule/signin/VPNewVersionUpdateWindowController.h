#pragma once

#include "base/Object.h"

// The window that offers a newer version of the client.
//
// Not built yet: only what the module root asks of it, doing nothing.
class VPNewVersionUpdateWindowController : public base::Object {
public:
    virtual void showWindow() { }
    // Whether the window exists and is on screen.
    virtual bool isWindowVisible() { return false; }
    virtual void cleanUp() { }

protected:
    VPNewVersionUpdateWindowController() = default;
};

#pragma once

#include "base/Object.h"

// The signed-in main window's controller.
//
// Not built yet: only what the sink asks of it, doing nothing.
class VMMainWindowController : public base::Object {
public:
    // Signs the user out (as the window's own Sign Out does).
    virtual void signout() { }

protected:
    VMMainWindowController() = default;
};

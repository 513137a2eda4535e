#pragma once

#include "base/Object.h"

// The window that confirms joining a meeting from a web page.
//
// Not built yet: only what the sign-in window's controller asks of it, doing nothing.
class VPWebJoinConfirmWindowController : public base::Object {
public:
    virtual void cleanUp() { }

protected:
    VPWebJoinConfirmWindowController() = default;
};

#pragma once

#include "base/Object.h"
#include "ui/Forward.h"

// The Facebook authorisation window.
//
// Not built yet: only what the sign-in window's controller asks of it, doing nothing.
class VPAuthWindowController : public base::Object {
public:
    virtual ui::WindowRef window() { return nullptr; }
    virtual void showAuth() { }
    virtual void cleanUp() { }

protected:
    VPAuthWindowController() = default;
};

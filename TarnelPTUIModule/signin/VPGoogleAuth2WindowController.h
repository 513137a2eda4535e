#pragma once

#include "base/Object.h"
#include "ui/Forward.h"

// The Google authorisation window.
//
// Not built yet: only what the sign-in window's controller asks of it, doing nothing.
class VPGoogleAuth2WindowController : public base::Object {
public:
    virtual ui::WindowRef window() { return nullptr; }
    virtual void showAuth() { }
    virtual void cleanUp() { }

protected:
    VPGoogleAuth2WindowController() = default;
};

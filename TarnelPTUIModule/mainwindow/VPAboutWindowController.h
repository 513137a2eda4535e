#pragma once

#include "base/Object.h"

// The About window.
//
// Not built yet: only what the sign-in window's controller asks of it, doing nothing.
class VPAboutWindowController : public base::Object {
public:
    virtual void showAbout() { }
    virtual bool isWindowVisible() { return false; }
    // The tab for what the last update check found.
    virtual void switchToNewVersionTab() { }
    virtual void switchToNoNewVersionTab() { }
    virtual void switchToErrorTab() { }
    virtual void cleanUp() { }

protected:
    VPAboutWindowController() = default;
};

#pragma once

#include "base/Object.h"

// Takes screenshots for the chats through the screenshot helper.
//
// Not built yet: only what the UI manager asks of it, doing nothing.
class VMIMScreenShotMgr : public base::Object {
public:
    virtual void cleanUp() { }
    // A screenshot asked for by the global shortcut; NO when it cannot start.
    virtual bool startCaptureFromHotkey() { return false; }
    virtual void screenshotWithSystemApp() { }

protected:
    VMIMScreenShotMgr() = default;
};

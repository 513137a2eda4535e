#pragma once

#include "base/Object.h"

// Decides when the quick-start screen takes the meeting window.
//
// Not built yet: what the meeting window manager asks of it is declared,
// answering NO; the manager's factory makes none.
class VMQuickStartHelper : public base::Object {
public:
    virtual void onConfReady() { }
    // The quick-start screen claims the window.
    virtual bool isAble2ShowContentQS() const { return false; }
    virtual void cleanup() { }

protected:
    VMQuickStartHelper() = default;
};

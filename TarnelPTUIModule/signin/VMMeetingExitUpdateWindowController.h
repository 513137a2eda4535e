#pragma once

#include "base/Object.h"

// The prompt that offers the new version when a meeting ends.
//
// Not built yet: only what the sign-in window's controller asks of it, doing nothing.
class VMMeetingExitUpdateWindowController : public base::Object {
public:
    virtual void cleanUp() { }

protected:
    VMMeetingExitUpdateWindowController() = default;
};

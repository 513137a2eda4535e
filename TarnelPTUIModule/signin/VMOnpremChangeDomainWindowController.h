#pragma once

#include "base/Object.h"

// The window that changes the on-premise deployment's domain.
//
// Not built yet: only what the sign-in window's controller asks of it, doing nothing.
class VMOnpremChangeDomainWindowController : public base::Object {
public:
    virtual void showSelf() { }
    virtual void cleanup() { }

protected:
    VMOnpremChangeDomainWindowController() = default;
};

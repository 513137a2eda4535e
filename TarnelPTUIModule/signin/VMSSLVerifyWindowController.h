#pragma once

#include "base/Object.h"

// The window that asks the user to verify a server's certificate.
//
// Not built yet: only what the module root asks of it, doing nothing.
class VMSSLVerifyWindowController : public base::Object {
public:
    virtual void cleanUp() { }

protected:
    VMSSLVerifyWindowController() = default;
};

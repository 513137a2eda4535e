#pragma once

#include "base/Object.h"

// The drop-down list that offers alternative hosts under the schedule window's
// alternative-host field.
//
// Not built yet: only what the schedule window asks of it, doing nothing.
class VMAlternateHostController : public base::Object {
public:
    virtual void cleanUp() { }
    // Whether a chip's address or the text being typed is no valid address.
    virtual bool checkAlternateHostError() const { return false; }

protected:
    VMAlternateHostController() = default;
};

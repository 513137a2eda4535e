#pragma once

#include "base/Object.h"

// The sheet in which the dial-in countries of a meeting are chosen.
//
// Not built yet: only what the schedule window asks of it, doing nothing.
class VMEditCountriesWindowController : public base::Object {
public:
    // Back to the account's default countries.
    virtual void initializeItems() { }
    virtual void cleanUp() { }

protected:
    VMEditCountriesWindowController() = default;
};

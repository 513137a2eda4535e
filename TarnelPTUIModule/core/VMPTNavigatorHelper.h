#pragma once

#include "base/Object.h"

// Keeps the main window's page buttons in step with the account.
//
// Not built yet: only what the module root asks of it, doing nothing.
class VMPTNavigatorHelper : public base::Object {
public:
    virtual void cleanup() { }

protected:
    VMPTNavigatorHelper() = default;
};

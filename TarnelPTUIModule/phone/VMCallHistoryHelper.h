#pragma once

#include "base/Object.h"

// The phone's call history.
//
// Not built yet: only what the module root asks of it, doing nothing.
class VMCallHistoryHelper : public base::Object {
public:
    virtual void cleanUp() { }

protected:
    VMCallHistoryHelper() = default;
};

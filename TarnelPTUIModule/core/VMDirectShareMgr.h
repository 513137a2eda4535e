#pragma once

#include <cstdint>

#include "base/Object.h"

// Shares the screen straight to a room system.
//
// Not built yet: only what the sink asks of it, doing nothing.
class VMDirectShareMgr : public base::Object {
public:
    virtual void shareStautsChanged(uint32_t /*status*/) { }
    // Starts or stops sharing to a room system.
    virtual void onDirectShare() { }
    virtual void cleanUp() { }

protected:
    VMDirectShareMgr() = default;
};

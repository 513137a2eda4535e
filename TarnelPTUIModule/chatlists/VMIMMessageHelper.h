#pragma once

#include <cstdint>

#include "base/Object.h"

// The chat lists' message helper.
//
// Not built yet: only what the sink asks of it, doing nothing.
class VMIMMessageHelper : public base::Object {
public:
    virtual void onDeviceStatusChanged(uint32_t /*status*/, uint32_t /*result*/, uint32_t /*handle*/) { }
    virtual void cleanup() { }

protected:
    VMIMMessageHelper() = default;
};

#pragma once

#include <cstdint>

#include "base/Value.h"

// What each module's target on the bridge answers to. A (type, sub-type) pair
// means different things in the two directions, so each side decides for
// itself which pairs it acts on; the others do nothing and answer nil.
class VMUIInterfaceBridgeDataProtocol {
public:
    virtual ~VMUIInterfaceBridgeDataProtocol() = default;

    // A typed event with an optional parameter (nil, a number, a dictionary).
    virtual void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param)
    {
        (void)type, (void)subType, (void)param;
    }
    // A typed query: a number, or nil when the pair is not answered.
    virtual base::Value getEventValueForType(int32_t type, int32_t subType)
    {
        (void)type, (void)subType;
        return {};
    }
    // An audio device's status report.
    virtual void deviceStatusChangedWithCmd(uint32_t cmd, uint32_t param, uint32_t handle)
    {
        (void)cmd, (void)param, (void)handle;
    }
};

#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"

// One side's target as the bridge hands it out: the target, kept alive for as
// long as the caller holds this handle, or nothing. A call through an empty
// handle does nothing and a query answers nil, as a message to nil would, so
// each module can call the other without knowing whether it is there.
class VMUIInterfaceBridgeTarget {
public:
    VMUIInterfaceBridgeTarget() = default;
    explicit VMUIInterfaceBridgeTarget(std::shared_ptr<VMUIInterfaceBridgeDataProtocol> target)
        : m_target(std::move(target))
    {
    }

    explicit operator bool() const { return m_target != nullptr; }
    const std::shared_ptr<VMUIInterfaceBridgeDataProtocol>& get() const { return m_target; }

    void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param = {}) const
    {
        if (m_target)
            m_target->eventChangedWithType(type, subType, param);
    }
    base::Value getEventValueForType(int32_t type, int32_t subType) const
    {
        return m_target ? m_target->getEventValueForType(type, subType) : base::Value();
    }
    void deviceStatusChangedWithCmd(uint32_t cmd, uint32_t param, uint32_t handle) const
    {
        if (m_target)
            m_target->deviceStatusChangedWithCmd(cmd, param, handle);
    }

private:
    std::shared_ptr<VMUIInterfaceBridgeDataProtocol> m_target;
};

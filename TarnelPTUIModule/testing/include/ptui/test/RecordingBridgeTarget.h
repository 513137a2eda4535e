/*
 * Keeps what arrives over the bridge in two lists, one for events and one for device statuses, in
 * order of arrival, for a test to read afterwards; nothing is answered or passed on.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "VCommonUI/VMUIInterfaceBridgeDataProtocol.h"
#include "base/Value.h"

namespace ptui::test {

// Stands for the in-meeting module on the bridge and writes down its events.
class RecordingBridgeTarget : public VMUIInterfaceBridgeDataProtocol {
public:
    struct Event {
        int32_t type;
        int32_t subType;
        base::Value param;
    };
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param) override
    {
        events.push_back({ type, subType, param });
    }
    struct DeviceStatus {
        uint32_t cmd;
        uint32_t param;
        uint32_t handle;
        // Lets a test compare a whole status at once; Event has no such operator, so its fields
        // are compared one by one.
        bool operator==(const DeviceStatus&) const = default;
    };
    void deviceStatusChangedWithCmd(uint32_t cmd, uint32_t param, uint32_t handle) override
    {
        deviceStatuses.push_back({ cmd, param, handle });
    }
    std::vector<Event> events;
    std::vector<DeviceStatus> deviceStatuses;
};

} // namespace ptui::test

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
    std::vector<Event> events;
};

} // namespace ptui::test

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "devices/IOReturn.h"

namespace devices {

using PowerAssertionID = uint32_t;
// An assertion id of 0 names no assertion.
inline constexpr PowerAssertionID kPowerAssertionNull = 0;

inline constexpr const char* kPowerAssertionTypeNoDisplaySleep = "NoDisplaySleepAssertion";
inline constexpr const char* kPowerAssertionTypeNoIdleSleep = "NoIdleSleepAssertion";
inline constexpr const char* kPowerAssertionTypePreventUserIdleDisplaySleep = "PreventUserIdleDisplaySleep";
inline constexpr const char* kPowerAssertionTypePreventUserIdleSystemSleep = "PreventUserIdleSystemSleep";

inline constexpr uint32_t kPowerAssertionLevelOff = 0;
inline constexpr uint32_t kPowerAssertionLevelOn = 255;

// Named power assertions: while one is held at level on, the system keeps
// the display (or the machine) awake. Each creation gets its own id; only
// the release of that id ends it.
class PowerAssertion {
public:
    struct Record {
        PowerAssertionID id { kPowerAssertionNull };
        std::string type;
        std::string name;
        uint32_t level { kPowerAssertionLevelOff };
        // The system enforces it (false: kept as a record only).
        bool enforced { false };
    };

    // Bad argument for a null id pointer, an unknown type or a level other
    // than off or on; the id is left untouched then.
    static IOReturn createWithName(std::string_view type, uint32_t level, std::string_view name, PowerAssertionID* id);
    // Bad argument for 0 and for an id that is not held.
    static IOReturn release(PowerAssertionID id);
    // The assertions held now, oldest first.
    static std::vector<Record> held();
};

} // namespace devices

#pragma once

#include <cstdint>
#include <string>

// A do-not-disturb schedule: from start to end each day, in force when enabled.
struct VMAutoNotifySettingItem {
    int32_t startHour { 0 };
    int32_t startMinute { 0 };
    int32_t endHour { 0 };
    int32_t endMinute { 0 };
    bool enable { false };
};

// A group with its own notification rule: raw type 1 all, 2 private
// messages and mentions, 3 nothing.
struct VMGroupSettingItem {
    std::string groupID;
    int64_t settingType { 0 };
    std::string groupName;
};

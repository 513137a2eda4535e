#pragma once

#include <cstdint>

#include "base/Calendar.h"

// Whether a time of day lies in a daily window, for the do-not-disturb
// schedule. The start is inside the window and the end is not; an end before
// the start makes a window over midnight (22:00 to 07:00 holds 23:00 and
// 06:59), and an end equal to the start an empty one.
class CustomTimeEvent {
public:
    // The current time in the user's calendar and time zone.
    static bool currentTimeInScheduleTime(int64_t startHour, int64_t startMin, int64_t endHour, int32_t endMin);
    // False when the components lack the hour or the minute.
    static bool isDateComponent(const base::DateComponents& components, int32_t startHour, int32_t startMin,
                                int32_t endHour, int32_t endMin);
};

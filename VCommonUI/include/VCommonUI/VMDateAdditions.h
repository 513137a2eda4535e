#pragma once

#include <string>
#include <string_view>

#include "base/Date.h"

// The framework's date category: calendar-day comparison and fixed-pattern
// text, both in the current locale's calendar and the default time zone.
class VMDateAdditions {
public:
    // The two dates fall on the same calendar day.
    static bool isSameDayWithDate(base::Date date, base::Date other);
    // How many calendar days lie between the date's day and today (1 for
    // yesterday, 0 for today, negative for days to come).
    static long howManyDaysFromToday(base::Date date);
    // The date as a fixed pattern ("MM/dd/yyyy", "hh:mm a") gives it.
    static std::string stringWithPattern(base::Date date, std::string_view pattern);
};

#pragma once

#include <string>

#include "base/Date.h"

// Dates as the scheduling and meeting windows print them, in the current
// locale and time zone.
class DateExtension {
public:
    // Same calendar day in the local time zone.
    static bool sameDayWith(base::Date date, base::Date other);
    static std::string scheduleMeetingTimeString(base::Date date);         // "h:mma z"
    static std::string scheduleMeetingTimeStringWithoutZ(base::Date date); // "h:mma"
    static std::string scheduleMeetingDateString(base::Date date);         // "yyyy-M-d"
    static std::string scheduleMeetingDateStringForYMD(base::Date date);   // "yyyy/M/d"
    static std::string scheduleMeetingDateLocalString(base::Date date);    // long date, no time
    static std::string scheduleMeetingTimeLocalString(base::Date date);    // no date, long time
};

#pragma once

#include <string>
#include <string_view>

#include "base/Date.h"
#include "base/TimeZone.h"

namespace base {

// The calendar-format descriptions of the platform's older date class: the
// date in `zone` with percent codes, always with English names (no locale).
//   %a %A  weekday, short / full      %b %B  month, short / full
//   %d %e  day, two digits / no pad   %m     month, two digits
//   %y %Y  year, two / all digits     %j     day of the year, three digits
//   %H %I  hour, 24 / 12, two digits  %p     "AM" or "PM"
//   %M %S  minute, second             %F     milliseconds, three digits
//   %w     weekday, 0 Sunday          %z %Z  offset "+hhmm" / zone abbreviation
//   %%     one "%"
// Any other code stays as written, and so does a "%" at the end. A time the
// calendar cannot place (millions of years away, infinite, not a number) has
// no description: the result is empty.
std::string descriptionWithCalendarFormat(Date date, std::string_view format, const TimeZone& zone);

// The platform's default description of a date: "%Y-%m-%d %H:%M:%S %z".
inline std::string defaultDateDescription(Date date, const TimeZone& zone)
{
    return descriptionWithCalendarFormat(date, "%Y-%m-%d %H:%M:%S %z", zone);
}

} // namespace base

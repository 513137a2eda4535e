#include "VCommonUI/VMDateAdditions.h"

#include <cmath>

#include "base/Calendar.h"
#include "base/DateFormatter.h"

bool VMDateAdditions::isSameDayWithDate(base::Date date, base::Date other)
{
    return stringWithPattern(date, "yyyy-MM-dd") == stringWithPattern(other, "yyyy-MM-dd");
}

std::string VMDateAdditions::stringWithPattern(base::Date date, std::string_view pattern)
{
    base::DateFormatter formatter;
    formatter.setDateFormat(std::string(pattern));
    return formatter.stringFromDate(date);
}

// Midnight to midnight, rounded: a day with a daylight-saving change is 23 or
// 25 hours long and still counts as one.
long VMDateAdditions::howManyDaysFromToday(base::Date date)
{
    const base::Calendar calendar = base::Calendar::currentCalendar();
    const double seconds = calendar.startOfDayForDate(base::Date::now()).timeIntervalSince1970()
        - calendar.startOfDayForDate(date).timeIntervalSince1970();
    return std::lround(seconds / 86400.0);
}

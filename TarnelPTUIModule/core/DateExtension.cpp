/*
 * Turns dates into text with a new formatter for each call, set up either with a fixed pattern
 * (formatted) or with a date and a time style (styled). No formatter is kept, so no setting
 * carries over from one call to the next.
 */
#include "core/DateExtension.h"

#include "base/DateFormatter.h"

namespace {

std::string formatted(base::Date date, std::string pattern)
{
    base::DateFormatter formatter;
    formatter.setDateFormat(std::move(pattern));
    return formatter.stringFromDate(date);
}

std::string styled(base::Date date, base::DateFormatter::Style dateStyle, base::DateFormatter::Style timeStyle)
{
    base::DateFormatter formatter;
    formatter.setDateStyle(dateStyle);
    formatter.setTimeStyle(timeStyle);
    return formatter.stringFromDate(date);
}

} // namespace

bool DateExtension::sameDayWith(base::Date date, base::Date other)
{
    // Comparing the printed days drops the time: 00:01 and 23:59 of one day match, while 23:59 and
    // the 00:01 that follows it differ.
    return formatted(date, "yyyy-MM-dd") == formatted(other, "yyyy-MM-dd");
}

std::string DateExtension::scheduleMeetingTimeString(base::Date date) { return formatted(date, "h:mma z"); }

std::string DateExtension::scheduleMeetingTimeStringWithoutZ(base::Date date) { return formatted(date, "h:mma"); }

// A single M or d prints no leading zero: 5 March 2024 gives 2024-3-5.
std::string DateExtension::scheduleMeetingDateString(base::Date date) { return formatted(date, "yyyy-M-d"); }

std::string DateExtension::scheduleMeetingDateStringForYMD(base::Date date) { return formatted(date, "yyyy/M/d"); }

std::string DateExtension::scheduleMeetingDateLocalString(base::Date date)
{
    return styled(date, base::DateFormatter::Style::Long, base::DateFormatter::Style::None);
}

std::string DateExtension::scheduleMeetingTimeLocalString(base::Date date)
{
    return styled(date, base::DateFormatter::Style::None, base::DateFormatter::Style::Long);
}

/*
 * Describes a date as text by a format of percent codes, with English names whatever the user's
 * locale. fieldsOf() works out the numbers once for the whole text, then the loop in
 * descriptionWithCalendarFormat() copies plain characters and hands each code to appendCode(). A
 * date whose fields cannot be had gives an empty string.
 */
#include "base/CalendarFormat.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "base/Calendar.h"
#include "base/Locale.h"

namespace base {
namespace {

constexpr std::array<const char*, 7> kWeekdays { "Sunday", "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday" };
constexpr std::array<const char*, 12> kMonths { "January", "February", "March", "April", "May", "June", "July",
                                                "August", "September", "October", "November", "December" };

// The width is a minimum: 7 in width 2 gives "07", while 123 in width 2 stays "123". The buffer
// has room for any long at the widths of 2 and 3 used here.
std::string padded(long value, int width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*ld", width, value);
    return text;
}

// The calendar reaches a few million years either side of 1970; a time beyond
// (or not a number) has no calendar date and is described as no text.
constexpr double kFarthestDescribableSeconds = 1e14;

struct CalendarFields {
    DateComponents parts;
    int dayOfYear { 1 };
    int milliseconds { 0 };
    int offsetSeconds { 0 };
};

std::optional<CalendarFields> fieldsOf(Date date, const TimeZone& zone)
{
    // Written as a negated <= so that NaN, for which every such comparison is false, is turned
    // away too.
    if (!(std::fabs(date.timeIntervalSince1970()) <= kFarthestDescribableSeconds))
        return std::nullopt;
    // The fixed locale keeps the user's settings out of the fields; only the given zone shapes
    // them.
    const Calendar calendar(zone, Locale::posixLocale());
    CalendarFields fields;
    fields.parts = calendar.components(CalendarUnit::Year | CalendarUnit::Month | CalendarUnit::Day | CalendarUnit::Hour
                                           | CalendarUnit::Minute | CalendarUnit::Second | CalendarUnit::Weekday,
                                       date);
    // components() answers with empty fields when ICU fails, so a missing year marks the failure.
    if (!fields.parts.year)
        return std::nullopt;
    fields.offsetSeconds = zone.secondsFromGMT(date);
    const double local = date.timeIntervalSince1970() + fields.offsetSeconds;
    // Rounding down first keeps the fraction positive before 1970: -0.25 s gives 0.75 and so 750,
    // not -250.
    fields.milliseconds = static_cast<int>(std::floor((local - std::floor(local)) * 1000.0));
    DateComponents startOfYear;
    startOfYear.year = fields.parts.year;
    startOfYear.month = 1;
    startOfYear.day = 1;
    if (const auto first = calendar.dateFromComponents(startOfYear))
        fields.dayOfYear = 1 + static_cast<int>(std::floor((date.timeIntervalSinceDate(*first) + 0.5) / 86400.0));
    return fields;
}

// The sign is written apart, so the division works on a positive number: -12600 seconds are 210
// minutes and give "-0330". Seconds short of a full minute are dropped.
std::string offsetText(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return std::string(seconds < 0 ? "-" : "+") + padded(minutes / 60, 2) + padded(minutes % 60, 2);
}

// Midnight and noon both leave 0 and show as "12"; 13 shows as "01".
std::string hour12(int hour)
{
    const int value = hour % 12;
    return padded(value == 0 ? 12 : value, 2);
}

// The text of one code; false for a code this description does not know.
bool appendCode(std::string& out, char code, const CalendarFields& f, Date date, const TimeZone& zone)
{
    const DateComponents& p = f.parts;
    // Weekday and month count from 1 in the components and from 0 in the name tables. %w prints
    // this shifted number, so Sunday is 0.
    const int weekday = p.weekday.value_or(1) - 1;
    const int month = p.month.value_or(1) - 1;
    switch (code) {
    case 'a': out += std::string(kWeekdays[weekday]).substr(0, 3); return true;
    case 'A': out += kWeekdays[weekday]; return true;
    case 'b': out += std::string(kMonths[month]).substr(0, 3); return true;
    case 'B': out += kMonths[month]; return true;
    case 'd': out += padded(p.day.value_or(1), 2); return true;
    // No padding here, unlike %d: the fifth is "5".
    case 'e': out += std::to_string(p.day.value_or(1)); return true;
    case 'm': out += padded(month + 1, 2); return true;
    case 'y': out += padded(p.year.value_or(0) % 100, 2); return true;
    case 'Y': out += std::to_string(p.year.value_or(0)); return true;
    case 'j': out += padded(f.dayOfYear, 3); return true;
    case 'H': out += padded(p.hour.value_or(0), 2); return true;
    case 'I': out += hour12(p.hour.value_or(0)); return true;
    case 'p': out += p.hour.value_or(0) < 12 ? "AM" : "PM"; return true;
    case 'M': out += padded(p.minute.value_or(0), 2); return true;
    case 'S': out += padded(p.second.value_or(0), 2); return true;
    // Milliseconds, not the full date that strftime writes for %F.
    case 'F': out += padded(f.milliseconds, 3); return true;
    case 'w': out += std::to_string(weekday); return true;
    case 'z': out += offsetText(f.offsetSeconds); return true;
    case 'Z': out += zone.abbreviation(date); return true;
    case '%': out += '%'; return true;
    default: return false;
    }
}

} // namespace

std::string descriptionWithCalendarFormat(Date date, std::string_view format, const TimeZone& zone)
{
    const std::optional<CalendarFields> fields = fieldsOf(date, zone);
    if (!fields)
        return {};
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // A '%' at the very end has no code after it and is copied as it is.
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        // An unknown code stays in the text with its '%', so "%Q" comes out as "%Q".
        if (!appendCode(out, format[i + 1], *fields, date, zone))
            out.append(format.substr(i, 2));
        ++i;
    }
    return out;
}

} // namespace base

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Date.h"
#include "base/Locale.h"
#include "base/TimeZone.h"

namespace base {

// The fields of a date in a calendar, with the platform's unit values so that
// sets of units combine with |.
enum class CalendarUnit : uint32_t {
    Era = 1u << 1,
    Year = 1u << 2,
    Month = 1u << 3,
    Day = 1u << 4,
    Hour = 1u << 5,
    Minute = 1u << 6,
    Second = 1u << 7,
    Weekday = 1u << 9,
    WeekOfYear = 1u << 13,
    YearForWeekOfYear = 1u << 14,
    Nanosecond = 1u << 15,
};

constexpr CalendarUnit operator|(CalendarUnit a, CalendarUnit b)
{
    return static_cast<CalendarUnit>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool includesUnit(CalendarUnit units, CalendarUnit unit)
{
    return (static_cast<uint32_t>(units) & static_cast<uint32_t>(unit)) != 0;
}

// Calendar fields: a date split up, or amounts to add. Fields not asked for or
// not given stay empty. Months and days count from 1; weekday 1 is Sunday.
struct DateComponents {
    std::optional<int> era {};
    std::optional<int> year {};
    std::optional<int> month {};
    std::optional<int> day {};
    std::optional<int> hour {};
    std::optional<int> minute {};
    std::optional<int> second {};
    std::optional<int> nanosecond {};
    std::optional<int> weekday {};
    std::optional<int> weekOfYear {};
    std::optional<int> yearForWeekOfYear {};

    bool operator==(const DateComponents&) const = default;
};

// The Gregorian calendar in a time zone and a locale (which decides the first
// day of the week). A cheap value; copies share their rules.
class Calendar {
public:
    // The user's calendar: the current locale and the default time zone as they
    // are now.
    static Calendar currentCalendar();
    Calendar(TimeZone zone, Locale locale);

    const TimeZone& timeZone() const { return m_zone; }
    void setTimeZone(TimeZone zone);
    const Locale& locale() const { return m_locale; }
    void setLocale(Locale locale);
    // 1 for Sunday ... 7 for Saturday; from the locale until set.
    int firstWeekday() const;
    void setFirstWeekday(int weekday);

    // The asked-for fields of `date` in the calendar's zone.
    DateComponents components(CalendarUnit units, Date date) const;
    int component(CalendarUnit unit, Date date) const;
    // The date the fields name. Missing fields take their smallest value (year 1,
    // January, day 1, 00:00:00); fields out of range carry over (month 13 is
    // January of the next year). A wall time skipped by a daylight-saving change
    // is read with the offset from before the change, so it lands after the gap.
    // The weekday and week fields are not read.
    std::optional<Date> dateFromComponents(const DateComponents& components) const;
    // Adds the given fields from the largest to the smallest; a month or year
    // step keeps the day where the new month allows (31 January + 1 month is the
    // last day of February). nullopt when the result is out of the calendar's range.
    std::optional<Date> dateByAddingComponents(const DateComponents& components, Date date) const;
    std::optional<Date> dateByAddingUnit(CalendarUnit unit, int value, Date date) const;
    // The same day at hour:minute:second.
    std::optional<Date> dateBySettingHour(int hour, int minute, int second, Date date) const;

    // The first moment of the day of `date`: midnight, or the first time after
    // midnight when a daylight-saving change skips midnight.
    Date startOfDayForDate(Date date) const;
    bool isDateInSameDayAsDate(Date a, Date b) const;
    bool isDateInToday(Date date) const;
    bool isDateInTomorrow(Date date) const;
    bool isDateInYesterday(Date date) const;

private:
    struct Rules;
    void rebuild();
    bool isDateInDayOffsetFromToday(Date date, int dayOffset) const;

    TimeZone m_zone;
    Locale m_locale;
    std::optional<int> m_firstWeekday;
    std::shared_ptr<const Rules> m_rules;
};

} // namespace base

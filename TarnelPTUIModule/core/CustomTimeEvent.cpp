/*
 * Tests a time of day against a window by turning hours and minutes into minutes since midnight.
 * currentTimeInScheduleTime only reads the clock and passes its parts on to isDateComponent, which
 * decides.
 */
#include "core/CustomTimeEvent.h"

#include "base/Date.h"

namespace {

int64_t minuteOfDay(int64_t hour, int64_t minute) { return hour * 60 + minute; }

} // namespace

bool CustomTimeEvent::currentTimeInScheduleTime(int64_t startHour, int64_t startMin, int64_t endHour, int32_t endMin)
{
    using base::CalendarUnit;
    const auto units = CalendarUnit::Year | CalendarUnit::Month | CalendarUnit::Day | CalendarUnit::Hour
        | CalendarUnit::Minute;
    const auto now = base::Calendar::currentCalendar().components(units, base::Date::now());
    return isDateComponent(now, static_cast<int32_t>(startHour), static_cast<int32_t>(startMin),
                           static_cast<int32_t>(endHour), endMin);
}

bool CustomTimeEvent::isDateComponent(const base::DateComponents& components, int32_t startHour, int32_t startMin,
                                      int32_t endHour, int32_t endMin)
{
    if (!components.hour || !components.minute)
        return false;
    // 10:30 to 10:15 gives start 630 and end 615, so 10:20 (620) is outside, while 10:30 and 10:14
    // are inside.
    const int64_t now = minuteOfDay(*components.hour, *components.minute);
    const int64_t start = minuteOfDay(startHour, startMin);
    const int64_t end = minuteOfDay(endHour, endMin);
    // Whole minutes are compared, not hours: a window that ends before it
    // starts (10:30 to 10:15 as much as 22:00 to 07:00) runs over midnight.
    if (end < start)
        return now >= start || now < end;
    // With start equal to end no minute passes both tests, which is what makes that window empty.
    return start <= now && now < end;
}

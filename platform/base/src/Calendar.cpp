/*
 * Calendar arithmetic over ICU's Gregorian calendar: it splits a moment into fields, builds a
 * moment from fields, adds amounts of units and compares days. The zone, the locale and a chosen
 * first weekday are the settings; a change to one of them goes through rebuild(), which makes a
 * new prototype. The date operations work on a clone of that prototype, so const methods leave it
 * untouched. Day comparisons and the today, tomorrow and yesterday questions are built on
 * components() and dateByAddingComponents().
 */
#include "base/Calendar.h"

#include <cmath>

#include <unicode/calendar.h>
#include <unicode/gregocal.h>

#include "IcuSupport.h"

namespace base {

// A configured ICU calendar that every operation clones, so that copies of a
// Calendar share it and no operation changes it.
struct Calendar::Rules {
    std::unique_ptr<icu::Calendar> prototype;
};

namespace {

struct FieldOf {
    CalendarUnit unit;
    UCalendarDateFields field;
    // ICU counts months from 0.
    int offset;
};

// From the largest unit to the smallest: the order in which amounts are added.
constexpr FieldOf kFields[] = {
    { CalendarUnit::Era, UCAL_ERA, 0 },
    { CalendarUnit::Year, UCAL_YEAR, 0 },
    { CalendarUnit::YearForWeekOfYear, UCAL_YEAR_WOY, 0 },
    { CalendarUnit::Month, UCAL_MONTH, 1 },
    { CalendarUnit::WeekOfYear, UCAL_WEEK_OF_YEAR, 0 },
    { CalendarUnit::Day, UCAL_DAY_OF_MONTH, 0 },
    { CalendarUnit::Weekday, UCAL_DAY_OF_WEEK, 0 },
    { CalendarUnit::Hour, UCAL_HOUR_OF_DAY, 0 },
    { CalendarUnit::Minute, UCAL_MINUTE, 0 },
    { CalendarUnit::Second, UCAL_SECOND, 0 },
};

using ComponentMember = std::optional<int> DateComponents::*;

// Lets one loop over kFields read or write the matching member of DateComponents. A value that is
// no single listed unit, such as two units combined, gives nullptr, which callers passing a unit
// from outside must check.
ComponentMember memberOf(CalendarUnit unit)
{
    switch (unit) {
    case CalendarUnit::Era: return &DateComponents::era;
    case CalendarUnit::Year: return &DateComponents::year;
    case CalendarUnit::Month: return &DateComponents::month;
    case CalendarUnit::Day: return &DateComponents::day;
    case CalendarUnit::Hour: return &DateComponents::hour;
    case CalendarUnit::Minute: return &DateComponents::minute;
    case CalendarUnit::Second: return &DateComponents::second;
    case CalendarUnit::Weekday: return &DateComponents::weekday;
    case CalendarUnit::WeekOfYear: return &DateComponents::weekOfYear;
    case CalendarUnit::YearForWeekOfYear: return &DateComponents::yearForWeekOfYear;
    case CalendarUnit::Nanosecond: return &DateComponents::nanosecond;
    }
    return nullptr;
}

// ICU works out the time from the fields only here, so fields that make no date show up as a
// failure at this point and not when they are set.
std::optional<Date> timeOf(const icu::Calendar& calendar)
{
    UErrorCode status = U_ZERO_ERROR;
    UDate time = calendar.getTime(status);
    if (icu_support::failed(status, "calendar date"))
        return std::nullopt;
    return icu_support::dateFromUDate(time);
}

} // namespace

Calendar Calendar::currentCalendar() { return Calendar(TimeZone::defaultTimeZone(), Locale::currentLocale()); }

Calendar::Calendar(TimeZone zone, Locale locale)
    : m_zone(std::move(zone))
    , m_locale(std::move(locale))
{
    rebuild();
}

// Puts a new Rules in place instead of changing the old one, because copies of this Calendar may
// still share it and must keep their own settings.
void Calendar::rebuild()
{
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(TimeZoneAccess::icuZone(m_zone),
                                                             icu_support::icuLocale(m_locale), status);
    if (icu_support::failed(status, "calendar"))
        calendar = std::make_unique<icu::GregorianCalendar>(TimeZoneAccess::icuZone(m_zone), status);
    // The locale brings its own first weekday; a chosen one is applied again after each rebuild,
    // so it survives a later change of zone or locale.
    if (m_firstWeekday)
        calendar->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(*m_firstWeekday));
    auto rules = std::make_shared<Rules>();
    rules->prototype = std::move(calendar);
    m_rules = std::move(rules);
}

void Calendar::setTimeZone(TimeZone zone)
{
    m_zone = std::move(zone);
    rebuild();
}

void Calendar::setLocale(Locale locale)
{
    m_locale = std::move(locale);
    rebuild();
}

int Calendar::firstWeekday() const { return m_rules->prototype->getFirstDayOfWeek(); }

// Takes 1 for Sunday to 7 for Saturday, as ICU counts; other numbers leave the calendar as it was.
void Calendar::setFirstWeekday(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return;
    m_firstWeekday = weekday;
    rebuild();
}

DateComponents Calendar::components(CalendarUnit units, Date date) const
{
    std::unique_ptr<icu::Calendar> calendar(m_rules->prototype->clone());
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(icu_support::udate(date), status);
    DateComponents result;
    // ICU calls do nothing once status holds a failure, so the single check after the loop covers
    // all of them. The offset turns ICU's 0 for January into 1.
    for (const auto& entry : kFields)
        if (includesUnit(units, entry.unit))
            result.*memberOf(entry.unit) = calendar->get(entry.field, status) + entry.offset;
    // Taken from the date itself, as ICU's fields stop at milliseconds. Rounding down keeps the
    // fraction positive before 1970: -0.25 s lies 0.75 s after -1, which gives 750000000.
    if (includesUnit(units, CalendarUnit::Nanosecond)) {
        double seconds = date.timeIntervalSince1970();
        result.nanosecond = static_cast<int>((seconds - std::floor(seconds)) * 1e9);
    }
    if (icu_support::failed(status, "calendar fields"))
        return {};
    return result;
}

// 0 stands for a unit without a member as well as for fields that could not be read.
int Calendar::component(CalendarUnit unit, Date date) const
{
    auto member = memberOf(unit);
    return member ? (components(unit, date).*member).value_or(0) : 0;
}

// Missing fields count as the first of their kind: year 1, month 1, day 1, midnight. Weekday and
// week fields are not looked at.
std::optional<Date> Calendar::dateFromComponents(const DateComponents& components) const
{
    std::unique_ptr<icu::Calendar> calendar(m_rules->prototype->clone());
    // A clone carries the prototype's time; without clearing it, fields not set below, such as the
    // milliseconds, would leak into the result.
    calendar->clear();
    // Lenient means that fields out of range roll over: month 13 is January of the next year, day
    // 0 the last day of the month before.
    calendar->setLenient(true);
    if (components.era)
        calendar->set(UCAL_ERA, *components.era);
    calendar->set(UCAL_YEAR, components.year.value_or(1));
    calendar->set(UCAL_MONTH, components.month.value_or(1) - 1);
    calendar->set(UCAL_DAY_OF_MONTH, components.day.value_or(1));
    calendar->set(UCAL_HOUR_OF_DAY, components.hour.value_or(0));
    calendar->set(UCAL_MINUTE, components.minute.value_or(0));
    calendar->set(UCAL_SECOND, components.second.value_or(0));
    auto date = timeOf(*calendar);
    if (date && components.nanosecond)
        return date->dateByAddingTimeInterval(*components.nanosecond / 1e9);
    return date;
}

std::optional<Date> Calendar::dateByAddingComponents(const DateComponents& components, Date date) const
{
    std::unique_ptr<icu::Calendar> calendar(m_rules->prototype->clone());
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(icu_support::udate(date), status);
    // The order changes the result. 30 January plus one month and one day, in a common year, is
    // first cut to 28 February and then becomes 1 March; adding the day first would end on 28
    // February.
    for (const auto& entry : kFields)
        if (auto amount = components.*memberOf(entry.unit); amount && *amount != 0)
            calendar->add(entry.field, *amount, status);
    if (icu_support::failed(status, "calendar arithmetic"))
        return std::nullopt;
    auto result = timeOf(*calendar);
    if (result && components.nanosecond)
        return result->dateByAddingTimeInterval(*components.nanosecond / 1e9);
    return result;
}

std::optional<Date> Calendar::dateByAddingUnit(CalendarUnit unit, int value, Date date) const
{
    DateComponents amount;
    if (auto member = memberOf(unit))
        amount.*member = value;
    return dateByAddingComponents(amount, date);
}

std::optional<Date> Calendar::dateBySettingHour(int hour, int minute, int second, Date date) const
{
    // Checked here because dateFromComponents() is lenient and would turn hour 24 into the next
    // day.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    // Only the day is carried over, so the fraction of a second in the given date is dropped.
    DateComponents day = components(CalendarUnit::Era | CalendarUnit::Year | CalendarUnit::Month | CalendarUnit::Day, date);
    day.hour = hour;
    day.minute = minute;
    day.second = second;
    return dateFromComponents(day);
}

Date Calendar::startOfDayForDate(Date date) const
{
    std::unique_ptr<icu::Calendar> calendar(m_rules->prototype->clone());
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(icu_support::udate(date), status);
    // Where a daylight-saving change skips midnight, the day starts when the
    // clocks resume.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    for (auto field : { UCAL_HOUR_OF_DAY, UCAL_MINUTE, UCAL_SECOND, UCAL_MILLISECOND })
        calendar->set(field, 0);
    if (icu_support::failed(status, "start of day"))
        return date;
    return timeOf(*calendar).value_or(date);
}

bool Calendar::isDateInSameDayAsDate(Date a, Date b) const
{
    // The era belongs to the day, since year numbers repeat on both sides of year 1.
    constexpr auto kDay = CalendarUnit::Era | CalendarUnit::Year | CalendarUnit::Month | CalendarUnit::Day;
    return components(kDay, a) == components(kDay, b);
}

bool Calendar::isDateInDayOffsetFromToday(Date date, int dayOffset) const
{
    // Moves by calendar days and not by 86400 seconds, so the answer holds across days of 23 or 25
    // hours.
    auto day = dateByAddingUnit(CalendarUnit::Day, dayOffset, Date::now());
    return day && isDateInSameDayAsDate(date, *day);
}

bool Calendar::isDateInToday(Date date) const { return isDateInDayOffsetFromToday(date, 0); }

bool Calendar::isDateInTomorrow(Date date) const { return isDateInDayOffsetFromToday(date, 1); }

bool Calendar::isDateInYesterday(Date date) const { return isDateInDayOffsetFromToday(date, -1); }

} // namespace base

/*
 * Tests dates, calendars and their conversions against fixed instants and a clock the test moves
 * by hand. Expected values come from two helpers: utc() builds an instant from UTC fields, while
 * at() reads the fields as wall time in a named zone. Comparing the two shows where wall time and
 * elapsed time part, as on the days daylight saving begins or ends. The last test changes the
 * current locale and default zone and reads them back through the current calendar.
 */
#include "LocaleTestSupport.h"

namespace base::test {
namespace {

class CalendarTest : public LocaleTest {
protected:
    // The locale is fixed, so results vary with the zone alone.
    static Calendar calendarIn(std::string_view zoneName) { return Calendar(zone(zoneName), Locale("en_US")); }
    // Holds exactly the units filled in by the expected components below, since a unit that is not
    // asked for stays unset and would spoil the comparison.
    static constexpr auto kAll = CalendarUnit::Year | CalendarUnit::Month | CalendarUnit::Day | CalendarUnit::Hour
        | CalendarUnit::Minute | CalendarUnit::Second | CalendarUnit::Weekday;
};

TEST_F(CalendarTest, NowIsTheManualClock)
{
    setNow(utc(2026, 3, 8, 12));
    EXPECT_EQ(Date::now(), utc(2026, 3, 8, 12));
    // The clock now stands at 12:01:30.5. Hence 13:00 is 3600 - 90.5 = 3509.5 seconds away, and
    // 30.5 seconds ago was 12:01:00.
    advance(90.5);
    EXPECT_EQ(Date::now(), utc(2026, 3, 8, 12, 1, 30).dateByAddingTimeInterval(0.5));
    EXPECT_DOUBLE_EQ(utc(2026, 3, 8, 13).timeIntervalSinceNow(), 3600 - 90.5);
    EXPECT_EQ(Date::dateWithTimeIntervalSinceNow(-30.5), utc(2026, 3, 8, 12, 1));
}

TEST_F(CalendarTest, DateArithmeticAndTheReferenceDate)
{
    EXPECT_EQ(Date::dateWithTimeIntervalSinceReferenceDate(0), utc(2001, 1, 1));
    EXPECT_DOUBLE_EQ(utc(2026, 1, 2).timeIntervalSinceDate(utc(2026, 1, 1)), 86400);
    EXPECT_LT(utc(2026, 1, 1), utc(2026, 1, 2));
}

TEST_F(CalendarTest, ComponentsAreTheWallClockOfTheCalendarZone)
{
    // Chosen so that the zones disagree about the day: 03:30 GMT on Sunday is 22:30 on Saturday in
    // New York (UTC-5) and 09:15 on Sunday in Kathmandu (UTC+5:45). Weekdays count from Sunday as
    // 1.
    Date instant = utc(2026, 3, 8, 3, 30, 15);
    struct Case {
        const char* zone;
        DateComponents expected;
    } cases[] = {
        { "GMT", { .year = 2026, .month = 3, .day = 8, .hour = 3, .minute = 30, .second = 15, .weekday = 1 } },
        { "America/New_York", { .year = 2026, .month = 3, .day = 7, .hour = 22, .minute = 30, .second = 15, .weekday = 7 } },
        { "Asia/Kathmandu", { .year = 2026, .month = 3, .day = 8, .hour = 9, .minute = 15, .second = 15, .weekday = 1 } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calendarIn(c.zone).components(kAll, instant), c.expected) << c.zone;
        // The way back must give the same instant, with the weekday among the fields passed in.
        EXPECT_EQ(calendarIn(c.zone).dateFromComponents(c.expected), instant) << c.zone;
    }
    EXPECT_EQ(calendarIn("GMT").component(CalendarUnit::Hour, instant), 3);
    EXPECT_EQ(calendarIn("GMT").components(CalendarUnit::Month, instant), DateComponents { .month = 3 });
}

TEST_F(CalendarTest, SameDayFollowsTheZoneAcrossDaylightSavingAndMidnight)
{
    auto newYork = calendarIn("America/New_York");
    // The day daylight saving begins has 23 hours, the day it ends 25.
    EXPECT_TRUE(newYork.isDateInSameDayAsDate(at("America/New_York", 2026, 3, 8, 0, 30), at("America/New_York", 2026, 3, 8, 23, 30)));
    EXPECT_TRUE(newYork.isDateInSameDayAsDate(at("America/New_York", 2026, 11, 1, 0, 1), at("America/New_York", 2026, 11, 1, 23, 59)));
    EXPECT_FALSE(newYork.isDateInSameDayAsDate(at("America/New_York", 2026, 3, 7, 23, 59), at("America/New_York", 2026, 3, 8, 0, 1)));

    // One minute before and after midnight in Tokyo fall on one UTC day but on
    // two days of the Tokyo calendar.
    Date before = at("Asia/Tokyo", 2026, 3, 8, 23, 59), after = at("Asia/Tokyo", 2026, 3, 9, 0, 1);
    // The two instants are 14:59 and 15:01 UTC on 8 March.
    EXPECT_FALSE(calendarIn("Asia/Tokyo").isDateInSameDayAsDate(before, after));
    EXPECT_TRUE(calendarIn("GMT").isDateInSameDayAsDate(before, after));
}

TEST_F(CalendarTest, StartOfDay)
{
    // Midnight still has the winter offset of five hours although 18:00 that day has four, so
    // subtracting 18 hours would miss it. The Tokyo case starts from 03:00 on 9 March local time,
    // whose midnight is 15:00 UTC the day before.
    EXPECT_EQ(calendarIn("America/New_York").startOfDayForDate(at("America/New_York", 2026, 3, 8, 18)), utc(2026, 3, 8, 5));
    EXPECT_EQ(calendarIn("Asia/Tokyo").startOfDayForDate(utc(2026, 3, 8, 18)), utc(2026, 3, 8, 15));
    // São Paulo's clocks went from 00:00 straight to 01:00 on 4 November 2018.
    EXPECT_EQ(calendarIn("America/Sao_Paulo").startOfDayForDate(utc(2018, 11, 4, 15)), utc(2018, 11, 4, 3));
}

TEST_F(CalendarTest, AddingKeepsTheWallClockAndClampsTheDay)
{
    auto newYork = calendarIn("America/New_York");
    Date saturday = at("America/New_York", 2026, 3, 7, 9, 30);
    // Adding a day keeps 9:30 on the wall clock, so just 23 hours pass over the night the clocks
    // go forward.
    Date sunday = *newYork.dateByAddingUnit(CalendarUnit::Day, 1, saturday);
    EXPECT_EQ(sunday, at("America/New_York", 2026, 3, 8, 9, 30));
    EXPECT_DOUBLE_EQ(sunday.timeIntervalSinceDate(saturday), 23 * 3600);

    // 31 January plus a month has no 31st to land on and takes the last day, 28 February.
    EXPECT_EQ(newYork.dateByAddingUnit(CalendarUnit::Month, 1, at("America/New_York", 2026, 1, 31, 8)),
              at("America/New_York", 2026, 2, 28, 8));
    // January 2026 plus a year is January 2027; two months back is November 2026.
    EXPECT_EQ(newYork.dateByAddingComponents({ .year = 1, .month = -2, .hour = 3 }, at("America/New_York", 2026, 1, 15)),
              at("America/New_York", 2026, 11, 15, 3));
    // The next full hour from 23:30 is midnight of the next day.
    EXPECT_EQ(newYork.dateByAddingComponents({ .hour = 1, .minute = -30 }, at("America/New_York", 2026, 5, 1, 23, 30)),
              at("America/New_York", 2026, 5, 2));
}

TEST_F(CalendarTest, DateFromComponentsCarriesOverAndSkipsTheGap)
{
    auto newYork = calendarIn("America/New_York");
    // Month 13 carries over into January of the next year.
    EXPECT_EQ(newYork.dateFromComponents({ .year = 2026, .month = 13, .day = 1 }), at("America/New_York", 2027, 1, 1));
    // 2:30 does not exist on the morning daylight saving begins.
    EXPECT_EQ(newYork.dateFromComponents({ .year = 2026, .month = 3, .day = 8, .hour = 2, .minute = 30 }),
              at("America/New_York", 2026, 3, 8, 3, 30));
    EXPECT_EQ(newYork.dateBySettingHour(0, 0, 0, at("America/New_York", 2026, 3, 8, 18)), utc(2026, 3, 8, 5));
    // Hour 24 is refused here, not carried over into the next day as dateFromComponents does with
    // month 13.
    EXPECT_FALSE(newYork.dateBySettingHour(24, 0, 0, at("America/New_York", 2026, 3, 8, 18)));
}

TEST_F(CalendarTest, TodayTomorrowAndYesterdayFollowTheClock)
{
    setNow(at("America/New_York", 2026, 3, 8, 23, 30));
    auto newYork = calendarIn("America/New_York");
    EXPECT_TRUE(newYork.isDateInToday(at("America/New_York", 2026, 3, 8, 0, 1)));
    EXPECT_TRUE(newYork.isDateInTomorrow(at("America/New_York", 2026, 3, 9, 0, 1)));
    EXPECT_TRUE(newYork.isDateInYesterday(at("America/New_York", 2026, 3, 7, 12)));
    // An hour after 23:30 it is 00:30 on 9 March, so the same instant turns from today into
    // yesterday.
    advance(3600);
    EXPECT_FALSE(newYork.isDateInToday(at("America/New_York", 2026, 3, 8, 0, 1)));
    EXPECT_TRUE(newYork.isDateInYesterday(at("America/New_York", 2026, 3, 8, 0, 1)));
}

TEST_F(CalendarTest, TheCurrentCalendarTakesTheLocaleAndDefaultZone)
{
    EXPECT_EQ(Calendar::currentCalendar().timeZone().name(), "America/New_York");
    EXPECT_EQ(Calendar::currentCalendar().firstWeekday(), 1);
    Locale::setCurrentLocale(Locale("de_DE"));
    TimeZone::setDefaultTimeZone(zone("Europe/Berlin"));
    // German weeks start on Monday, day 2, where the earlier locale had Sunday, day 1.
    EXPECT_EQ(Calendar::currentCalendar().firstWeekday(), 2);
    EXPECT_EQ(Calendar::currentCalendar().timeZone().name(), "Europe/Berlin");

    Calendar calendar = Calendar::currentCalendar();
    calendar.setFirstWeekday(7);
    EXPECT_EQ(calendar.firstWeekday(), 7);
    // 9 lies outside the weekdays 1 to 7, so the call leaves the 7 set before.
    calendar.setFirstWeekday(9);
    EXPECT_EQ(calendar.firstWeekday(), 7);
}

} // namespace
} // namespace base::test

/*
 * Checks time zone offsets, daylight saving, names and transitions at fixed UTC dates, so the
 * results do not depend on the day of the run. Looking up a zone by name or by offset gives an
 * empty result when there is none. The system zone and the default zone are shared state: the
 * local zone follows the system until a default is set, and does so again once that is reset.
 */
#include "LocaleTestSupport.h"

#include <algorithm>

#include "base/test/NotificationRecorder.h"

namespace base::test {
namespace {

using TimeZoneTest = LocaleTest;

TEST_F(TimeZoneTest, OffsetsAndDaylightSavingAtADate)
{
    // The seconds are the whole distance from GMT with daylight saving included: 20700 is 5 hours
    // 45 minutes, and -12600 is 3 hours 30 minutes behind. Sydney has summer in January, so its 11
    // hours already contain the extra one.
    struct Case {
        const char* zone;
        Date date;
        int seconds;
        bool daylight;
        const char* abbreviation;
    } cases[] = {
        { "America/New_York", utc(2026, 1, 15), -5 * 3600, false, "EST" },
        { "America/New_York", utc(2026, 7, 15), -4 * 3600, true, "EDT" },
        { "Europe/Berlin", utc(2026, 1, 15), 3600, false, "GMT+1" },
        { "Europe/Berlin", utc(2026, 7, 15), 7200, true, "GMT+2" },
        { "Asia/Kolkata", utc(2026, 7, 15), 19800, false, "GMT+5:30" },
        { "Asia/Kathmandu", utc(2026, 7, 15), 20700, false, "GMT+5:45" },
        { "America/St_Johns", utc(2026, 1, 15), -12600, false, "GMT-3:30" },
        { "Australia/Sydney", utc(2026, 1, 15), 11 * 3600, true, "GMT+11" },
        { "UTC", utc(2026, 7, 15), 0, false, "UTC" },
    };
    for (const auto& c : cases) {
        TimeZone tz = zone(c.zone);
        EXPECT_EQ(tz.secondsFromGMT(c.date), c.seconds) << c.zone;
        EXPECT_EQ(tz.isDaylightSavingTime(c.date), c.daylight) << c.zone;
        // This is the daylight part alone: New York in July is at -4 hours, made up of -5 hours
        // and these 3600 seconds.
        EXPECT_EQ(tz.daylightSavingTimeOffset(c.date), c.daylight ? 3600 : 0) << c.zone;
        EXPECT_EQ(tz.abbreviation(c.date), c.abbreviation) << c.zone;
    }
}

TEST_F(TimeZoneTest, NextTransition)
{
    // Clocks change at 2:00 Eastern Standard Time on March 8, which is 7:00 UTC.
    EXPECT_EQ(zone("America/New_York").nextDaylightSavingTimeTransitionAfterDate(utc(2026, 1, 1)), utc(2026, 3, 8, 7));
    EXPECT_FALSE(zone("UTC").nextDaylightSavingTimeTransitionAfterDate(utc(2026, 1, 1)));
}

TEST_F(TimeZoneTest, UnknownNamesGiveNoZone)
{
    for (const char* name : { "", "Mars/Olympus", "America/New York", "Etc/Unknown", "\xff" })
        EXPECT_FALSE(TimeZone::timeZoneWithName(name)) << name;
    EXPECT_EQ(zone("Asia/Calcutta").secondsFromGMT(utc(2026, 1, 1)), 19800);
    // An alias of Asia/Kolkata is accepted and keeps the name it was asked for by.
    EXPECT_EQ(zone("Asia/Calcutta").name(), "Asia/Calcutta");
}

TEST_F(TimeZoneTest, FixedOffsets)
{
    auto india = TimeZone::timeZoneForSecondsFromGMT(19800);
    ASSERT_TRUE(india);
    EXPECT_EQ(india->name(), "GMT+0530");
    EXPECT_EQ(india->secondsFromGMT(utc(2026, 7, 1)), 19800);
    // The sign applies to the whole offset: 12600 seconds are 3 hours 30 minutes, where rounding
    // the hours down would give -0430.
    EXPECT_EQ(TimeZone::timeZoneForSecondsFromGMT(-12600)->name(), "GMT-0330");
    // One second beyond 18 hours is refused.
    EXPECT_FALSE(TimeZone::timeZoneForSecondsFromGMT(18 * 3600 + 1));
    EXPECT_EQ(TimeZone::gmt().secondsFromGMT(utc(2026, 7, 1)), 0);
}

TEST_F(TimeZoneTest, KnownNamesAreSortedPlaces)
{
    auto names = TimeZone::knownTimeZoneNames();
    // Checked first because the binary search below works only on a sorted list.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const char* name : { "America/New_York", "Europe/Berlin", "Asia/Tokyo" })
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), std::string(name))) << name;
    for (const auto& name : names)
        EXPECT_TRUE(TimeZone::timeZoneWithName(name)) << name;
}

TEST_F(TimeZoneTest, LocalizedNames)
{
    TimeZone newYork = zone("America/New_York");
    Locale english("en_US");
    using Style = TimeZone::NameStyle;
    EXPECT_EQ(newYork.localizedName(Style::Standard, english), "Eastern Standard Time");
    EXPECT_EQ(newYork.localizedName(Style::ShortStandard, english), "EST");
    EXPECT_EQ(newYork.localizedName(Style::DaylightSaving, english), "Eastern Daylight Time");
    EXPECT_EQ(newYork.localizedName(Style::ShortDaylightSaving, english), "EDT");
    // Generic names hold for the whole year, so they mention neither standard nor daylight time.
    EXPECT_EQ(newYork.localizedName(Style::Generic, english), "Eastern Time");
    EXPECT_EQ(newYork.localizedName(Style::ShortGeneric, english), "ET");
    EXPECT_EQ(zone("Europe/Berlin").localizedName(Style::Standard, Locale("de_DE")), "Mitteleuropäische Normalzeit");
}

TEST_F(TimeZoneTest, DefaultFollowsTheSystemUntilSet)
{
    // Created before the first change, since it has to be listening when that is announced.
    test::NotificationRecorder changes({ kSystemTimeZoneDidChangeNotification });
    useSystemZone("Asia/Tokyo");
    EXPECT_EQ(changes.count(), 1u);
    EXPECT_EQ(TimeZone::systemTimeZone().name(), "Asia/Tokyo");
    EXPECT_EQ(TimeZone::localTimeZone().name(), "Asia/Tokyo");

    TimeZone::setDefaultTimeZone(zone("Europe/Berlin"));
    TimeZone::setSystemTimeZone(zone("America/Chicago"));
    // Two calls raised the count by one: setting the default is not announced as a change of the
    // system zone.
    EXPECT_EQ(changes.count(), 2u);
    EXPECT_EQ(TimeZone::defaultTimeZone().name(), "Europe/Berlin");
    TimeZone::resetDefaultTimeZone();
    // After the reset the local zone is the present system zone, Chicago, not the Tokyo that
    // applied before the default was set.
    EXPECT_EQ(TimeZone::localTimeZone().name(), "America/Chicago");
}

} // namespace
} // namespace base::test

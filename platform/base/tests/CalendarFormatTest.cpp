// Calendar-format descriptions: English names whatever the locale, the zone's
// wall time, and codes it does not know left as written.
#include "base/CalendarFormat.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "base/Locale.h"
#include "base/TimeZone.h"

namespace base {
namespace {

// 2026-06-10 14:05:09.250 UTC, a Wednesday.
constexpr double k20260610At140509Utc = 1'781'100'309.25;

// The name must be one the time zone data knows, as the result is unwrapped at once.
TimeZone zoneNamed(const char* name) { return TimeZone::timeZoneWithName(name).value(); }

TEST(CalendarFormatTest, CodesInTheZonesWallTime)
{
    struct Case {
        const char* zone;
        const char* format;
        const char* expected;
    };
    const Date date(k20260610At140509Utc);
    for (const Case& c : {
             // The instant is 14:05 UTC, so New York on daylight time (UTC-4) shows 10:05 and
             // Tokyo (UTC+9) shows 23:05 on the same day. Day 161 is 31+28+31+30+31 days up to the
             // end of May plus 10. The last row covers an escaped percent sign, an unknown code
             // and a lone percent sign at the end.
             Case { "UTC", "%a, %b %d, %Y", "Wed, Jun 10, 2026" },
             Case { "UTC", "%I:%M %p", "02:05 PM" },
             Case { "America/New_York", "%I:%M %p", "10:05 AM" },
             Case { "Asia/Tokyo", "%A %B %e %H:%M:%S.%F", "Wednesday June 10 23:05:09.250" },
             Case { "Asia/Tokyo", "%y-%m-%d %j %w %z", "26-06-10 161 3 +0900" },
             Case { "America/New_York", "%z", "-0400" },
             Case { "UTC", "100%% %q %", "100% %q %" },
         }) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.format);
        EXPECT_EQ(descriptionWithCalendarFormat(date, c.format, zoneNamed(c.zone)), c.expected);
    }
}

TEST(CalendarFormatTest, MidnightAndNoonOnTheTwelveHourClock)
{
    // 1'781'049'600 is the shared instant less its 14:05:09.25, that is, midnight; 43'200 seconds
    // later it is noon. Hours 0 and 12 both have to read as 12, told apart by AM and PM.
    const TimeZone utc = zoneNamed("UTC");
    EXPECT_EQ(descriptionWithCalendarFormat(Date(1'781'049'600), "%I:%M %p", utc), "12:00 AM");
    EXPECT_EQ(descriptionWithCalendarFormat(Date(1'781'049'600 + 43'200), "%I:%M %p", utc), "12:00 PM");
}

TEST(CalendarFormatTest, NamesStayEnglishInAnotherLocale)
{
    const Locale previous = Locale::currentLocale();
    Locale::setCurrentLocale(Locale("de_DE"));
    // The text is produced under the German locale, which is put back before the check so that it
    // does not leak into other tests.
    const std::string text = descriptionWithCalendarFormat(Date(k20260610At140509Utc), "%a %b", zoneNamed("UTC"));
    Locale::setCurrentLocale(previous);
    EXPECT_EQ(text, "Wed Jun");
}

TEST(CalendarFormatTest, DefaultDescription)
{
    // The quarter second is dropped, and the offset is that of the zone passed in: 14:05:09 UTC
    // plus nine hours.
    EXPECT_EQ(defaultDateDescription(Date(k20260610At140509Utc), zoneNamed("Asia/Tokyo")), "2026-06-10 23:05:09 +0900");
}

// A meeting time from the business layer may be anything a 64-bit number
// holds: one the calendar cannot place reads as no date, never a crash.
TEST(CalendarFormatTest, TimesOutOfTheCalendarsRangeHaveNoDescription)
{
    // The 64-bit limits become about 9.2e18 seconds either way as doubles. By contrast, the 3e12
    // seconds tested last are roughly 95,066 years after 1970, hence the year 97036.
    const double outOfRange[] = { static_cast<double>(std::numeric_limits<int64_t>::max()),
                                  static_cast<double>(std::numeric_limits<int64_t>::min()),
                                  1e300,
                                  -1e300,
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN() };
    for (double seconds : outOfRange) {
        EXPECT_EQ(descriptionWithCalendarFormat(Date(seconds), "%a, %b %d, %Y %j %F", zoneNamed("Asia/Tokyo")), "")
            << seconds;
        EXPECT_EQ(defaultDateDescription(Date(seconds), zoneNamed("UTC")), "") << seconds;
    }
    // Far, but still on the calendar.
    EXPECT_EQ(descriptionWithCalendarFormat(Date(3e12), "%Y", zoneNamed("UTC")), "97036");
}

} // namespace
} // namespace base

#pragma once

#include <memory>
#include <string_view>

#include "base/Calendar.h"
#include "base/Clock.h"
#include "base/Date.h"
#include "base/Locale.h"
#include "base/RunLoop.h"
#include "base/TimeZone.h"
#include "base/test/PlatformTest.h"

namespace base::test {

// A platform test that fixes what the machine would otherwise decide: the
// current locale (en_US) and the system zone (America/New_York), and, through
// setNow, the current date.
class LocaleTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        Locale::setCurrentLocale(Locale("en_US"));
        useSystemZone("America/New_York");
    }

    static TimeZone zone(std::string_view name)
    {
        auto found = TimeZone::timeZoneWithName(name);
        EXPECT_TRUE(found) << name;
        return found ? *found : TimeZone::gmt();
    }

    static void useSystemZone(std::string_view name)
    {
        TimeZone::setSystemTimeZone(zone(name));
        TimeZone::resetDefaultTimeZone();
    }

    // The instant at which the wall clock of `zoneName` shows the given time.
    static Date at(std::string_view zoneName, int year, int month, int day, int hour = 0, int minute = 0,
                   int second = 0)
    {
        Calendar calendar(zone(zoneName), Locale("en_US"));
        DateComponents fields;
        fields.year = year;
        fields.month = month;
        fields.day = day;
        fields.hour = hour;
        fields.minute = minute;
        fields.second = second;
        return calendar.dateFromComponents(fields).value_or(Date());
    }

    static Date utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        return at("GMT", year, month, day, hour, minute, second);
    }

    // A manual clock that starts at `date`: from now on Date::now() is `date`
    // plus whatever the test advances. The main run loop is made afresh on it,
    // so advance() drives it, while the fixture's clock() is the old one.
    static void setNow(Date date)
    {
        RunLoop::resetMainForTesting(std::make_shared<ManualClock>(date.timeIntervalSince1970()));
    }
};

} // namespace base::test

/*
 * Checks that DateFormatter writes and reads dates by pattern, by locale style and by the process
 * defaults. Tests with a fixed pattern get their formatter from one helper that sets pattern, zone
 * and locale; the others set styles or defaults themselves. Expected moments come from utc() or
 * from at(), which takes wall time in a named zone, and parsing yields an optional that is empty
 * on refusal. Two tests replay stored fuzz inputs, whose first two bytes only chose the settings
 * and are cut off before use.
 */
#include "LocaleTestSupport.h"

#include <ctime>
#include <thread>
#include <vector>

#include "base/DateFormatter.h"
#include "base/test/OutsideInput.h"

namespace base::test {
namespace {

class DateFormatterTest : public LocaleTest {
protected:
    // Each call gives a formatter of its own, so a test can go on to make it lenient or move it to
    // another zone without touching the others. Patterns for machine text pass en_US_POSIX instead
    // of the default en_US.
    static DateFormatter formatter(std::string pattern, std::string_view zoneName, std::string_view locale = "en_US")
    {
        DateFormatter result;
        result.setDateFormat(std::move(pattern));
        result.setTimeZone(zone(zoneName));
        result.setLocale(Locale(locale));
        return result;
    }
};

TEST_F(DateFormatterTest, MeetingTimeShowsTheZoneAbbreviationOfThatDay)
{
    // Daylight saving began in New York at 2:00 that morning.
    Date meeting = at("America/New_York", 2026, 3, 8, 9, 30);
    // New York is four hours behind UTC from that morning on, so 9:30 is 13:30; the winter offset
    // of five hours would give 14:30.
    EXPECT_EQ(meeting, utc(2026, 3, 8, 13, 30));
    EXPECT_EQ(formatter("h:mma z", "America/New_York").stringFromDate(meeting), "9:30AM EDT");
    // One day earlier the same formatter settings give EST, so the abbreviation follows the date
    // being written and not the moment of the call.
    EXPECT_EQ(formatter("h:mma z", "America/New_York").stringFromDate(at("America/New_York", 2026, 3, 7, 9, 30)),
              "9:30AM EST");

    // Berlin has no letter abbreviation in en_US, so an offset stands in for it. Europe changes
    // its clocks only at the end of March, so the standard name still applies and 13:30 UTC reads
    // 2:30PM.
    std::string berlinName = zone("Europe/Berlin").localizedName(TimeZone::NameStyle::ShortStandard, Locale("en_US"));
    EXPECT_EQ(berlinName, "GMT+1");
    EXPECT_EQ(formatter("h:mma z", "Europe/Berlin").stringFromDate(meeting), "2:30PM " + berlinName);
}

TEST_F(DateFormatterTest, FixedPatternsOfTheClients)
{
    // Month, day, hour, minute and second are all below ten, so a padded field (03) and an
    // unpadded one (3) give different text. March also lies well inside its week-based year, which
    // is why the "YYYY" pattern still gives 2026 here.
    Date date = at("America/New_York", 2026, 3, 8, 9, 5, 7);
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        { "yyyy-MM-dd", "2026-03-08" },
        { "hh:mm a", "09:05 AM" },
        { "h:mma", "9:05AM" },
        { "MM/dd/yyyy", "03/08/2026" },
        { "yyyy MM dd", "2026 03 08" },
        { "yyyy-M-d", "2026-3-8" },
        { "yyyy/M/d", "2026/3/8" },
        { "yyyy_MM_dd_HHmmss", "2026_03_08_090507" },
        { "yyyy-MM-dd HH:mm:ss Z", "2026-03-08 09:05:07 -0400" },
        { "MM/dd/YYYY hh:mm a", "03/08/2026 09:05 AM" },
        { "yyyyMMdd'T'HHmmss", "20260308T090507" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatter(c.pattern, "America/New_York", "en_US_POSIX").stringFromDate(date), c.expected) << c.pattern;
}

// A machine date wants the calendar year "yyyy" and the seconds "ss". The
// week-based year "YYYY" and the fraction "SS" differ from them near New Year
// and in every second; the formatter keeps to the pattern letters.
TEST_F(DateFormatterTest, WeekBasedYearAndFractionDifferFromCalendarYearAndSeconds)
{
    // This Monday shares its week with 1 January 2025, so its week-based year is already 2025
    // while the calendar year is 2024. The added 0.78 seconds make the fraction 78 differ from the
    // second 56.
    Date lastDaysOfYear = utc(2024, 12, 30, 12, 34, 56).dateByAddingTimeInterval(0.78);
    EXPECT_EQ(formatter("YYYY", "GMT", "en_US_POSIX").stringFromDate(lastDaysOfYear), "2025");
    EXPECT_EQ(formatter("yyyy", "GMT", "en_US_POSIX").stringFromDate(lastDaysOfYear), "2024");
    EXPECT_EQ(formatter("ss", "GMT", "en_US_POSIX").stringFromDate(lastDaysOfYear), "56");
    EXPECT_EQ(formatter("SS", "GMT", "en_US_POSIX").stringFromDate(lastDaysOfYear), "78");
    // Both mix-ups in one pattern: the text names a day one year too late and ends in 78, the
    // hundredths, where the second would be 56.
    EXPECT_EQ(formatter("YYYYMMdd'T'HHmmSS", "GMT", "en_US_POSIX").stringFromDate(lastDaysOfYear), "20251230T123478");
}

TEST_F(DateFormatterTest, ParsesTheFixedServerFormat)
{
    auto parser = formatter("yyyy-MM-dd HH:mm:ss Z", "Asia/Tokyo", "en_US_POSIX");
    // The offset in the text decides the moment, not the parser's zone: 08:00 +0000 is 08:00 UTC
    // although the parser is set to Tokyo.
    EXPECT_EQ(parser.dateFromString("2026-12-13 08:00:00 +0000"), utc(2026, 12, 13, 8));
    // Ten o'clock at seven hours behind UTC is 17:00 UTC.
    EXPECT_EQ(parser.dateFromString("2017-05-01 10:00:00 -0700"), utc(2017, 5, 1, 17));
    // When writing, the formatter's own zone counts: 08:00 UTC plus nine hours comes out as 17:00
    // +0900.
    EXPECT_EQ(parser.stringFromDate(*parser.dateFromString("2026-12-13 08:00:00 +0000")), "2026-12-13 17:00:00 +0900");
}

TEST_F(DateFormatterTest, RejectsTextThatIsNotExactlyADate)
{
    // Nothing sets leniency here, so this is the behaviour of a new formatter. The texts cover
    // fields out of range, a day February lacks, a wrong separator, trailing text, a missing time,
    // empty text and bytes that are not UTF-8.
    auto parser = formatter("yyyy-MM-dd HH:mm:ss Z", "GMT", "en_US_POSIX");
    for (const char* text : { "2026-13-01 08:00:00 +0000", "2026-02-30 08:00:00 +0000", "2026-12-13 25:00:00 +0000",
                              "2026-12-13T08:00:00 +0000", "2026-12-13 08:00:00 +0000 and more", "2026-12-13", "",
                              "\xff\xfe" })
        EXPECT_FALSE(parser.dateFromString(text)) << text;

    parser.setLenient(true);
    // A lenient parser carries the excess over: month 13 of 2026 becomes January 2027.
    EXPECT_EQ(parser.dateFromString("2026-13-01 08:00:00 +0000"), utc(2027, 1, 1, 8));
}

// ICU divides by zero on a fraction-of-second field of 35 digits or more, even
// when parsing strictly; text is bounded by what the pattern can mean first.
TEST_F(DateFormatterTest, TextBeyondWhatThePatternCanMeanIsNoDateInEitherMode)
{
    const std::string found = fileContents(fuzzCasesDir() / "dateformatter-icu-fpe.bin");
    // A file of two bytes or fewer would leave no text after the cut, and the test would pass
    // without trying the case.
    ASSERT_GT(found.size(), 2u);
    const std::string digits = found.substr(2); // bytes 0-1 chose strict, en_US_POSIX and "SS"

    for (bool lenient : { false, true }) {
        SCOPED_TRACE(lenient ? "lenient" : "strict");
        auto fraction = formatter("SS", "GMT", "en_US_POSIX");
        fraction.setLenient(lenient);
        EXPECT_FALSE(fraction.dateFromString(digits));
        EXPECT_FALSE(fraction.dateFromString(std::string(100, '9')));
        // The first two bytes are one digit in UTF-8, so with the 40 ASCII zeros the run is 41
        // digits long.
        EXPECT_FALSE(fraction.dateFromString("\xD9\xA0" + std::string(40, '0'))); // Arabic-Indic digits count too
        // The bound must not refuse ordinary text. Fields the pattern lacks are taken from the
        // start of 1970, so "78" is 0.78 seconds after it.
        EXPECT_EQ(fraction.dateFromString("78"), utc(1970, 1, 1).dateByAddingTimeInterval(0.78));

        auto server = formatter("yyyy-MM-dd HH:mm:ss Z", "GMT", "en_US_POSIX");
        server.setLenient(lenient);
        // The date in front is valid and only blanks follow, so even the lenient mode refuses this
        // for its length.
        EXPECT_FALSE(server.dateFromString("2026-12-13 08:00:00 +0000" + std::string(5000, ' ')));
        EXPECT_EQ(server.dateFromString("2026-12-13 08:00:00 +0000"), utc(2026, 12, 13, 8));
    }
    // Digits of abutting fields make one run as long as the pattern's letters.
    EXPECT_EQ(formatter("yyyyMMddHHmmss", "GMT", "en_US_POSIX").dateFromString("20261213080000"), utc(2026, 12, 13, 8));
    // The pattern has 14 letters, so 33 digits are too many for it, although that is still below
    // the 35 at which ICU fails.
    EXPECT_FALSE(formatter("yyyyMMddHHmmss", "GMT", "en_US_POSIX").dateFromString(std::string(33, '1')));
}

// Bytes that once made the fuzz target run past its time limit: strict
// parsing, "yyyyMMddHHmmssSSS" in ar_EG, and text of mostly 0xFF bytes (no
// UTF-8). Each mode refuses it well within a second of processor time.
TEST_F(DateFormatterTest, TheSlowFuzzCaseIsRefusedQuickly)
{
    const std::string found = fileContents(fuzzCasesDir() / "dateformatter-slow.bin");
    ASSERT_GT(found.size(), 2u);
    const std::string text = found.substr(2); // bytes 0-1 chose strict, ar_EG and "yyyyMMddHHmmssSSS"
    for (bool lenient : { false, true }) {
        SCOPED_TRACE(lenient ? "lenient" : "strict");
        auto compact = formatter("yyyyMMddHHmmssSSS", "GMT", "ar_EG");
        compact.setLenient(lenient);
        // The clock counts processor time rather than elapsed time, so waiting for a busy machine
        // does not count against the limit. The ten calls are averaged below.
        const std::clock_t start = std::clock();
        for (int i = 0; i < 10; ++i)
            EXPECT_FALSE(compact.dateFromString(text));
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / 10;
        EXPECT_LT(seconds, 1.0);
    }
}

TEST_F(DateFormatterTest, StylesFollowTheLocale)
{
    Date date = at("America/New_York", 2026, 3, 8, 9, 30);
    // Locale and zone are not set, so they come from the defaults in force at this point: en_US
    // and New York, as the texts below show.
    DateFormatter styled;
    styled.setDateStyle(DateFormatter::Style::Long);
    EXPECT_EQ(styled.stringFromDate(date), "March 8, 2026");
    // With a style set, dateFormat() answers the pattern that the locale gives for it.
    EXPECT_EQ(styled.dateFormat(), "MMMM d, y");

    styled.setDateStyle(DateFormatter::Style::Full);
    EXPECT_EQ(styled.stringFromDate(date), "Sunday, March 8, 2026");
    styled.setDateStyle(DateFormatter::Style::Short);
    EXPECT_EQ(styled.stringFromDate(date), "3/8/26");

    // The locale data puts a narrow no-break space before AM and PM.
    styled.setDateStyle(DateFormatter::Style::None);
    styled.setTimeStyle(DateFormatter::Style::Long);
    EXPECT_EQ(styled.stringFromDate(date), "9:30:00\u202FAM EDT");

    styled.setLocale(Locale("de_DE"));
    styled.setTimeStyle(DateFormatter::Style::None);
    styled.setDateStyle(DateFormatter::Style::Long);
    EXPECT_EQ(styled.stringFromDate(date), "8. März 2026");
}

TEST_F(DateFormatterTest, APatternReplacesTheStylesAndAStyleReplacesThePattern)
{
    DateFormatter f;
    // With neither pattern nor style there is nothing to write or read by: the text is empty and
    // parsing gives no date.
    EXPECT_EQ(f.stringFromDate(Date::now()), "");
    EXPECT_FALSE(f.dateFromString("anything"));

    f.setDateStyle(DateFormatter::Style::Short);
    // The later call wins in both directions; the style set just before has no effect on the
    // output until it is set again.
    f.setDateFormat("yyyy");
    EXPECT_EQ(f.dateFormat(), "yyyy");
    EXPECT_EQ(f.stringFromDate(at("America/New_York", 2026, 3, 8)), "2026");
    f.setDateStyle(DateFormatter::Style::Short);
    EXPECT_EQ(f.stringFromDate(at("America/New_York", 2026, 3, 8)), "3/8/26");
}

TEST_F(DateFormatterTest, TakesTheCurrentLocaleAndDefaultZoneWhenMade)
{
    TimeZone::setDefaultTimeZone(zone("Asia/Kolkata"));
    DateFormatter made;
    made.setDateFormat("HH:mm");
    // Both defaults change after the formatter was made. It keeps the ones it started with, so
    // midnight UTC reads 05:30 in the Kolkata zone.
    TimeZone::setDefaultTimeZone(zone("GMT"));
    Locale::setCurrentLocale(Locale("de_DE"));
    EXPECT_EQ(made.timeZone().name(), "Asia/Kolkata");
    EXPECT_EQ(made.locale().localeIdentifier(), "en_US");
    EXPECT_EQ(made.stringFromDate(utc(2026, 1, 1, 0, 0)), "05:30");
}

TEST_F(DateFormatterTest, CopiesAreIndependent)
{
    auto original = formatter("HH:mm", "GMT");
    DateFormatter copy = original;
    copy.setTimeZone(zone("Asia/Tokyo"));
    EXPECT_EQ(original.stringFromDate(utc(2026, 1, 1)), "00:00");
    EXPECT_EQ(copy.stringFromDate(utc(2026, 1, 1)), "09:00");
}

TEST_F(DateFormatterTest, OneFormatterServesSeveralThreads)
{
    auto shared = formatter("yyyy-MM-dd HH:mm:ss", "GMT", "en_US_POSIX");
    std::vector<std::thread> threads;
    // Each thread counts in its own element, so plain ints do without a lock.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // The threads work on different days, thread 0 on days 0 to 199 and thread 3 on
                // days 600 to 799, so a result that leaked from one thread to another would not
                // equal the date sent in.
                Date date = utc(2026, 1, 1).dateByAddingTimeInterval(86400.0 * (t * 200 + i));
                if (shared.dateFromString(shared.stringFromDate(date)) != date)
                    ++failures[t];
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

TEST_F(DateFormatterTest, LocalizedStringUsesTheCurrentLocaleAndDefaultZone)
{
    TimeZone::setDefaultTimeZone(zone("Europe/Berlin"));
    Locale::setCurrentLocale(Locale("de_DE"));
    // Berlin is still on winter time on 8 March, so 13:30 UTC reads 14:30.
    EXPECT_EQ(DateFormatter::localizedStringFromDate(utc(2026, 3, 8, 13, 30), DateFormatter::Style::Short,
                                                     DateFormatter::Style::Short),
              "08.03.26, 14:30");
}

} // namespace
} // namespace base::test

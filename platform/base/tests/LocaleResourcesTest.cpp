// Checks the checked-in "timezones" and "countrycode" text resources against
// the locale data the program runs with, in the line formats their readers take.
#include "LocaleTestSupport.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/NumberParsing.h"
#include "base/Strings.h"

namespace base::test {
namespace {

// Splits the file at line breaks. The break that ends the last line yields one empty piece, which
// is dropped; an empty line anywhere else stays and fails the callers' field count. A file that
// cannot be opened is reported and gives too few lines for their size checks.
std::vector<std::string> resourceLines(const char* name)
{
    auto path = std::filesystem::path(VELA_RESOURCE_DIR) / name;
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::stringstream text;
    text << file.rdbuf();
    auto lines = componentsSeparatedByString(text.str(), "\n");
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// "(GMT+05:30)" for 19800 seconds.
std::string offsetTitle(int seconds)
{
    char text[16];
    // The sign is taken off before dividing and printed on its own. 19800 seconds are 330 minutes,
    // so 5 and 30; -12600 are 210 minutes, giving "(GMT-03:30)".
    int minutes = std::abs(seconds) / 60;
    std::snprintf(text, sizeof text, "(GMT%c%02d:%02d)", seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

using LocaleResourcesTest = LocaleTest;

TEST_F(LocaleResourcesTest, TimeZoneLinesNameKnownZonesWithTheirStandardOffset)
{
    auto lines = resourceLines("timezones.txt");
    // Without this check an empty file would pass the loop below unnoticed.
    ASSERT_GT(lines.size(), 100u);
    std::set<std::string> zones, titles;
    // The first line stands for the local zone; its fields are not read.
    for (size_t i = 1; i < lines.size(); ++i) {
        auto fields = componentsSeparatedByString(lines[i], ";");
        ASSERT_EQ(fields.size(), 2u) << lines[i];
        auto zone = TimeZone::timeZoneWithName(fields[0]);
        ASSERT_TRUE(zone) << lines[i];
        // The generator reads offsets on 1 January 2025.
        Date reference = utc(2025, 1, 1);
        // January is summer in the south, so daylight saving has to come off: Sydney is 39600
        // seconds ahead then, less 3600 gives 36000, or "(GMT+10:00)".
        int standard = zone->secondsFromGMT(reference) - static_cast<int>(zone->daylightSavingTimeOffset(reference));
        EXPECT_TRUE(hasPrefix(fields[1], offsetTitle(standard) + " ")) << lines[i];
        // insert reports false in second when the value was there already.
        EXPECT_TRUE(zones.insert(fields[0]).second) << "zone twice: " << lines[i];
        EXPECT_TRUE(titles.insert(fields[1]).second) << "title twice: " << lines[i];
    }
    for (const char* zone : { "America/New_York", "Europe/Berlin", "Asia/Shanghai", "Australia/Sydney", "Asia/Kathmandu" })
        EXPECT_TRUE(zones.count(zone)) << zone;
}

TEST_F(LocaleResourcesTest, CountryLinesHoldCodeNameAndIdentifier)
{
    auto lines = resourceLines("countrycode.txt");
    ASSERT_GT(lines.size(), 200u);
    Locale english("en_US");
    std::set<std::string> identifiers;
    for (const auto& line : lines) {
        auto fields = componentsSeparatedByString(line, ",");
        ASSERT_EQ(fields.size(), 3u) << line;
        auto code = parseInteger(fields[0]);
        // The number may repeat between lines, as countries can share a calling code; only the
        // identifier in the third field must be unique.
        EXPECT_TRUE(code && *code >= 1 && *code <= 999) << line;
        // A comma separates the fields, so the resource holds the names without theirs, and the
        // expected name loses them as well.
        std::string name = stringByReplacingOccurrencesOfString(english.displayNameForCountryCode(fields[2]), ",", "");
        EXPECT_EQ(fields[1], name) << line;
        EXPECT_TRUE(identifiers.insert(fields[2]).second) << "country twice: " << line;
    }
    for (const char* line : { "1,United States,US", "49,Germany,DE", "86,China,CN", "44,United Kingdom,GB" })
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

} // namespace
} // namespace base::test

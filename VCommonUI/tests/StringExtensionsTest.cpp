/*
 * Holds the text helpers to fixed inputs and expected outputs, from meeting-number grouping to
 * text measuring. Rules with many branches are tables run in a loop, and the input is printed when
 * a case fails. The product edition is state shared by the whole process and changes the grouping,
 * so it is put back after each test.
 */
#include "VCommonUI/StringExtensions.h"

#include <gtest/gtest.h>

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/test/PlatformTest.h"

namespace {

class StringExtensionsTest : public base::test::PlatformTest {
protected:
    void TearDown() override
    {
        // An edition left at Dravix would reach later tests in the same process.
        VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
        PlatformTest::TearDown();
    }
};

TEST_F(StringExtensionsTest, MeetingNumbersAreGroupedByLength)
{
    struct Case {
        VMProductBuildMgr::Edition edition;
        const char* number;
        const char* grouped;
    };
    using E = VMProductBuildMgr::Edition;
    // Base groups 9, 10 and 11 digits as 3-3-3, 3-3-4 and 3-4-4; the other lengths tried, 0, 8 and
    // 12, give the zero placeholder. Dravix leaves 9 digits and the empty text as they are but
    // groups 11 in the same way.
    const Case cases[] = {
        { E::Base, "123456789", "123-456-789" },   { E::Base, "1234567890", "123-456-7890" },
        { E::Base, "12345678901", "123-4567-8901" }, { E::Base, "12345678", "000-000-000" },
        { E::Base, "", "000-000-000" },            { E::Base, "123456789012", "000-000-000" },
        { E::Dravix, "123456789", "123456789" },   { E::Dravix, "12345678901", "123-4567-8901" },
        { E::Dravix, "", "" },
    };
    for (const auto& c : cases) {
        VMProductBuildMgr::setEdition(c.edition);
        EXPECT_EQ(StringExtensions::formatMeetingNumber(c.number), c.grouped) << c.number;
    }
}

TEST_F(StringExtensionsTest, EllipsisKeepsShortTextsAndCutsLongOnes)
{
    // The dots count toward the limit: with 5, two letters and three dots remain. The default
    // limit is 20, as 17 + 3 shows, and a limit of 2 still yields all three dots.
    EXPECT_EQ(StringExtensions::formatByEllipsis(std::string("abcdefg"), 5), "ab...");
    EXPECT_EQ(StringExtensions::formatByEllipsis(std::string("abcde"), 5), "abcde");
    EXPECT_EQ(StringExtensions::formatByEllipsis(std::nullopt, 5), std::nullopt);
    EXPECT_EQ(StringExtensions::formatByEllipsis(std::string(25, 'x')), std::string(17, 'x') + "...");
    EXPECT_EQ(StringExtensions::formatByEllipsis(std::string("abcdef"), 2), "...");
}

TEST_F(StringExtensionsTest, EmailChecksInBothModes)
{
    struct Case {
        std::string address;
        bool strict;
        bool loose;
    };
    // Strict mode takes a last domain part of 1 and of 30 letters but not of 31, and refuses an
    // inner space. Loose mode refuses 1 letter, takes 31 and lets that space pass. A domain
    // without a dot and a trailing space fail in both.
    const Case cases[] = {
        { "a@b.co", true, true },
        { "a@b.c", true, false },
        { "a@bco", false, false },
        { "a@b." + std::string(31, 'x'), false, true },
        { "a@b." + std::string(30, 'x'), true, true },
        { "a b@c.de", false, true },
        { "a@b.co ", false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::isValidEmailAddress(c.address, true), c.strict) << c.address;
        EXPECT_EQ(StringExtensions::isValidEmailAddress(c.address, false), c.loose) << c.address;
    }
}

TEST_F(StringExtensionsTest, UrlEncodingEscapesReservedCharactersAndUtf8)
{
    EXPECT_EQ(StringExtensions::stringByUrlEncoding("a b&c=d/e?f%#[]!*'();:@+$,"),
              "a%20b%26c%3Dd%2Fe%3Ff%25%23%5B%5D%21%2A%27%28%29%3B%3A%40%2B%24%2C");
    EXPECT_EQ(StringExtensions::stringByUrlEncoding("\xc3\xa9-_.~"), "%C3%A9-_.~");
}

TEST_F(StringExtensionsTest, TrimmingAndCaseBlindComparison)
{
    EXPECT_EQ(StringExtensions::trimWhitespaceAndNewline(" \n\tvela \r\n"), "vela");
    EXPECT_TRUE(StringExtensions::isEqualToStringIgnoreCase("Vela", std::string("vELA")));
    EXPECT_FALSE(StringExtensions::isEqualToStringIgnoreCase("Vela", std::nullopt));
    // Every script's letters, not A-Z only.
    EXPECT_TRUE(StringExtensions::isEqualToStringIgnoreCase("ÄRGER", std::string("ärger")));
    EXPECT_TRUE(StringExtensions::isEqualToStringIgnoreCase("ΣΟΦΊΑ", std::string("σοφία")));
    // Case is ignored, but accents still count.
    EXPECT_FALSE(StringExtensions::isEqualToStringIgnoreCase("ärger", std::string("arger")));
}

TEST_F(StringExtensionsTest, MeasuringGrowsWithTheText)
{
    // Exact sizes depend on the font, so the test compares them: six words in a width of 40 must
    // be taller than one word in 200.
    const auto font = ui::Font::systemFontOfSize(12);
    const float oneLine = StringExtensions::heightForStringWithFont("word", font, 200);
    const float wrapped = StringExtensions::heightForStringWithFont("word word word word word word", font, 40);
    EXPECT_GT(oneLine, 0);
    EXPECT_GT(wrapped, oneLine);
    ui::TextAttributes attributes;
    attributes.font = font;
    EXPECT_GT(StringExtensions::getWidthByAttribute("longer text", attributes),
              StringExtensions::getWidthByAttribute("short", attributes));
}

} // namespace

/*
 * Checks the two ways of making a colour here: from a string of hex digits and from channel
 * numbers up to 255. Strings are read strictly, with null as the answer to anything malformed, so
 * a caller can tell a bad string from black.
 */
#include "VCommonUI/VMColor.h"

#include <gtest/gtest.h>

namespace {

TEST(VMColorTest, RGBStringReadsRedGreenBlueAndAnOptionalAlphaInSRGB)
{
    struct Case {
        const char* text;
        double red, green, blue, alpha;
    };
    // Each pair of digits is divided by 255, so "3a" is 58 / 255. Six digits mean an alpha of 1;
    // eight give it in the last pair. Letter case does not matter, and one leading "#" is allowed.
    const Case cases[] = {
        { "39394D99", 0x39 / 255.0, 0x39 / 255.0, 0x4D / 255.0, 0x99 / 255.0 },
        { "2D8CFF", 0x2D / 255.0, 0x8C / 255.0, 1.0, 1.0 },
        { "3a3c3e", 58 / 255.0, 60 / 255.0, 62 / 255.0, 1.0 },
        { "48C800", 72 / 255.0, 200 / 255.0, 0, 1.0 },
        { "00000000", 0, 0, 0, 0 },
        { "#2D8CFF", 0x2D / 255.0, 0x8C / 255.0, 1.0, 1.0 },
    };
    for (const Case& c : cases) {
        auto color = VMColor::colorWithRGBString(c.text);
        ASSERT_NE(color, nullptr) << c.text;
        EXPECT_DOUBLE_EQ(color->redComponent(), c.red) << c.text;
        EXPECT_DOUBLE_EQ(color->greenComponent(), c.green) << c.text;
        EXPECT_DOUBLE_EQ(color->blueComponent(), c.blue) << c.text;
        EXPECT_DOUBLE_EQ(color->alphaComponent(), c.alpha) << c.text;
        EXPECT_EQ(color->colorSpace(), ui::Color::Space::SRGB) << c.text;
    }
}

TEST(VMColorTest, AnythingElseGivesNoColour)
{
    // Five, seven and nine digits are refused. "-12345" and " 2D8CF" have the right length of six,
    // but a lenient number parser would accept the sign or the space, so each character has to be
    // a hex digit.
    for (const char* text : { "", "xyz", "#", "12345", "1234567", "123456789", "GG0000", "12345g", "##2D8CFF", "-12345",
                              " 2D8CF" })
        EXPECT_EQ(VMColor::colorWithRGBString(text), nullptr) << '"' << text << '"';
}

TEST(VMColorTest, NSColorRGBTakesChannelsOfTwoHundredFiftyFive)
{
    auto color = NSColorRGB(40, 125, 255);
    EXPECT_TRUE(color->isEqualToColor(*ui::Color::colorWithSRGBRed(40 / 255.0, 125 / 255.0, 1, 1)));
    auto translucent = NSColorRGBA(40, 125, 255, 0.5);
    EXPECT_DOUBLE_EQ(translucent->alphaComponent(), 0.5);
}

} // namespace

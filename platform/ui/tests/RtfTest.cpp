/*
 * Checks RTF in both directions: styled text written and read back, hand-written RTF read into
 * text, and broken input turned into an error. The reader returns an empty optional on failure and
 * fills the error string, so tests look at the result before using the text. Numbers in control
 * words get cases of their own because they may exceed an int.
 */
#include <gtest/gtest.h>

#include "base/test/OutsideInput.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/RTF.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class RtfTest : public test::UITest { };

TEST_F(RtfTest, WrittenTextReadsBackWithFontsBoldColourAndParagraphs)
{
    TextAttributes plain;
    plain.font = Font::systemFontOfSize(13);
    TextAttributes bold;
    bold.font = Font::boldSystemFontOfSize(14);
    bold.foregroundColor = Color::colorWithDeviceRed(1, 0, 0, 1);
    AttributedString text("Hello {world}\\ caf\xC3\xA9 \U000F0001\n", plain);
    text.append("second", bold);

    std::string error;
    auto read = RtfReader::read(RtfWriter::write(text), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->string(), text.string());
    auto last = read->attributesAtIndex(read->length() - 1);
    ASSERT_TRUE(last.font);
    EXPECT_TRUE(last.font->isBold());
    EXPECT_DOUBLE_EQ(last.font->pointSize(), 14);
    ASSERT_TRUE(last.foregroundColor);
    EXPECT_DOUBLE_EQ(last.foregroundColor->redComponent(), 1);
    EXPECT_FALSE(read->attributesAtIndex(0).font->isBold());
    // A text without a colour comes back without one, not with an explicit black.
    EXPECT_FALSE(read->attributesAtIndex(0).foregroundColor);
}

TEST_F(RtfTest, SkipsUnknownDestinationsAndReadsEscapes)
{
    auto read = RtfReader::read("{\\rtf1{\\*\\generator x;}{\\info{\\title t}}A\\'e9\\u8364?\\par B\\line C}");
    ASSERT_TRUE(read);
    // The literal is split before "C" because C is a hex digit and would be read as part of \xA8.
    EXPECT_EQ(read->string(), "A\xC3\xA9\xE2\x82\xAC\nB\xE2\x80\xA8" "C");
}

TEST_F(RtfTest, UnreadableInputGivesAnErrorNotACrash)
{
    // Covers missing and unclosed groups, bad and cut-off hex escapes, a lone backslash at the end
    // and 200 nested groups.
    const std::string cases[] = { "", "plain text", "{\\rtf1 open", "{\\rtf1 a}}", "{\\rtf1 \\'zz}", "{\\rtf1 \\",
                                  "{\\rtf1 " + std::string(200, '{'), "{\\rtf1 \\'4" };
    for (const auto& rtf : cases) {
        std::string error;
        auto read = RtfReader::read(rtf, &error);
        if (rtf == "{\\rtf1 a}}") {
            EXPECT_TRUE(read); // text after the closing group is ignored
            continue;
        }
        EXPECT_FALSE(read) << rtf;
        EXPECT_FALSE(error.empty()) << rtf;
    }
}

// A control word's number of ten digits passed std::stoi's range, and the
// exception ended the program. Numbers are clamped to an int.
TEST_F(RtfTest, ControlWordNumbersPastAnIntAreClamped)
{
    const std::string found = base::test::fileContents(base::test::fuzzCasesDir() / "rtf-stoi-overflow.bin");
    auto read = RtfReader::read(found);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->string(), "x");

    // 4294967296 is 2 to the 32nd and would wrap to 0 in 32 bits, while the nine-digit negatives
    // still fit an int. In each case the text after the control word has to survive.
    const std::string cases[] = { "{\\rtf1\\fs9999999999 a}", "{\\rtf1\\fs-999999999 a}", "{\\rtf1\\cf4294967296 a}",
                                  "{\\rtf1\\uc9999999999 a}", "{\\rtf1\\b-999999999 a}" };
    for (const auto& rtf : cases) {
        auto clamped = RtfReader::read(rtf);
        ASSERT_TRUE(clamped) << rtf;
        EXPECT_EQ(clamped->string(), "a") << rtf;
    }
}

} // namespace
} // namespace ui

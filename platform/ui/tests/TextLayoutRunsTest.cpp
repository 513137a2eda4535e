// Text of many attribute runs (a message of many links, mentions or emoji):
// each character is laid out with its own run's attributes, and the cost grows
// with the text, not with runs times text.
#include <string>

#include <gtest/gtest.h>

#include "base/test/OutsideInput.h"
#include "base/test/PlatformTest.h"
#include "ui/AttributedString.h"
#include "ui/TextMeasurer.h"

namespace ui {
namespace {

class TextLayoutRunsTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        measurer().setMetric(TextMeasurer::Metric::Fixed);
    }

    static TextMeasurer& measurer() { return *TextMeasurer::shared(); }
    static TextAttributes sized(double size) { return { .font = Font::systemFontOfSize(size) }; }
};

TEST_F(TextLayoutRunsTest, EachCharacterTakesItsOwnRunsFont)
{
    // Runs of one, two, three and four UTF-8 bytes per character, and a
    // character outside the basic plane (two UTF-16 units).
    const struct {
        const char* text;
        double size;
    } pieces[] = { { "ab", 10 }, { "\xC3\xA9\xC3\xA9", 20 }, { "\xE2\x82\xAC", 30 }, { "\xF0\x9F\x98\x80", 40 },
                   { "cd", 10 }, { "\xF0\x9F\x98\x80x", 20 } };
    AttributedString whole;
    double expectedWidth = 0;
    for (const auto& piece : pieces) {
        whole.append(piece.text, sized(piece.size));
        expectedWidth += measurer().sizeOfString(piece.text, Font::systemFontOfSize(piece.size)).width;
    }
    ASSERT_EQ(whole.runs().size(), 6u);
    EXPECT_DOUBLE_EQ(measurer().sizeOfString(whole).width, expectedWidth);
    const auto lines = measurer().lineFragments(whole, { TextMeasurer::kUnbounded, TextMeasurer::kUnbounded });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].characterRange, (base::Range { 0, whole.length() }));
}

// A paragraph of links, each its own run. With each run's offsets found from
// the start of the text, ten times the links took a hundred times as long
// (10,000 links: 84 s to arrive in a chat); laid out in one pass, ten times.
TEST_F(TextLayoutRunsTest, AParagraphOfManyLinksLaysOutInTimeLinearInTheText)
{
    const auto links = [](size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i)
            text += "http://a.b/" + std::to_string(i) + " ";
        return text;
    };
    const auto layOut = [](std::string_view text) {
        AttributedString runs;
        for (size_t start = 0; start < text.size();) {
            const size_t end = text.find(' ', start) + 1;
            TextAttributes link = sized(10);
            link.link = std::string(text.substr(start, end - start - 1));
            runs.append(text.substr(start, end - start - 1), link);
            runs.append(" ", sized(10));
            start = end;
        }
        measurer().usedSize(runs, { 600, TextMeasurer::kUnbounded });
    };
    const double ratio = base::test::timeRatioOfTenfoldInput(links, layOut, 1'000);
    EXPECT_LT(ratio, 30) << "ten times the links took " << ratio << " times as long";
}

} // namespace
} // namespace ui

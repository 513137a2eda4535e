// Text of many attribute runs (a message of many links, mentions or emoji):
// each character is laid out with its own run's attributes, and the cost grows
// with the text, not with runs times text.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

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

// 40,000 links in one paragraph (about 440 KB): with each run's offsets found
// from the start of the text this took minutes; laid out in one pass it takes
// well under a second, so the bound is far from both.
TEST_F(TextLayoutRunsTest, AParagraphOfManyLinksLaysOutInOnePass)
{
    AttributedString text;
    const TextAttributes plain = sized(10);
    for (int i = 0; i < 40'000; ++i) {
        TextAttributes link = plain;
        link.link = "https://example.com/" + std::to_string(i);
        text.append("link" + std::to_string(i % 10'000), link);
        text.append(" ", plain);
    }
    ASSERT_EQ(text.runs().size(), 80'000u);
    const auto start = std::chrono::steady_clock::now();
    const Size used = measurer().usedSize(text, { 600, TextMeasurer::kUnbounded });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(used.height, 1000);
    EXPECT_LT(seconds, 30) << "layout of 80,000 runs";
}

} // namespace
} // namespace ui

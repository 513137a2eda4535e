#include "ui/TextMeasurer.h"

#include <gtest/gtest.h>

#include "base/ComposedCharacters.h"
#include "base/test/PlatformTest.h"
#include "ui/AttributedString.h"

namespace ui {
namespace {

class TextMeasurerTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        measurer().setMetric(TextMeasurer::Metric::Fixed);
    }

    static TextMeasurer& measurer() { return *TextMeasurer::shared(); }
    static AttributedString text(std::string s, double size = 10)
    {
        return AttributedString(std::move(s), { .font = Font::systemFontOfSize(size) });
    }
    static AttributedString styled(std::string s, const ParagraphStyle& style, double size = 10)
    {
        return AttributedString(std::move(s), { .font = Font::systemFontOfSize(size), .paragraphStyle = style });
    }
};

TEST_F(TextMeasurerTest, FixedMetricSizesOfSingleLines)
{
    struct Case {
        const char* text;
        double fontSize;
        Size expected;
    };
    // Empty text has no width but keeps the height of one line. In the tab case "a" ends at 5, the
    // tab moves on to 28 and "b" ends at 33.
    const Case cases[] = {
        { "Hello", 10, { 25, 12 } },
        { "", 10, { 0, 12 } },
        { "Hello world", 20, { 110, 24 } },
        { "a\tb", 10, { 33, 12 } },          // the tab reaches the stop at 28
        { "\xF0\x9F\x98\x80x", 10, { 10, 12 } }, // an emoji is one character of two UTF-16 units
    };
    for (const auto& c : cases) {
        Size size = measurer().sizeOfString(c.text, Font::systemFontOfSize(c.fontSize));
        EXPECT_DOUBLE_EQ(size.width, c.expected.width) << c.text;
        EXPECT_DOUBLE_EQ(size.height, c.expected.height) << c.text;
    }
}

TEST_F(TextMeasurerTest, WrapsAtWordsWithinTheWidth)
{
    struct Case {
        const char* text;
        double width;
        uint32_t lines;
        // The width of the widest line, without the space that hangs at a wrap.
        double usedWidth;
    };
    // A width of 100 holds 20 characters. The first text breaks after "fox", whose line is 19
    // characters or 95 points; the long word of 34 letters is cut into 20 and 14.
    const Case cases[] = {
        { "The quick brown fox jumps over", 100, 2, 95 },  // 30 characters: 19 + 10
        { "The quick brown fox jumps over", 1000, 1, 150 },
        { "Supercalifragilisticexpialidocious", 100, 2, 100 }, // one long word is cut between characters
        { "aaaa bbbb", 25, 2, 20 },                        // the space at the wrap hangs and is not counted
        { "one\ntwo\n", 1000, 2, 15 },                     // a final line break adds no empty line
        { "one\n\ntwo", 1000, 3, 15 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(measurer().numberOfLines(text(c.text), c.width), c.lines) << c.text;
        Size used = measurer().usedSize(text(c.text), { c.width, TextMeasurer::kUnbounded });
        EXPECT_DOUBLE_EQ(used.width, c.usedWidth) << c.text;
        EXPECT_DOUBLE_EQ(used.height, 12.0 * c.lines) << c.text;
        // Asks for the height by the second way, which has to agree with usedSize.
        EXPECT_DOUBLE_EQ(measurer().heightForWidth(text(c.text), c.width), 12.0 * c.lines) << c.text;
    }
}

TEST_F(TextMeasurerTest, TextEndingWithALineBreakIsNoTallerThanWithout)
{
    EXPECT_DOUBLE_EQ(measurer().heightForWidth(text("Hello\n"), 200), measurer().heightForWidth(text("Hello"), 200));
}

TEST_F(TextMeasurerTest, ContainerHeightKeepsOnlyWholeLines)
{
    auto t = text("The quick brown fox jumps over");
    // Two lines of 12 fit into 30 and one into 20. When not even one fits, the width is zero as
    // well as the height.
    EXPECT_DOUBLE_EQ(measurer().usedSize(t, { 100, 30 }).height, 24);
    EXPECT_DOUBLE_EQ(measurer().usedSize(t, { 100, 20 }).height, 12);
    EXPECT_EQ(measurer().usedSize(t, { 100, 5 }), (Size { 0, 0 }));
}

TEST_F(TextMeasurerTest, PaddingNarrowsTheLinesAndWidensTheUsedRect)
{
    auto t = text("The quick brown fox jumps over");
    // The padding is taken off both sides and then counted into the result: the widest line is 75,
    // and 75 + 2 x 5 gives 85.
    Size used = measurer().usedSize(t, { 100, TextMeasurer::kUnbounded }, 5);
    // 90 points are left for text: "The quick brown" (75) then "fox jumps over" (70).
    EXPECT_DOUBLE_EQ(used.width, 85);
    EXPECT_DOUBLE_EQ(used.height, 24);
}

TEST_F(TextMeasurerTest, ParagraphStyleSetsLineHeightsAndSpacing)
{
    ParagraphStyle tall;
    tall.setMinimumLineHeight(19);
    ParagraphStyle capped;
    capped.setMaximumLineHeight(10);
    ParagraphStyle spaced;
    spaced.setLineSpacing(3);
    spaced.setParagraphSpacing(9);
    ParagraphStyle doubled;
    doubled.setLineHeightMultiple(2);
    struct Case {
        const char* what;
        const ParagraphStyle& style;
        const char* text;
        double height;
    };
    // The natural line is 12 high: the minimum of 19 lifts two lines to 38, the maximum of 10
    // presses them to 20, and the multiple of 2 turns one into 24. A line break also ends a
    // paragraph, so both spacings come between "a" and "b".
    const Case cases[] = {
        { "minimum line height", tall, "a\nb", 38 },
        { "maximum line height", capped, "a\nb", 20 },
        { "line and paragraph spacing after all but the last", spaced, "a\nb", 12 + 3 + 9 + 12 },
        { "spacing below a single line is not counted", spaced, "a", 12 },
        { "line height multiple", doubled, "a", 24 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(measurer().heightForWidth(styled(c.text, c.style), 500), c.height) << c.what;
}

TEST_F(TextMeasurerTest, TruncatingModesKeepOneLinePerParagraph)
{
    ParagraphStyle style;
    style.setLineBreakMode(LineBreakMode::ByTruncatingMiddle);
    auto t = styled("The quick brown fox jumps over", style);
    // The text needs 150 points. Under a truncating mode it stays on one line, and the used width
    // stops at the container's 100.
    EXPECT_EQ(measurer().numberOfLines(t, 100), 1u);
    EXPECT_DOUBLE_EQ(measurer().usedSize(t, { 100, TextMeasurer::kUnbounded }).width, 100);
}

TEST_F(TextMeasurerTest, LineTakesTheTallestFontAndSuperscriptRaisesIt)
{
    AttributedString mixed = text("small ");
    mixed.append("BIG", { .font = Font::systemFontOfSize(20) });
    EXPECT_DOUBLE_EQ(measurer().sizeOfString(mixed).height, 24);
    // Each run is measured in its own font: six characters of 5 points and three of 10.
    EXPECT_DOUBLE_EQ(measurer().sizeOfString(mixed).width, 30 + 30);

    AttributedString raised = text("x");
    raised.append("2", { .font = Font::systemFontOfSize(9), .superscript = 1 });
    // The superscript's ascender 8.1 is raised by 3 points above the 9-point ascender of "x".
    EXPECT_DOUBLE_EQ(measurer().sizeOfString(raised).height, 8.1 + 3 + 3);
}

TEST_F(TextMeasurerTest, AttachmentTakesItsSize)
{
    auto image = Image::imageWithSize({ 16, 20 });
    AttributedString t = text("a");
    t.append(AttributedString::withAttachment({ image, {} }));
    Size size = measurer().sizeOfString(t);
    EXPECT_DOUBLE_EQ(size.width, 5 + 16);
    // The result is 23 and not the usual 12, because the tall image lifts the whole line.
    EXPECT_DOUBLE_EQ(size.height, 20 + 3); // the image on the baseline, the text's descender below
}

TEST_F(TextMeasurerTest, PrefixFittingAWidthWithAndWithoutASuffix)
{
    // Fixed metric: every character of a 10-point font is 5 wide.
    struct Case {
        const char* text;
        double width;
        const char* suffix;
        // Counts the bytes of the text alone, without the suffix, although the suffix has to fit
        // into the width too: at 30 points "..." takes 15 and leaves room for three characters.
        size_t expected;
    };
    const Case cases[] = {
        { "Hello world", 55, "", 11 },   // all of it
        { "Hello world", 30, "", 6 },    // "Hello "
        { "Hello world", 30, "...", 3 }, // "Hel..."
        { "Hello world", 14, "...", 0 }, // not even the ellipsis alone
        { "Hello world", 4, "", 0 },
        { "", 10, "", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(measurer().lengthOfPrefixFitting(c.text, Font::systemFontOfSize(10), c.width, c.suffix), c.expected)
            << c.text << " in " << c.width << " with '" << c.suffix << "'";
}

TEST_F(TextMeasurerTest, PrefixFittingKeepsComposedCharactersWholeAndMatchesAScanWithRealFonts)
{
    // Real fonts have uneven advances, so the fitting length is no longer a plain division of the
    // width.
    measurer().setMetric(TextMeasurer::Metric::FontFile);
    const FontRef font = Font::systemFontOfSize(13);
    const std::string accented = "e\xCC\x81"; // e and a combining acute accent
    std::string name;
    // Every third piece, beginning with the first, is the accented letter: 14 of them with three
    // bytes each and 26 times "Mont", 146 bytes in all.
    for (int i = 0; i < 40; ++i)
        name += i % 3 ? "Mont" : accented;
    for (double width = 0; width < 260; width += 7.5) {
        const size_t fitted = measurer().lengthOfPrefixFitting(name, font, width, "...");
        // What cutting one character at a time from the end finds.
        size_t scanned = 0;
        size_t end = 0;
        // Tries every prefix that ends between composed characters and keeps the last one that
        // fits together with the suffix. It does not stop at the first that is too wide, so the
        // result does not depend on how the search under test proceeds.
        base::enumerateComposedCharacterSequences(name, [&](std::string_view sequence, base::Range) {
            end += sequence.size();
            if (measurer().sizeOfString(name.substr(0, end) + "...", font).width <= width)
                scanned = end;
            return true;
        });
        EXPECT_EQ(fitted, scanned) << width;
        // A cut inside the accented letter would leave the two bytes of the accent at the front of
        // the rest. When the whole name fits, substr at the very end gives an empty string and the
        // check holds.
        EXPECT_NE(name.substr(fitted, 2), "\xCC\x81") << "an accent parted from its letter at " << width;
    }
}

TEST_F(TextMeasurerTest, LineFragmentsReportTheirCharacters)
{
    auto lines = measurer().lineFragments(text("The quick brown fox jumps over"), { 100, TextMeasurer::kUnbounded });
    ASSERT_EQ(lines.size(), 2u);
    // The space at the wrap belongs to the first line's range although it is left out of the used
    // width, so the ranges join without a gap: 20 + 10 = 30 characters.
    EXPECT_EQ(lines[0].characterRange, (base::Range { 0, 20 }));
    EXPECT_EQ(lines[1].characterRange, (base::Range { 20, 10 }));
    // Line positions grow downwards from the first line, so the second starts one line height in.
    EXPECT_DOUBLE_EQ(lines[1].rect.origin.y, 12);
}

TEST_F(TextMeasurerTest, EmptyAttributedStringIsOneLineOfTheDefaultFont)
{
    EXPECT_EQ(measurer().numberOfLines(AttributedString(), 100), 1u);
    // With no run to take a font from, the height comes from the 12-point default: 14.4.
    EXPECT_DOUBLE_EQ(measurer().sizeOfString(AttributedString()).height, 12 * 1.2);
    EXPECT_DOUBLE_EQ(measurer().sizeOfString(AttributedString()).width, 0);
}

class FontFileMetricTest : public base::test::PlatformTest {
protected:
    static TextMeasurer& measurer() { return *TextMeasurer::shared(); }
};

TEST_F(FontFileMetricTest, LiberationSansGivesDesktopLikeWidths)
{
    // The fixture sets no metric, so this stops the test if real font files are not in use; the
    // widths below would mean nothing under the fixed metric.
    ASSERT_EQ(measurer().metric(), TextMeasurer::Metric::FontFile);
    auto font = Font::systemFontOfSize(10);
    // Liberation Sans shares the advances of the common sans fonts: "Hello" is
    // 0.722 + 0.556 + 0.222 + 0.222 + 0.556 em.
    EXPECT_NEAR(measurer().sizeOfString("Hello", font).width, 22.79, 0.01);
    EXPECT_NEAR(font->defaultLineHeight(), 11.5, 0.01);
    // Under the fixed metric both widths would be 25; a wider bold shows that the weight is
    // measured in its own right.
    EXPECT_GT(measurer().sizeOfString("Hello", Font::boldSystemFontOfSize(10)).width, measurer().sizeOfString("Hello", font).width);
    // A font that could not be read would log this text and fall back to the fixed metric.
    EXPECT_FALSE(log().contains("cannot be read"));
}

TEST_F(FontFileMetricTest, MissingFontFileFallsBackToTheFixedMetricAndLogsOnce)
{
    // Points at a directory the test never creates, so that loading the font fails.
    measurer().setFontDirectory(tempDir() / "no-fonts");
    auto font = Font::systemFontOfSize(10);
    EXPECT_DOUBLE_EQ(measurer().sizeOfString("Hello", font).width, 25);
    EXPECT_DOUBLE_EQ(measurer().sizeOfString("Hello again", font).width, 55);
    // Two strings were measured but the failure is logged once, so a missing file does not fill
    // the log with each measurement.
    EXPECT_EQ(log().count("LiberationSans-Regular.ttf cannot be read"), 1u);
}

} // namespace
} // namespace ui

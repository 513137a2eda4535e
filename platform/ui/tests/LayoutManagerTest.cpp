#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

namespace ui {
namespace {

using LayoutManagerTest = test::LayoutTest;

TEST_F(LayoutManagerTest, WrapsAThirtyCharacterParagraphIntoTwoLinesAndMapsTheSecondLineBack)
{
    append("aaaa bbbb cccc dddd eeee ffff\n"); // 30 characters, 20 fit on a line
    EXPECT_EQ(manager->numberOfLineFragments(), 2u);

    base::Range secondLine;
    Rect rect = manager->lineFragmentRectForGlyphAtIndex(25, &secondLine);
    EXPECT_EQ(secondLine.location, 20u);
    EXPECT_DOUBLE_EQ(rect.minY(), 12);
    // Starts outside the range of a fraction, so the check below proves that the call wrote it:
    // 0.5 into a 5-wide character is 0.1.
    double fraction = -1;
    EXPECT_EQ(manager->characterIndexForPoint({ 0.5, rect.minY() + 1 }, container.get(), &fraction), secondLine.location);
    EXPECT_DOUBLE_EQ(fraction, 0.1);
    // 12/5 = 2.4 lands in the third character of the line that starts at 20, hence 22.
    EXPECT_EQ(manager->characterIndexForPoint({ 12, 13 }, container.get()), 22u);
}

TEST_F(LayoutManagerTest, UsedRectGrowsByALineHeightPerLine)
{
    struct Case {
        std::string text;
        double height; // the lines, and the extra line fragment after the trailing newline
    };
    // The texts pile up in one storage, so order matters. One line and the extra fragment make 24;
    // a second line makes 36; the 45 x's break into 20, 20 and 5, giving five lines and the extra
    // one, 72.
    const Case cases[] = { { "short\n", 24 }, { "another one\n", 36 }, { std::string(45, 'x') + "\n", 72 } };
    for (const auto& c : cases) {
        append(c.text);
        EXPECT_DOUBLE_EQ(manager->usedRectForTextContainer(container.get()).size.height, c.height) << c.text;
    }
    EXPECT_DOUBLE_EQ(manager->usedRectForTextContainer(container.get()).size.width, 100);
}

TEST_F(LayoutManagerTest, EditsRelayOutFromTheTouchedParagraph)
{
    append("one\ntwo\nthree");
    EXPECT_EQ(manager->numberOfLineFragments(), 3u);
    // The 30 new characters wrap into 20 and 10, turning three lines into four. The length becomes
    // 4+30+1+5 = 40, so "three" moves to 35.
    storage->replaceCharactersInRange({ 4, 3 }, std::string_view(std::string(30, 'y')));
    EXPECT_EQ(manager->numberOfLineFragments(), 4u);
    base::Range last;
    manager->lineFragmentRectForGlyphAtIndex(storage->length() - 1, &last);
    EXPECT_EQ(last, (base::Range { 35, 5 }));
    // At 1000 wide no paragraph wraps, leaving one line for each of the three.
    container->setContainerSize({ 1000, TextMeasurer::kUnbounded });
    EXPECT_EQ(manager->numberOfLineFragments(), 3u);
}

TEST_F(LayoutManagerTest, GlyphRangesAndBoundingRectsFollowTheLines)
{
    append("aaaa bbbb cccc dddd eeee ffff\nnext\n");
    // Glyph and character indexes coincide for this plain text.
    EXPECT_EQ(manager->glyphRangeForCharacterRange({ 3, 4 }), (base::Range { 3, 4 }));
    EXPECT_EQ(manager->glyphRangeForBoundingRect(Rect(0, 13, 100, 2), container.get()), (base::Range { 20, 10 }));
    // The rectangle ends at y 30, partway into the third line (24 to 36), and that whole line is
    // included: 30+5 = 35 glyphs.
    EXPECT_EQ(manager->glyphRangeForBoundingRect(Rect(0, 0, 100, 30), container.get()), (base::Range { 0, 35 }));
    EXPECT_EQ(manager->boundingRectForGlyphRange({ 5, 4 }, container.get()), Rect(25, 0, 20, 12));
    // A range that runs over several lines gets one box around them at full width, though it
    // starts at x 25 on the first.
    EXPECT_EQ(manager->boundingRectForGlyphRange({ 5, 30 }, container.get()), Rect(0, 0, 100, 36));
}

TEST_F(LayoutManagerTest, EmptyStorageHasOnlyTheExtraLineFragmentAndPointLookupsGiveZero)
{
    EXPECT_EQ(manager->numberOfLineFragments(), 0u);
    EXPECT_EQ(manager->characterIndexForPoint({ 50, 50 }, container.get()), 0u);
    // With no text there is no 10-point font to go by, so the height comes from the default font.
    double height = TextMeasurer::shared()->metricsOfFont(*Font::defaultFont()).lineHeight();
    EXPECT_EQ(manager->extraLineFragmentRect(), Rect(0, 0, 100, height));
    EXPECT_EQ(manager->usedRectForTextContainer(container.get()), Rect(0, 0, 0, height));
}

TEST_F(LayoutManagerTest, ATrailingParagraphSeparatorAddsTheExtraLineFragment)
{
    struct Case {
        std::string text;
        size_t lines;
        Rect extra; // none when zero
    };
    const Case cases[] = {
        { "one", 1, Rect() },
        { "one\n", 1, Rect(0, 12, 100, 12) },
        { "one\r\n", 1, Rect(0, 12, 100, 12) }, // CR LF is one break
        { "one\xE2\x80\xA9", 1, Rect(0, 12, 100, 12) }, // U+2029
        { "one\xE2\x80\xA8", 1, Rect(0, 12, 100, 12) }, // U+2028: a hard line break too
        { "one\r\ntwo\r", 2, Rect(0, 24, 100, 12) },
    };
    for (const auto& c : cases) {
        // Replaces the whole text, unlike append, so the cases do not build on each other.
        storage->setAttributedString(AttributedString(c.text, font10()));
        EXPECT_EQ(manager->numberOfLineFragments(), c.lines) << c.text;
        EXPECT_EQ(manager->extraLineFragmentRect(), c.extra) << c.text;
        EXPECT_EQ(manager->extraLineFragmentTextContainer(), c.extra.isEmpty() ? nullptr : container.get()) << c.text;
        if (!c.extra.isEmpty()) {
            // A point in the extra fragment gives the position after the last character, where
            // typing would continue.
            EXPECT_EQ(manager->characterIndexForPoint({ 3, c.extra.minY() + 1 }, container.get()), storage->length());
        }
    }
}

TEST_F(LayoutManagerTest, LineFeedAppendedAfterACarriageReturnJoinsItsParagraph)
{
    append("ab\r");
    EXPECT_EQ(manager->numberOfLineFragments(), 1u);
    // The line feed pairs with the carriage return already laid out, so layout must step back into
    // the finished paragraph. Otherwise the lone line feed would make a line of its own and the
    // count would be 3.
    append("\ncd");
    EXPECT_EQ(manager->numberOfLineFragments(), 2u);
    base::Range second;
    manager->lineFragmentRectForGlyphAtIndex(4, &second);
    EXPECT_EQ(second, (base::Range { 4, 2 }));
    base::Range first;
    EXPECT_DOUBLE_EQ(manager->lineFragmentRectForGlyphAtIndex(3, &first).minY(), 0);
    // The first line now holds a, b and both break characters, so "cd" starts at 4.
    EXPECT_EQ(first, (base::Range { 0, 4 }));
}

} // namespace
} // namespace ui

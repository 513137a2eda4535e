// How paragraph styles place lines: indents, text blocks, alignment and
// truncation, and that point and rect lookups follow them.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

namespace ui {
namespace {

using base::Range;
using ParagraphLayoutTest = test::LayoutTest;

// 29 characters; "aaaa bbbb cccc dddd " is the 20 that fill a 100-wide line.
const std::string kText = "aaaa bbbb cccc dddd eeee ffff";

TextAttributes styled(const ParagraphStyle& style) { return { .paragraphStyle = style }; }

ParagraphStyle indented(double firstLine, double head, double tail, std::vector<TextBlock> blocks = {})
{
    ParagraphStyle style;
    style.setFirstLineHeadIndent(firstLine);
    style.setHeadIndent(head);
    style.setTailIndent(tail);
    style.setTextBlocks(std::move(blocks));
    return style;
}

TEST_F(ParagraphLayoutTest, IndentsAndTextBlocksNarrowTheLineFragments)
{
    struct Case {
        const char* name;
        ParagraphStyle style;
        Range firstLine, secondLine;
        Rect firstRect, secondRect;
    };
    // Each glyph is 5 wide and lines break after a space. With a first indent of 20, 80 points
    // hold 16 characters, but the break falls back to the 15 of "aaaa bbbb cccc ". Widths of 50
    // and 60 both end after "aaaa bbbb ", which is 10. The 50 percent block matches the absolute
    // one because the container is 100 wide.
    const Case cases[] = {
        { "head indents", indented(20, 10, 0), { 0, 15 }, { 15, 14 }, Rect(20, 0, 80, 12), Rect(10, 12, 90, 12) },
        { "negative tail: from the trailing edge", indented(0, 0, -20), { 0, 15 }, { 15, 14 }, Rect(0, 0, 80, 12),
          Rect(0, 12, 80, 12) },
        { "positive tail: from the leading edge", indented(0, 10, 60), { 0, 10 }, { 10, 10 }, Rect(0, 0, 60, 12),
          Rect(10, 12, 50, 12) },
        { "absolute block", indented(0, 0, 0, { TextBlock(50, TextBlockValueType::Absolute) }), { 0, 10 }, { 10, 10 },
          Rect(0, 0, 50, 12), Rect(0, 12, 50, 12) },
        { "percentage block", indented(0, 0, 0, { TextBlock(50, TextBlockValueType::Percentage) }), { 0, 10 }, { 10, 10 },
          Rect(0, 0, 50, 12), Rect(0, 12, 50, 12) },
        { "block wider than the container", indented(0, 0, 0, { TextBlock(600, TextBlockValueType::Absolute) }),
          { 0, 20 }, { 20, 9 }, Rect(0, 0, 100, 12), Rect(0, 12, 100, 12) },
    };
    for (const auto& c : cases) {
        storage->setAttributedString(AttributedString(kText, font10(styled(c.style))));
        Range first, second;
        EXPECT_EQ(manager->lineFragmentRectForGlyphAtIndex(0, &first), c.firstRect) << c.name;
        // Needs the range filled in by the call above: its max() is the first index after line
        // one, such as 15 for { 0, 15 }, so this lookup lands on line two.
        EXPECT_EQ(manager->lineFragmentRectForGlyphAtIndex(first.max(), &second), c.secondRect) << c.name;
        EXPECT_EQ(first, c.firstLine) << c.name;
        EXPECT_EQ(second, c.secondLine) << c.name;
        // Six points into the line is inside its second glyph, which spans 5 to 10, and y 13 is
        // just below the 12-high first line. With the head indent of 10 the point is x 16 and the
        // answer 15 + 1.
        EXPECT_EQ(manager->characterIndexForPoint({ c.secondRect.minX() + 6, 13 }, container.get()), second.location + 1)
            << c.name;
    }
}

TEST_F(ParagraphLayoutTest, AlignmentPlacesTheUsedRectInTheLineFragment)
{
    struct Case {
        TextAlignment alignment;
        double usedX;
    };
    // "abcd" takes 20 of the 100 points. Right puts all 80 points of slack in front of it, Center
    // puts half.
    const Case cases[] = { { TextAlignment::Natural, 0 }, { TextAlignment::Left, 0 }, { TextAlignment::Right, 80 },
                           { TextAlignment::Center, 40 }, { TextAlignment::Justified, 0 } }; // one last line: not stretched
    for (const auto& c : cases) {
        ParagraphStyle style;
        style.setAlignment(c.alignment);
        storage->setAttributedString(AttributedString("abcd", font10(styled(style))));
        EXPECT_EQ(manager->lineFragmentUsedRectForGlyphAtIndex(0), Rect(c.usedX, 0, 20, 12)) << int(c.alignment);
        EXPECT_DOUBLE_EQ(manager->locationOfGlyphInLine(1), c.usedX + 5) << int(c.alignment);
        double fraction = 0;
        // Glyph 2 spans 10 to 15 from the start of the text, so a point at 12 is 2 of 5 points
        // into it, a fraction of 0.4.
        EXPECT_EQ(manager->characterIndexForPoint({ c.usedX + 12, 5 }, container.get(), &fraction), 2u);
        EXPECT_DOUBLE_EQ(fraction, 0.4);
        EXPECT_EQ(manager->boundingRectForGlyphRange({ 1, 2 }, container.get()), Rect(c.usedX + 5, 0, 10, 12));
        // The small rect sits at the container's origin, far from right-aligned text that starts
        // at 80, and still yields the whole line: the lookup goes by the line fragment, not by the
        // used rect.
        EXPECT_EQ(manager->glyphRangeForBoundingRect(Rect(0, 0, 1, 1), container.get()), (Range { 0, 4 }));
    }
}

TEST_F(ParagraphLayoutTest, JustifiedLinesSpreadTheirSlackOverInnerSpaces)
{
    ParagraphStyle style;
    style.setAlignment(TextAlignment::Justified);
    append(kText, styled(style));
    // "aaaa bbbb cccc dddd" is 95 wide: 5 points over 3 inner spaces.
    EXPECT_EQ(manager->lineFragmentUsedRectForGlyphAtIndex(0), Rect(0, 0, 100, 12));
    // Glyph 15 is the first "d". Unstretched it starts at 15 * 5 = 75, and the three spaces before
    // it each grow by 5/3, which adds the other 5.
    EXPECT_DOUBLE_EQ(manager->locationOfGlyphInLine(15), 80);
    // Without the stretch x 81 would fall on glyph 16, so this shows that the point lookup counts
    // the widened spaces too.
    EXPECT_EQ(manager->characterIndexForPoint({ 81, 1 }, container.get()), 15u);
    EXPECT_EQ(manager->lineFragmentUsedRectForGlyphAtIndex(25), Rect(0, 12, 45, 12)) << "the last line keeps its width";
}

TEST_F(ParagraphLayoutTest, TruncatingLinesHideTheHeadTailOrMiddleBehindAnEllipsis)
{
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz"; // 130 wide; 19 letters and the ellipsis fit
    struct Case {
        LineBreakMode mode;
        Range hidden;
        double xOfLastLetter;
        uint64_t indexAt52; // on the ellipsis, a click gives the first hidden letter
    };
    // Each truncating mode hides 7 letters, since 19 * 5 plus a 5-wide ellipsis fills 100. In the
    // middle mode the ellipsis covers 50 to 55, "r" follows at 55 and "z" at 95. In the head mode
    // "h" starts at 5, so x 52 is nine letters further on, index 16. A hidden "z" in the tail mode
    // is placed at the line's end, 100. Clipping hides no range and leaves "z" at 125, outside the
    // container.
    const Case cases[] = {
        { LineBreakMode::ByTruncatingMiddle, { 10, 7 }, 95, 10 }, // "abcdefghij…rstuvwxyz"
        { LineBreakMode::ByTruncatingHead, { 0, 7 }, 95, 16 },    // "…hijklmnopqrstuvwxyz"
        { LineBreakMode::ByTruncatingTail, { 19, 7 }, 100, 10 },  // "abcdefghijklmnopqrs…": z hidden
        { LineBreakMode::ByClipping, { base::kNotFound, 0 }, 125, 10 },
    };
    for (const auto& c : cases) {
        ParagraphStyle style;
        style.setLineBreakMode(c.mode);
        storage->setAttributedString(AttributedString(alphabet, font10(styled(style))));
        EXPECT_EQ(manager->numberOfLineFragments(), 1u) << int(c.mode);
        EXPECT_EQ(manager->truncatedGlyphRangeInLineFragmentForGlyphAtIndex(3), c.hidden) << int(c.mode);
        EXPECT_DOUBLE_EQ(manager->locationOfGlyphInLine(25), c.xOfLastLetter) << int(c.mode);
        // Holds for clipping as well: the letters run to 130, but the used width stops at the
        // container's 100.
        EXPECT_EQ(manager->lineFragmentUsedRectForGlyphAtIndex(0).size.width, 100) << int(c.mode);
        EXPECT_EQ(manager->characterIndexForPoint({ 52, 1 }, container.get()), c.indexAt52) << int(c.mode);
    }
}


// Layout puts a tab's end on the next tab stop; the lookups must walk the line the same way.
TEST_F(ParagraphLayoutTest, LookupsPlaceTabsOnTheTabStopsLayoutUses)
{
    ParagraphStyle style;
    style.setDefaultTabInterval(40);
    // "ab" ends at 10, so the first tab covers 10 to 40. "c" ends at 45 and the second tab covers
    // 45 to 80.
    append("ab\tc\td", styled(style));
    EXPECT_DOUBLE_EQ(manager->locationOfGlyphInLine(3), 40) << "c after the first stop";
    EXPECT_DOUBLE_EQ(manager->locationOfGlyphInLine(5), 80) << "d after the second stop";
    double fraction = 0;
    EXPECT_EQ(manager->characterIndexForPoint({ 42, 5 }, container.get(), &fraction), 3u);
    EXPECT_NEAR(fraction, 0.4, 1e-9);
    // A tab is one wide glyph to the lookup: x 20 lies between 10 and 40 and gives the tab's own
    // index, 2.
    EXPECT_EQ(manager->characterIndexForPoint({ 20, 5 }, container.get(), &fraction), 2u) << "inside the tab";
    // The last glyph starts at 80 and is 5 wide.
    EXPECT_DOUBLE_EQ(manager->usedRectForTextContainer(container.get()).size.width, 85);
}

} // namespace
} // namespace ui

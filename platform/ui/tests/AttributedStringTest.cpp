/*
 * Checks how a string with attributes splits into runs when a part of it changes, and how
 * neighbouring runs with equal attributes join again. Ranges are a location and a length in UTF-16
 * units, while the text itself is given and read back as UTF-8. The tests compare the complete
 * list of runs, so a missing join or an extra split shows up.
 */
#include "ui/AttributedString.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace ui {
namespace {

using base::Range;

class AttributedStringTest : public base::test::PlatformTest {
protected:
    // Only the link is set. The other attributes stay empty, so adding this to a text leaves its
    // font and colours alone.
    static TextAttributes linkTo(std::string url) { return { .link = std::move(url) }; }
    static std::vector<Range> runRanges(const AttributedString& s)
    {
        std::vector<Range> ranges;
        for (const auto& run : s.runs())
            ranges.push_back(run.range);
        return ranges;
    }
};

TEST_F(AttributedStringTest, AttributesOverAWholeHyperlink)
{
    TextAttributes link {
        .font = Font::systemFontOfSize(13),
        .foregroundColor = Color::colorWithDeviceRed(0.28, 0.6, 1.0, 1),
        .link = "https://example.com/a%20b",
        .underlineStyle = kUnderlineStyleSingle,
    };
    AttributedString s("Click here", link);
    EXPECT_EQ(s.length(), 10u);
    Range effective;
    auto at = s.attributesAtIndex(9, &effective);
    EXPECT_EQ(effective, (Range { 0, 10 }));
    EXPECT_EQ(at, link);
    EXPECT_EQ(at.link, "https://example.com/a%20b");
    // The index just past the end is allowed: it has no attributes, and its effective range is
    // empty and lies at the end.
    EXPECT_TRUE(s.attributesAtIndex(10, &effective).empty());
    EXPECT_EQ(effective, (Range { 10, 0 }));
}

TEST_F(AttributedStringTest, AddingSplitsRunsAndEqualNeighboursJoin)
{
    AttributedString s("Terms of Service and Privacy", { .font = Font::systemFontOfSize(12) });
    s.addAttributes(linkTo("https://t"), { 0, 16 });
    s.addAttributes(linkTo("https://p"), { 21, 7 });
    // "Terms of Service" has 16 units, " and " 5 and "Privacy" 7, so two links make three runs of
    // the 28 units.
    EXPECT_EQ(runRanges(s), (std::vector<Range> { { 0, 16 }, { 16, 5 }, { 21, 7 } }));
    EXPECT_TRUE(s.attributesAtIndex(0).font) << "adding keeps the attributes already there";

    s.removeAttribute(TextAttribute::Link, { 0, 28 });
    // Without the links the three runs differ in nothing, as all have the same font, so they
    // become one.
    EXPECT_EQ(runRanges(s), (std::vector<Range> { { 0, 28 } }));

    s.setAttributes({ .superscript = 1 }, { 5, 3 });
    EXPECT_FALSE(s.attributesAtIndex(6).font) << "setting replaces every attribute";
    EXPECT_EQ(s.attributesAtIndex(6).superscript, 1);
}

TEST_F(AttributedStringTest, AChangeInATextOfManyRunsJoinsOnlyWhatBecameEqual)
{
    // Ten characters, every odd one a link: ten runs.
    AttributedString s("abcdefghij");
    // Sets links at 1, 3, 5, 7 and 9. Single characters with and without a link alternate, so no
    // two neighbours are equal.
    for (uint64_t i = 1; i < 10; i += 2)
        s.addAttributes(linkTo("https://x"), { i, 1 });
    ASSERT_EQ(s.runs().size(), 10u);

    // Clearing the links of 3 .. 6 joins 2 .. 6 with nothing beyond.
    s.removeAttribute(TextAttribute::Link, { 3, 4 });
    EXPECT_EQ(runRanges(s), (std::vector<Range> { { 0, 1 }, { 1, 1 }, { 2, 5 }, { 7, 1 }, { 8, 1 }, { 9, 1 } }));
    // Linking 8 joins it with both linked neighbours; the rest stays.
    s.addAttributes(linkTo("https://x"), { 8, 1 });
    // Characters 7 and 9 were linked already, so linking 8 gives one run { 7, 3 }.
    EXPECT_EQ(runRanges(s), (std::vector<Range> { { 0, 1 }, { 1, 1 }, { 2, 5 }, { 7, 3 } }));
    // A change at the very start and one at the very end.
    s.addAttributes(linkTo("https://x"), { 0, 1 });
    s.setAttributes({}, { 7, 3 });
    // The link on 0 joins it with 1. Clearing 7 to 9 makes them equal to 2 to 6, which gives { 2,
    // 8 }.
    EXPECT_EQ(runRanges(s), (std::vector<Range> { { 0, 2 }, { 2, 8 } }));
    EXPECT_EQ(s, [] {
        AttributedString expected("ab", linkTo("https://x"));
        expected.append("cdefghij", {});
        return expected;
    }()) << "the result is the same string built in one go";
}

TEST_F(AttributedStringTest, RangesCountUtf16Units)
{
    // The literal is split before "b" because a hex escape takes in every hex digit that follows,
    // and b is one. The length is 1 + 2 + 1 + 1 = 5 units, though the text has eight bytes.
    AttributedString s("a\xF0\x9F\x98\x80" "b\xC3\xA9"); // a, an emoji (two units), b, e-acute
    EXPECT_EQ(s.length(), 5u);
    s.addAttributes(linkTo("x"), { 1, 2 });
    EXPECT_EQ(s.attributedSubstring({ 1, 2 }).string(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(s.attributesAtIndex(3).link, std::nullopt);
    EXPECT_EQ(s.attributedSubstring({ 3, 2 }).string(), "b\xC3\xA9");
    // Half of the pair is not a character: the substring leaves it out.
    auto half = s.attributedSubstring({ 0, 2 });
    // The range { 0, 2 } ends between the emoji's two units, so only "a" and its run of length 1
    // are left.
    EXPECT_EQ(half.string(), "a");
    EXPECT_EQ(runRanges(half), (std::vector<Range> { { 0, 1 } }));
}

TEST_F(AttributedStringTest, RangesPastTheEndAreCutAndLogged)
{
    AttributedString s("short");
    s.addAttributes(linkTo("x"), { 2, 100 });
    s.addAttributes(linkTo("y"), { 50, 3 });
    s.removeAttribute(TextAttribute::Link, { base::kNotFound, 1 });
    // The range { 2, 100 } was cut to 2 to 4, so the last character has the link. The two calls
    // that start past the end changed nothing.
    EXPECT_EQ(s.attributesAtIndex(4).link, "x");
    EXPECT_EQ(s.attributedSubstring({ 3, 10 }).string(), "rt");
    // One entry for each call with a range too long or out of bounds: two additions, one removal
    // and the substring.
    EXPECT_EQ(log().count("beyond length 5"), 4u);
}

TEST_F(AttributedStringTest, AppendAndReplaceKeepAttributes)
{
    AttributedString s("Label", { .font = Font::boldSystemFontOfSize(13) });
    s.append("\n");
    s.append(AttributedString("content", { .font = Font::systemFontOfSize(12) }));
    EXPECT_EQ(s.string(), "Label\ncontent");
    // The newline was appended without attributes and does not take over the bold font before it,
    // so it is a run of its own.
    EXPECT_EQ(runRanges(s), (std::vector<Range> { { 0, 5 }, { 5, 1 }, { 6, 7 } }));

    s.replaceCharactersInRange({ 6, 7 }, "text");
    EXPECT_EQ(s.string(), "Label\ntext");
    EXPECT_FALSE(s.attributesAtIndex(7).font->isBold()) << "the new text takes the replaced text's attributes";
    // An empty range makes this an insertion at 5, between the bold "Label" and the newline
    // without a font.
    s.replaceCharactersInRange({ 5, 0 }, "!");
    EXPECT_TRUE(s.attributesAtIndex(5).font->isBold()) << "an insertion takes the attributes before it";
    EXPECT_EQ(s.string(), "Label!\ntext");
}

TEST_F(AttributedStringTest, AttachmentIsOneObjectCharacter)
{
    auto image = Image::imageWithSize({ 16, 16 });
    auto s = AttributedString::withAttachment({ image, {} });
    EXPECT_EQ(s.length(), 1u);
    // U+FFFC, the object replacement character: three bytes in UTF-8 but one UTF-16 unit, hence
    // the length of 1.
    EXPECT_EQ(s.string(), "\xEF\xBF\xBC");
    ASSERT_TRUE(s.attributesAtIndex(0).attachment);
    EXPECT_EQ(s.attributesAtIndex(0).attachment->size(), (Size { 16, 16 }));
    // Bounds that are given decide the size; with empty ones, as above, it is the image's own.
    EXPECT_EQ((TextAttachment { image, Rect(0, -2, 10, 10) }).size(), (Size { 10, 10 }));
}

TEST_F(AttributedStringTest, EqualityComparesFontsAndColoursByValue)
{
    // Fonts and colours come from separate calls for each string, so equality must not depend on
    // sharing the same objects.
    AttributedString a("x", { .font = Font::systemFontOfSize(12), .foregroundColor = Color::blackColor() });
    AttributedString b("x", { .font = Font::systemFontOfSize(12), .foregroundColor = Color::blackColor() });
    EXPECT_EQ(a, b);
    // Adding a font where there is one replaces it, so the strings now differ in the font size
    // alone.
    b.addAttributes({ .font = Font::systemFontOfSize(13) }, { 0, 1 });
    EXPECT_NE(a, b);
}

} // namespace
} // namespace ui

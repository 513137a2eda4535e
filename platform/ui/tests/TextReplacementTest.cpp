/*
 * Checks replacingRanges, which swaps several ranges of an AttributedString for other texts in one
 * call. One test compares it with a slow reference that rebuilds the text for each replacement,
 * another feeds it overlapping and out-of-range input, and the last bounds how its time grows.
 * Positions are UTF-16 units, so the emoji in the sample counts as two and the sample is 10 long.
 */
#include "ui/TextReplacement.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/OutsideInput.h"
#include "base/test/PlatformTest.h"

namespace ui {
namespace {

using TextReplacementTest = base::test::PlatformTest;

TextAttributes linkTo(const std::string& address) { return { .link = address }; }

// "ab" plain, "cd" a link, "e😀f" bold-ish (a font), "gh" plain.
AttributedString sample()
{
    AttributedString text("ab");
    text.append("cd", linkTo("https://x"));
    // The literal is split before f because a hex escape takes in the hex digits that follow it.
    // The run covers 4 to 7, with the emoji at 5 and 6.
    text.append("e\xF0\x9F\x98\x80" "f", { .font = Font::systemFontOfSize(20) });
    text.append("gh");
    return text;
}

// The same replacements one at a time, from the last to the first.
AttributedString oneAtATime(AttributedString text, const std::vector<TextReplacement>& replacements)
{
    // Going backwards keeps the earlier ranges valid, since a change moves only what lies after
    // it. The ranges must be sorted, apart and within the text: past the end, length minus tail
    // would wrap around.
    for (auto r = replacements.rbegin(); r != replacements.rend(); ++r) {
        AttributedString result = text.attributedSubstring({ 0, r->range.location });
        result.append(r->text);
        const uint64_t tail = r->range.max();
        result.append(text.attributedSubstring({ tail, text.length() - tail }));
        text = result;
    }
    return text;
}

TEST_F(TextReplacementTest, RangesAreReplacedAndTheTextBetweenKeepsItsAttributes)
{
    const AttributedString token = AttributedString::withAttachment({});
    struct Case {
        const char* name;
        std::vector<TextReplacement> replacements;
    };
    const Case cases[] = {
        { "none", {} },
        { "one inside a run", { { { 2, 1 }, token } } },
        { "across runs", { { { 1, 4 }, token } } },
        { "several", { { { 0, 1 }, token }, { { 3, 2 }, AttributedString("XY") }, { { 7, 2 }, token } } },
        { "the character outside the basic plane", { { { 5, 2 }, token } } },
        { "an insertion", { { { 2, 0 }, AttributedString("new") } } },
        { "at the end", { { { 9, 1 }, token } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AttributedString result = replacingRanges(sample(), c.replacements);
        EXPECT_EQ(result, oneAtATime(sample(), c.replacements));
        EXPECT_EQ(result.runs().back().range.max(), result.length());
    }
}

TEST_F(TextReplacementTest, OverlappingAndOutOfRangeReplacementsAreLeftOutOrCut)
{
    const AttributedString x("X");
    // 1 to 3 becomes X, 2 to 3 overlaps it and is dropped, the endless range from 8 is cut to the
    // last two characters, and 50 is dropped. Index 2 of the result is then the e, with its font.
    const AttributedString result = replacingRanges(
        sample(), { { { 1, 3 }, x }, { { 2, 2 }, x }, { { 8, base::kNotFound }, x }, { { 50, 1 }, x } });
    EXPECT_EQ(result.string(), "aXe\xF0\x9F\x98\x80" "fX");
    const FontRef font = result.attributesAtIndex(2).font;
    ASSERT_TRUE(font);
    EXPECT_EQ(font->pointSize(), 20);
    EXPECT_FALSE(result.attributesAtIndex(1).font);
}

// Replacing one at a time copies the whole text each time: ten times the
// mentions took a hundred times as long. At once, ten times.
TEST_F(TextReplacementTest, ManyReplacementsTakeTimeLinearInTheText)
{
    const auto mentions = [](size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i)
            text += i % 2 ? "hello @someone " : "hallo @someone ";
        return text;
    };
    const auto replace = [](std::string_view text) {
        AttributedString runs;
        std::vector<TextReplacement> replacements;
        for (size_t at = 0; at < text.size(); at += 15) {
            runs.append(text.substr(at, 15), linkTo(text.substr(at, 1) == "h" ? "https://x" : "https://y"));
            // A piece is 15 long and @someone starts at 6 in it, 9 before the end just appended: {
            // 6, 8 }, then { 21, 8 } and so on.
            replacements.push_back({ { runs.length() - 9, 8 }, AttributedString::withAttachment({}) });
        }
        const AttributedString result = replacingRanges(runs, replacements);
        // An attachment is one character long, so a replaced mention shortens the text by 7.
        if (result.length() != runs.length() - 7 * replacements.size())
            ADD_FAILURE() << "a mention was not replaced";
    };
    const double ratio = base::test::timeRatioOfTenfoldInput(mentions, replace, 2'000);
    EXPECT_LT(ratio, 30) << "ten times the mentions took " << ratio << " times as long";
}

} // namespace
} // namespace ui

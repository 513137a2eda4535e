/*
 * Checks how code points are sorted into character classes, how decimal digits are valued, and how
 * text is searched and split by what a reader sees as one character. The strings are UTF-8, but
 * the ranges count UTF-16 units, so an emoji outside the basic plane takes two. Splitting keeps
 * combining marks, flags, joined emoji and skin tones in one piece, and the index and range
 * lookups widen to those same pieces.
 */
#include "base/CharacterClass.h"

#include <string>
#include <vector>

#include "base/ComposedCharacters.h"
#include "base/test/PlatformTest.h"

namespace base::test {
namespace {

using CharacterClassTest = PlatformTest;
using C = CharacterClass;

TEST_F(CharacterClassTest, MembershipByGeneralCategory)
{
    // Classes may overlap or exclude each other in ways worth keeping: the combining acute is both
    // Letter and NonBase, the Roman numeral twelve is Alphanumeric but no DecimalDigit, and plus
    // is a Symbol, not Punctuation. A line feed is a Newline but not Whitespace; the combined
    // class takes both.
    struct Case {
        char32_t codePoint;
        CharacterClass characterClass;
        bool expected;
    } cases[] = {
        { U'a', C::Letter, true }, { U'Ж', C::Letter, true }, { U'中', C::Letter, true }, { 0x0301, C::Letter, true },
        { U'1', C::Letter, false }, { U'٣', C::DecimalDigit, true }, { U'Ⅻ', C::DecimalDigit, false },
        { U'Ⅻ', C::Alphanumeric, true }, { U'_', C::Alphanumeric, false }, { U'!', C::Punctuation, true },
        { U'«', C::Punctuation, true }, { U'、', C::Punctuation, true }, { U'+', C::Punctuation, false },
        { U'+', C::Symbol, true }, { U'€', C::Symbol, true }, { 0x1F600, C::Symbol, true },
        { U'\t', C::Whitespace, true }, { 0x00A0, C::Whitespace, true }, { 0x3000, C::Whitespace, true },
        { U'\n', C::Whitespace, false }, { U'\n', C::Newline, true }, { 0x2028, C::Newline, true },
        { 0x0085, C::WhitespaceAndNewline, true }, { U' ', C::WhitespaceAndNewline, true },
        { U'x', C::WhitespaceAndNewline, false }, { 0x200B, C::Control, true }, { 0x0007, C::Control, true },
        { U'Ǆ', C::Uppercase, true }, { U'ǅ', C::CapitalizedLetter, true }, { U'ǆ', C::Lowercase, true },
        { U'A', C::Lowercase, false }, { 0x0301, C::NonBase, true }, { U'e', C::NonBase, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(isCharacterInClass(c.codePoint, c.characterClass), c.expected)
            << std::hex << static_cast<uint32_t>(c.codePoint) << " class " << static_cast<int>(c.characterClass);
}

// Every script's decimal digits read as their values; other numerals and
// letters are no digits.
TEST_F(CharacterClassTest, DecimalDigitValuesOfEveryScript)
{
    // -1 stands for no digit, since 0 is a real value. A superscript two is a numeral but not a
    // decimal digit.
    const struct Case {
        char32_t codePoint;
        int value;
    } cases[] = {
        { U'0', 0 }, { U'7', 7 }, { U'٣', 3 }, { U'۹', 9 }, { U'५', 5 }, { U'８', 8 }, { U'๑', 1 },
        { U'Ⅻ', -1 }, { U'²', -1 }, { U'a', -1 }, { U'-', -1 }, { kReplacementCharacter, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalDigitValue(c.codePoint), c.value) << std::hex << static_cast<uint32_t>(c.codePoint);
}

TEST_F(CharacterClassTest, FirstAndLastCharacterOfAClass)
{
    std::string text = "\xF0\x9F\x98\x80 Hi, there!";
    // The emoji takes units 0 and 1, so the comma is at 5 and the exclamation mark at 12. Passing
    // true searches from the end.
    EXPECT_EQ(rangeOfCharacterFromClass(text, C::Punctuation), (Range { 5, 1 }));
    EXPECT_EQ(rangeOfCharacterFromClass(text, C::Punctuation, true), (Range { 12, 1 }));
    EXPECT_EQ(rangeOfCharacterFromClass(text, C::Symbol), (Range { 0, 2 }));
    EXPECT_EQ(rangeOfCharacterFromClass(text, C::DecimalDigit), (Range { kNotFound, 0 }));
    EXPECT_EQ(rangeOfCharacterFromClass("", C::Letter), (Range { kNotFound, 0 }));
}

TEST_F(CharacterClassTest, ComposedCharacterSequences)
{
    // e + combining acute, the German flag, a family joined by zero-width joiners,
    // a thumbs-up with a skin tone, and an invalid byte.
    std::string text = "e\xCC\x81" "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"
                       "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
                       "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "\xff" "a";
    // In UTF-16 units, e and its accent take 2, the flag 2+2, the family 2+1+2+1+2 = 8, the thumb
    // with its skin tone 2+2, and the invalid byte counts as 1. That makes 20 with the final
    // letter.
    std::vector<Range> expected { { 0, 2 }, { 2, 4 }, { 6, 8 }, { 14, 4 }, { 18, 1 }, { 19, 1 } };
    EXPECT_EQ(composedCharacterSequenceRanges(text), expected);

    std::vector<std::string> pieces;
    // Returning false stops the walk, which happens once the third piece is stored. The view is
    // copied into a string to outlast the callback.
    enumerateComposedCharacterSequences(text, [&](std::string_view sequence, Range) {
        pieces.emplace_back(sequence);
        return pieces.size() < 3;
    });
    EXPECT_EQ(pieces, (std::vector<std::string> { "e\xCC\x81", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
                                                  "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7" }));

    EXPECT_EQ(rangeOfComposedCharacterSequenceAtIndex(text, 1), (Range { 0, 2 }));
    EXPECT_EQ(rangeOfComposedCharacterSequenceAtIndex(text, 9), (Range { 6, 8 }));
    // An index past the end gives an empty range at the end, 20, rather than kNotFound.
    EXPECT_EQ(rangeOfComposedCharacterSequenceAtIndex(text, 99), (Range { 20, 0 }));
    // Units 1 and 2 are the accent and the first half of the flag, so both whole pieces are
    // returned, 0 to 5. The next range is cut off at the end of the text: from 14, where the thumb
    // starts, to 20.
    EXPECT_EQ(rangeOfComposedCharacterSequencesForRange(text, { 1, 2 }), (Range { 0, 6 }));
    EXPECT_EQ(rangeOfComposedCharacterSequencesForRange(text, { 15, 50 }), (Range { 14, 6 }));
    EXPECT_TRUE(composedCharacterSequenceRanges("").empty());
}

} // namespace
} // namespace base::test

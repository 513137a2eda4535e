/*
 * Pins down string helpers that hold text as UTF-8 bytes but give lengths, positions and ranges in
 * UTF-16 units. A range from a search can be passed on to cut out the match, so all of these must
 * count alike. An invalid byte counts as one replacement character when text is measured or
 * converted, while percent and Base64 decoding answer nullopt for bad input. The checks are
 * largely tables of input and expected result, and failures show the text with its unprintable
 * bytes escaped.
 */
#include "base/Strings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

using base::CharacterSet;
using base::kNotFound;
using base::Range;

namespace {

// Text of 1-, 2-, 3- and 4-byte characters: 'a' (1 unit), U+1F600 (2 units),
// 'b', U+20AC (1 unit). UTF-16 positions: a=0, pair=1..2, b=3, euro=4; bytes: a=0,
// pair=1..4, b=5, euro=6..8.
constexpr std::string_view kMixed = "a\U0001F600b\u20AC";

// Makes text readable in failure messages even when it is not valid UTF-8: printable ASCII stays,
// and any other byte becomes an escape, so U+00E9 shows as \xC3\xA9.
std::string trace(std::string_view text)
{
    std::string out;
    // Read as plain char, a byte from 0x80 up could be negative, and the format would then print
    // it widened to eight hex digits.
    for (unsigned char c : text) {
        // A backslash, an x, two digits and the closing zero fill the five bytes exactly.
        char hex[5];
        snprintf(hex, sizeof hex, "\\x%02X", c);
        out += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : std::string(hex);
    }
    return out;
}

} // namespace

// ---- Range ----

TEST(StringsRange, NotFoundIsTheLargestSignedValue)
{
    EXPECT_EQ(kNotFound, static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
    // Being found depends on the location alone, so an empty range at 0 counts as found.
    EXPECT_FALSE((Range { kNotFound, 0 }).found());
    EXPECT_TRUE((Range { 0, 0 }).found());
}

TEST(StringsRange, MaxSaturatesInsteadOfWrapping)
{
    EXPECT_EQ((Range { 3, 4 }).max(), 7u);
    // Plain addition would wrap round to 4, an end that lies before the start at 5.
    EXPECT_EQ((Range { 5, std::numeric_limits<uint64_t>::max() }).max(), std::numeric_limits<uint64_t>::max());
}

TEST(StringsRange, ContainsLocationIsHalfOpen)
{
    struct Case { Range range; uint64_t position; bool expected; };
    // The range of 3 from 2 covers 2, 3 and 4, so its end, 5, is outside. An empty range contains
    // no position, not even its own location.
    const Case cases[] = {
        { { 2, 3 }, 1, false }, { { 2, 3 }, 2, true }, { { 2, 3 }, 4, true },
        { { 2, 3 }, 5, false }, { { 2, 0 }, 2, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range.location << "+" << c.range.length << " @" << c.position);
        EXPECT_EQ(c.range.containsLocation(c.position), c.expected);
    }
}

TEST(StringsRange, ContainmentAndIntersection)
{
    struct Case { Range a; Range b; bool aContainsB; Range intersection; bool intersects; };
    // An overlap runs from the later start to the earlier end: 0 to 5 and 3 to 8 share 3 to 5,
    // which is location 3 and length 2. An empty range at the end of another is contained in it,
    // yet the two do not intersect, so one answer cannot stand in for the other.
    const Case cases[] = {
        { { 0, 10 }, { 2, 3 }, true, { 2, 3 }, true },
        { { 2, 3 }, { 0, 10 }, false, { 2, 3 }, true },
        { { 0, 5 }, { 3, 5 }, false, { 3, 2 }, true },
        { { 0, 5 }, { 5, 5 }, false, { 5, 0 }, false }, // touching: empty at the boundary
        { { 0, 5 }, { 7, 1 }, false, { 0, 0 }, false }, // apart
        { { 0, 5 }, { 5, 0 }, true, { 5, 0 }, false },
        { { 4, 4 }, { 4, 4 }, true, { 4, 4 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.location << "+" << c.a.length << " / " << c.b.location << "+" << c.b.length);
        EXPECT_EQ(c.a.contains(c.b), c.aContainsB);
        EXPECT_EQ(base::intersectionRange(c.a, c.b), c.intersection);
        // Containment depends on the order of the two ranges, but the intersection must not.
        EXPECT_EQ(base::intersectionRange(c.b, c.a), c.intersection);
        EXPECT_EQ(c.a.intersects(c.b), c.intersects);
    }
}

// ---- UTF-16 views ----

TEST(StringsUtf16, LengthCountsUtf16Units)
{
    struct Case { std::string_view text; uint64_t units; };
    // The count goes by code point and not by bytes: up to U+FFFF a character is one unit, above
    // that two. The mixed text has 9 bytes and 1 + 2 + 1 + 1 = 5 units.
    const Case cases[] = {
        { "", 0 },
        { "hello", 5 },
        { "\u00E9", 1 },          // 2-byte sequence
        { "\u20AC", 1 },          // 3-byte sequence
        { "\uFFFF", 1 },          // largest 3-byte
        { "\U0001F600", 2 },      // 4-byte sequence: a surrogate pair
        { "\U0010FFFF", 2 },
        { kMixed, 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.text));
        EXPECT_EQ(base::utf16Length(c.text), c.units);
        // The length is also compared with a real conversion, since callers use it as the bound
        // for positions in the converted text.
        EXPECT_EQ(base::utf8ToUtf16(c.text).size(), c.units);
    }
}

TEST(StringsUtf16, OffsetConversionClampsAndNeverSplitsACharacter)
{
    struct Case { uint64_t utf16; size_t byte; };
    // In this table utf16 is the input and byte the expected result; in the next one the roles are
    // swapped.
    const Case toBytes[] = {
        { 0, 0 }, { 1, 1 }, { 2, 1 } /* inside the pair: back to its start */, { 3, 5 }, { 4, 6 }, { 5, 9 }, { 99, 9 },
    };
    for (const Case& c : toBytes) {
        SCOPED_TRACE(c.utf16);
        EXPECT_EQ(base::utf8OffsetFromUtf16(kMixed, c.utf16), c.byte);
    }
    // Bytes 2 to 4 lie inside the emoji that starts at byte 1, so they map back to unit 1. Byte 8
    // is inside the euro sign and maps to unit 4. Offsets past byte 9 give the full length, 5.
    const Case toUnits[] = {
        { 0, 0 }, { 1, 1 }, { 1, 2 }, { 1, 4 } /* inside the emoji */, { 3, 5 }, { 4, 6 }, { 4, 8 }, { 5, 9 }, { 5, 99 },
    };
    for (const Case& c : toUnits) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(base::utf16OffsetFromUtf8(kMixed, c.byte), c.utf16);
    }
}

TEST(StringsUtf16, SubstringKeepsOnlyWholeCharactersInsideTheRange)
{
    const std::string emoji = "\U0001F600";
    struct Case { Range range; std::string expected; };
    // The start is rounded forward and the end backward. Rounding both back, as the offset
    // conversion does, would turn units 2 to 3 into bytes 1 to 5 and return the whole emoji for a
    // range that covers only its second half.
    const Case cases[] = {
        { { 0, 1 }, "a" },
        { { 1, 2 }, emoji },
        { { 0, 3 }, "a" + emoji },
        { { 1, 1 }, "" },               // first half of the pair only
        { { 2, 1 }, "" },               // second half only
        { { 2, 2 }, "b" },              // starts inside the pair: moves past it
        { { 0, 2 }, "a" },              // ends inside the pair: moves back before it
        { { 4, 1 }, "\u20AC" },
        { { 3, 99 }, "b\u20AC" },       // clamped at the end
        { { 5, 1 }, "" },
        { { 99, 1 }, "" },
        { { kNotFound, 0 }, "" },
        { { 0, std::numeric_limits<uint64_t>::max() }, std::string(kMixed) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range.location << "+" << c.range.length);
        std::string sub = base::substringWithRange(kMixed, c.range);
        EXPECT_EQ(sub, c.expected);
        // Rounding inward can shorten the result but never lengthen it, so a caller may rely on
        // the requested length as an upper limit.
        EXPECT_LE(base::utf16Length(sub), c.range.length);
    }
}

TEST(StringsUtf16, CharacterAtIndexGivesUtf16Units)
{
    EXPECT_EQ(base::characterAtIndex(kMixed, 0), u'a');
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, are added to 0xD800 and its lower
    // ten, 0x200, to 0xDC00, which gives D83D and DE00.
    EXPECT_EQ(base::characterAtIndex(kMixed, 1), char16_t(0xD83D));
    EXPECT_EQ(base::characterAtIndex(kMixed, 2), char16_t(0xDE00));
    EXPECT_EQ(base::characterAtIndex(kMixed, 3), u'b');
    EXPECT_EQ(base::characterAtIndex(kMixed, 4), char16_t(0x20AC));
    // Index 5 equals the length, so it is already past the last unit and gives nullopt.
    EXPECT_EQ(base::characterAtIndex(kMixed, 5), std::nullopt);
    EXPECT_EQ(base::characterAtIndex("", 0), std::nullopt);
}

TEST(StringsUtf16, ConversionRoundTripsAndMendsLoneSurrogates)
{
    // The last text joins the first and last characters of the longer encodings, where an error in
    // a length limit would show first.
    const std::string_view texts[] = { "", "plain", kMixed, "\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF" };
    for (std::string_view text : texts) {
        SCOPED_TRACE(trace(text));
        EXPECT_EQ(base::utf16ToUtf8(base::utf8ToUtf16(text)), text);
    }
    EXPECT_EQ(base::utf8ToUtf16(kMixed), u"a\U0001F600b\u20AC");
    // Lone surrogates are given by number, because a universal character name may not denote one.
    // In the third string the x after the high half must survive and not be taken for the missing
    // low half.
    const std::u16string lone[] = { { u'a', char16_t(0xD83D) }, { char16_t(0xDE00), u'b' }, { char16_t(0xD83D), u'x' } };
    const std::string expected[] = { "a\uFFFD", "\uFFFDb", "\uFFFDx" };
    for (size_t i = 0; i < std::size(lone); ++i)
        EXPECT_EQ(base::utf16ToUtf8(lone[i]), expected[i]);
}

TEST(StringsUtf16, EncodeDecodeBoundaryCodePoints)
{
    // The values stand on both sides of each change in encoded length (0x7F and 0x80, 0x7FF and
    // 0x800, 0xFFFF and 0x10000) and at both edges of the surrogate gap.
    for (char32_t cp : { 0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFDu, 0xFFFFu, 0x10000u, 0x10FFFFu }) {
        SCOPED_TRACE(static_cast<uint32_t>(cp));
        std::string encoded;
        base::appendUtf8(encoded, cp);
        base::Utf8Char decoded = base::decodeUtf8(encoded, 0);
        EXPECT_EQ(decoded.codePoint, cp);
        EXPECT_EQ(decoded.size, encoded.size());
        EXPECT_TRUE(base::isValidUtf8(encoded));
    }
    // Surrogates and values above 0x10FFFF have no UTF-8 form, so the replacement character is
    // appended in their place and the output stays valid.
    for (char32_t cp : { 0xD800u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu }) {
        std::string encoded;
        base::appendUtf8(encoded, cp);
        EXPECT_EQ(encoded, "\uFFFD");
    }
    // At the end of the text the size is 0, so a loop that advances by it has to test for the end
    // or it would stand still.
    EXPECT_EQ(base::decodeUtf8("ab", 2).size, 0u);
}

// ---- Invalid UTF-8 ----

TEST(StringsInvalidUtf8, EachInvalidByteIsOneReplacementCharacter)
{
    struct Case { std::string_view text; std::u16string expected; };
    // After a failed sequence decoding moves on by one byte only. For E2 82 41, E2 lacks its third
    // byte, 82 is then a stray continuation and 41 is read as A: three units from three bytes.
    // Some literals are split because a hex escape takes in every hex digit that follows, and both
    // b and A are such digits.
    const Case cases[] = {
        { "\x80", u"\uFFFD" },                                   // stray continuation
        { "a\xBF" "b", u"a\uFFFDb" },
        { "a\xC3", u"a\uFFFD" },                                 // truncated 2-byte at the end
        { "\xE2\x82", u"\uFFFD\uFFFD" },                         // truncated 3-byte
        { "\xE2\x82" "A", u"\uFFFD\uFFFDA" },                    // truncated, then ASCII
        { "\xF0\x9F\x98", u"\uFFFD\uFFFD\uFFFD" },               // truncated 4-byte
        { "\xC0\x80", u"\uFFFD\uFFFD" },                         // overlong NUL
        { "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD" },               // overlong '/'
        { "\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD" },     // overlong '/'
        { "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD" },               // encoded surrogate
        { "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD" },     // past U+10FFFF
        { "\xF5\xFE\xFF", u"\uFFFD\uFFFD\uFFFD" },               // never valid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.text));
        EXPECT_FALSE(base::isValidUtf8(c.text));
        EXPECT_EQ(base::utf8ToUtf16(c.text), c.expected);
        EXPECT_EQ(base::utf16Length(c.text), c.expected.size());
    }
    // A replacement character may be real text, so finding one in converted output does not prove
    // that the input was invalid.
    EXPECT_TRUE(base::isValidUtf8("genuine \uFFFD is valid"));
}

TEST(StringsInvalidUtf8, EveryOperationSurvivesInvalidInput)
{
    const std::string_view texts[] = { "\x80", "a\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xED\xA0\x80 x \xFF", "%\xC3" };
    const auto& set = CharacterSet::whitespaceAndNewlineCharacterSet();
    for (std::string_view text : texts) {
        SCOPED_TRACE(trace(text));
        uint64_t length = base::utf16Length(text);
        // The index goes one past the length to cover positions outside the text. Since i is at
        // most length + 1, the unsigned bound of the inner loop cannot wrap below zero.
        for (uint64_t i = 0; i <= length + 1; ++i) {
            EXPECT_EQ(base::characterAtIndex(text, i).has_value(), i < length);
            EXPECT_LE(base::utf8OffsetFromUtf16(text, i), text.size());
            for (uint64_t n = 0; n <= length + 1 - i; ++n)
                EXPECT_LE(base::substringWithRange(text, { i, n }).size(), text.size());
        }
        for (size_t b = 0; b <= text.size() + 1; ++b)
            EXPECT_LE(base::utf16OffsetFromUtf8(text, b), length);
        // Invalid bytes are not members of the whitespace sets: they survive trimming.
        EXPECT_EQ(base::stringByTrimmingCharactersInSet(" \n" + std::string(text) + "\t", set), text);
        EXPECT_EQ(base::caseInsensitiveCompare(text, text), 0);
        // Even the texts without a percent sign are refused, because the decoded result as a whole
        // must be valid UTF-8.
        EXPECT_FALSE(base::stringByRemovingPercentEncoding(text).has_value());
        std::string encoded = base::stringByAddingPercentEncodingWithAllowedCharacters(text, CharacterSet::urlQueryAllowedCharacterSet());
        // Each byte outside ASCII is written as an escape, so even invalid input gives plain
        // ASCII: the byte 80 becomes %80.
        EXPECT_TRUE(base::isValidUtf8(encoded));
    }
}

// ---- Comparison and case ----

TEST(StringsCase, CaseInsensitiveCompareFoldsLatinLetters)
{
    struct Case { std::string_view a; std::string_view b; int expected; };
    // Characters are folded one by one and then compared by UTF-16 unit. U+FF21 therefore sorts
    // after U+1F600, whose first unit is D83D, although its code point is smaller. The
    // multiplication and division signs lie 0x20 apart just like the letter pairs around them, so
    // folding by that distance alone would wrongly make them equal.
    const Case cases[] = {
        { "", "", 0 },
        { "abc", "ABC", 0 },
        { "a", "B", -1 },
        { "B", "a", 1 },
        { "ab", "ABC", -1 },                      // a prefix sorts first
        { "\u00C9COLE", "\u00E9cole", 0 },        // Latin-1
        { "\u0178", "\u00FF", 0 },                // Y with diaeresis: upper in Extended-A, lower in Latin-1
        { "\u0100\u0139\u014A\u017D", "\u0101\u013A\u014B\u017E", 0 }, // both parities of Extended-A
        { "\u017F", "S", 0 },                     // long s
        { "\u00D7", "\u00F7", -1 },               // multiplication sign is not a letter
        { "\u00DF", "ss", 1 },                    // no full folding: sharp s stays itself
        { "\uFF21", "\U0001F600", 1 },            // UTF-16 order: U+FF21 after the surrogates
        { "\u00E9", "\uFF21", -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.a) + " vs " + trace(c.b));
        EXPECT_EQ(base::caseInsensitiveCompare(c.a, c.b), c.expected);
        // Swapping the arguments must flip the sign, or sorting with this comparison would not be
        // consistent. The results are exactly -1, 0 and 1.
        EXPECT_EQ(base::caseInsensitiveCompare(c.b, c.a), -c.expected);
        EXPECT_EQ(base::caseInsensitiveEquals(c.a, c.b), c.expected == 0);
    }
}

TEST(StringsCase, PrefixAndSuffix)
{
    struct Case { std::string_view text; std::string_view part; bool prefix; bool suffix; bool prefixCI; bool suffixCI; };
    // An empty part is a prefix and suffix of any text. A part longer than the text never matches,
    // even when all of the text agrees with its beginning.
    const Case cases[] = {
        { "Hello", "", true, true, true, true },
        { "Hello", "He", true, false, true, false },
        { "Hello", "he", false, false, true, false },
        { "Hello", "LO", false, false, false, true },
        { "Hello", "Hello!", false, false, false, false },
        { "\u00C9cole", "\u00E9C", false, false, true, false },
        { "", "a", false, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.text) + " / " + trace(c.part));
        EXPECT_EQ(base::hasPrefix(c.text, c.part), c.prefix);
        EXPECT_EQ(base::hasSuffix(c.text, c.part), c.suffix);
        EXPECT_EQ(base::hasPrefixCaseInsensitive(c.text, c.part), c.prefixCI);
        EXPECT_EQ(base::hasSuffixCaseInsensitive(c.text, c.part), c.suffixCI);
    }
}

TEST(StringsCase, AsciiCaseMappingLeavesOtherBytesAlone)
{
    // The brackets, at sign, braces and backquote are neighbours of the letter ranges in ASCII, so
    // a limit that is off by one would change them. The bytes of the accented letters must pass
    // through whole, or the text would become invalid.
    EXPECT_EQ(base::asciiLowercase("Hello \u00C9 [Z]@ 09"), "hello \u00C9 [z]@ 09");
    EXPECT_EQ(base::asciiUppercase("hello \u00E9 {a}` 09"), "HELLO \u00E9 {A}` 09");
}

// ---- Trimming ----

TEST(StringsTrim, TrimmingTable)
{
    enum class Ends { Both, Leading, Trailing };
    const CharacterSet& ws = CharacterSet::whitespaceCharacterSet();
    const CharacterSet& wsnl = CharacterSet::whitespaceAndNewlineCharacterSet();
    // Members are whole characters, not bytes. U+00E8 and U+00E9 both begin with the byte C3, so
    // trimming by bytes would damage the letter that is not in the set.
    const CharacterSet xy = CharacterSet::characterSetWithCharactersInString("xy\u00E9");
    const CharacterSet emoji(U"\U0001F600");
    struct Case { const CharacterSet* set; Ends ends; std::string_view text; std::string_view expected; };
    // Trimming stops at the first character outside the set from either end. In the first row
    // using xy, three characters go from the front up to the a and two from the back down to the
    // b; the x and y between them stay.
    const Case cases[] = {
        { &ws, Ends::Both, "", "" },
        { &ws, Ends::Both, " \t ", "" },
        { &ws, Ends::Both, "  a b\t", "a b" },
        { &ws, Ends::Both, "\n a \n", "\n a \n" },               // newlines are not whitespace
        { &ws, Ends::Both, "\u00A0\u3000x\u2009\u202F", "x" },   // Unicode spaces
        { &ws, Ends::Both, "\u2028x\u0085", "\u2028x\u0085" },
        { &wsnl, Ends::Both, "\n a \n", "a" },
        { &wsnl, Ends::Both, "\r\n\v\f x \u0085\u2028\u2029\u00A0", "x" },
        { &wsnl, Ends::Leading, " \n a \n", "a \n" },
        { &wsnl, Ends::Trailing, " \n a \n", " \n a" },
        { &wsnl, Ends::Leading, " \n ", "" },
        { &wsnl, Ends::Trailing, " \n ", "" },
        { &xy, Ends::Both, "xy\u00E9axyby\u00E9", "axyb" },
        { &xy, Ends::Both, "\u00E8x", "\u00E8" },                  // a different accented letter stays
        { &emoji, Ends::Both, "\U0001F600hi\U0001F600", "hi" },
        { &ws, Ends::Both, " \x80 ", "\x80" },                     // an invalid byte is not a member
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.text));
        std::string result = c.ends == Ends::Both ? base::stringByTrimmingCharactersInSet(c.text, *c.set)
            : c.ends == Ends::Leading             ? base::stringByTrimmingLeadingCharactersInSet(c.text, *c.set)
                                                  : base::stringByTrimmingTrailingCharactersInSet(c.text, *c.set);
        EXPECT_EQ(result, c.expected);
    }
}

// ---- Splitting, joining, replacing, finding ----

TEST(StringsSplit, ComponentsSeparatedByString)
{
    using Parts = std::vector<std::string>;
    struct Case { std::string_view text; std::string_view separator; Parts expected; };
    // A text with n separators gives n + 1 parts, so an empty text gives one empty part. Matches
    // are taken from left to right without overlap, which is why three colons leave one at the
    // start of the second part. An empty separator does not split at all.
    const Case cases[] = {
        { "a,,b", ",", { "a", "", "b" } },
        { "", ",", { "" } },
        { ",", ",", { "", "" } },
        { ",a,", ",", { "", "a", "" } },
        { "abc", ",", { "abc" } },
        { "a::b::", "::", { "a", "b", "" } },
        { "a:::b", "::", { "a", ":b" } },
        { "abc", "", { "abc" } },
        { "x\U0001F600y", "\U0001F600", { "x", "y" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.text) + " by " + trace(c.separator));
        Parts parts = base::componentsSeparatedByString(c.text, c.separator);
        EXPECT_EQ(parts, c.expected);
        // Joining with the same separator restores the text, which holds only because empty parts
        // are kept.
        EXPECT_EQ(base::componentsJoinedByString(parts, c.separator), c.text);
    }
    // No parts and one empty part join to the same empty text, so splitting cannot give back an
    // empty list.
    EXPECT_EQ(base::componentsJoinedByString(Parts {}, ","), "");
}

TEST(StringsSplit, ReplacingOccurrences)
{
    struct Case { std::string_view text; std::string_view target; std::string_view replacement; std::string_view expected; };
    // After a match the search goes on behind it in the source text: in aaa the match takes units
    // 0 and 1, and the a left over is copied, giving ba. An empty target would match everywhere,
    // so it leaves the text as it is.
    const Case cases[] = {
        { "a.b.c", ".", "::", "a::b::c" },
        { "aaa", "aa", "b", "ba" },               // non-overlapping, left to right
        { "ab", "a", "aa", "aab" },               // the replacement is not searched again
        { "abc", "", "x", "abc" },
        { "abc", "z", "x", "abc" },
        { "", "a", "b", "" },
        { "caf\u00E9 caf\u00E9", "\u00E9", "e", "cafe cafe" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.text));
        EXPECT_EQ(base::stringByReplacingOccurrencesOfString(c.text, c.target, c.replacement), c.expected);
    }
}

TEST(StringsSplit, RangeOfStringCountsUtf16Units)
{
    struct Case { std::string_view text; std::string_view needle; Range expected; };
    // In the mixed text b is at byte 5, but the expected location is 3, because the emoji before
    // it has four bytes and only two units. An empty needle counts as not found.
    const Case cases[] = {
        { kMixed, "a", { 0, 1 } },
        { kMixed, "\U0001F600", { 1, 2 } },
        { kMixed, "b", { 3, 1 } },
        { kMixed, "b\u20AC", { 3, 2 } },
        { "abcabc", "c", { 2, 1 } },              // the first occurrence
        { "abc", "d", { kNotFound, 0 } },
        { "abc", "", { kNotFound, 0 } },
        { "", "a", { kNotFound, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.text) + " in " + trace(c.needle));
        Range found = base::rangeOfString(c.text, c.needle);
        EXPECT_EQ(found, c.expected);
        // A range that was found must cut the needle back out; a range that was not found would
        // give an empty string and has nothing to compare.
        if (found.found()) {
            EXPECT_EQ(base::substringWithRange(c.text, found), c.needle);
        }
    }
}

// ---- Percent-encoding ----

TEST(StringsPercent, HexDigitsOfEitherCaseHaveTheirValueAndNothingElseDoes)
{
    // The rejected characters include the direct neighbours of the digit and letter ranges. The
    // byte C3 is negative where char is signed, so it must still come out as no digit.
    const std::pair<char, int> cases[] = { { '0', 0 }, { '9', 9 }, { 'a', 10 }, { 'F', 15 }, { 'f', 15 },
                                           { 'g', -1 }, { 'G', -1 }, { '/', -1 }, { ':', -1 }, { '@', -1 },
                                           { '`', -1 }, { ' ', -1 }, { '\0', -1 }, { '\xC3', -1 } };
    for (const auto& [c, value] : cases)
        EXPECT_EQ(base::hexDigitValue(c), value) << int(static_cast<unsigned char>(c));
}

TEST(StringsPercent, EncodingEscapesBytesOutsideTheSetInUpperCaseHex)
{
    const CharacterSet& query = CharacterSet::urlQueryAllowedCharacterSet();
    const CharacterSet& path = CharacterSet::urlPathAllowedCharacterSet();
    const CharacterSet& alnum = CharacterSet::alphanumericCharacterSet();
    struct Case { std::string_view text; const CharacterSet* set; std::string_view expected; };
    // The query set leaves the ampersand and the equals sign alone, so it suits a whole query; a
    // single value that contains them needs a narrower set such as the alphanumeric one. Escapes
    // are made per byte: U+00E9 and the emoji have 2 + 4 bytes and give six.
    const Case cases[] = {
        { "", &query, "" },
        { "a b&c=d?e;f", &query, "a%20b&c=d?e;f" },
        { "a b&c=d?e;f", &path, "a%20b&c=d%3Fe%3Bf" },
        { "a b&c=d?e;f", &alnum, "a%20b%26c%3Dd%3Fe%3Bf" },
        { "100%", &query, "100%25" },
        { "\n#[]\"<>\\^`{|}", &query, "%0A%23%5B%5D%22%3C%3E%5C%5E%60%7B%7C%7D" },
        { "\u00E9\U0001F600", &query, "%C3%A9%F0%9F%98%80" },
        { "-._~!$'()*+,/:@", &path, "-._~!$'()*+,/:@" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.text));
        EXPECT_EQ(base::stringByAddingPercentEncodingWithAllowedCharacters(c.text, *c.set), c.expected);
    }
}

TEST(StringsPercent, RoundTripsEveryAsciiCharacterAndUnicode)
{
    std::string text;
    // The characters include the percent sign, which has to be escaped itself, or decoding would
    // take it for the start of an escape.
    for (int c = 1; c < 0x80; ++c)
        text.push_back(static_cast<char>(c));
    text += "\u00E9\u20AC\U0001F600";
    for (const CharacterSet* set : { &CharacterSet::urlQueryAllowedCharacterSet(),
                                     &CharacterSet::urlPathAllowedCharacterSet(),
                                     &CharacterSet::alphanumericCharacterSet() }) {
        std::string encoded = base::stringByAddingPercentEncodingWithAllowedCharacters(text, *set);
        EXPECT_EQ(base::stringByRemovingPercentEncoding(encoded), text);
    }
}

TEST(StringsPercent, DecodingTable)
{
    using std::nullopt;
    struct Case { std::string_view text; std::optional<std::string> plain; std::optional<std::string> form; };
    // The two decoders differ only for a plus sign, which form decoding reads as a space. That
    // must happen before escapes are resolved: in a+b%2B the first plus becomes a space, while the
    // escaped one stays a plus. Validity is judged on the decoded bytes, so well-formed escapes
    // can still give nullopt.
    const Case cases[] = {
        { "", "", "" },
        { "plain", "plain", "plain" },
        { "%e2%82%AC", "\u20AC", "\u20AC" },      // either case of hex
        { "100%25", "100%", "100%" },
        { "%2525", "%25", "%25" },                // decoded once only
        { "a+b%2B", "a+b+", "a b+" },
        { "%00", std::string(1, '\0'), std::string(1, '\0') },
        { "%G1", nullopt, nullopt },              // not hex
        { "%1G", nullopt, nullopt },
        { "%4", nullopt, nullopt },               // truncated
        { "abc%", nullopt, nullopt },
        { "%", nullopt, nullopt },
        { "%C3", nullopt, nullopt },              // result is a lone lead byte
        { "%FF", nullopt, nullopt },
        { "%C0%80", nullopt, nullopt },           // overlong
        { "%ED%A0%80", nullopt, nullopt },        // encoded surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.text));
        EXPECT_EQ(base::stringByRemovingPercentEncoding(c.text), c.plain);
        EXPECT_EQ(base::stringByRemovingFormEncoding(c.text), c.form);
    }
    // A view that ends inside an escape must not read the bytes beyond it.
    const std::string_view cut = std::string_view("x%41", 3);
    // The view holds x%4, and the 1 that follows in the literal would complete the escape to an A
    // if it were read.
    EXPECT_EQ(base::stringByRemovingPercentEncoding(cut), std::nullopt);
}

// ---- Base64 ----

TEST(StringsBase64, RoundTripsAllByteValues)
{
    std::vector<uint8_t> bytes(256);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i);
    std::string encoded = base::base64EncodedString(bytes);
    // The 256 bytes make 85 groups of three, or 340 characters, and the one byte left over takes
    // four more with its padding.
    EXPECT_EQ(encoded.size(), 344u);
    EXPECT_TRUE(encoded.starts_with("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8g"));
    EXPECT_TRUE(encoded.ends_with("/P3+/w=="));
    EXPECT_EQ(base::dataWithBase64EncodedString(encoded), bytes);
}

TEST(StringsBase64, KnownVectorsOfEveryTailLength)
{
    // Entry n is the encoding of the first n bytes of the text. One byte left over needs two
    // padding signs, two bytes need one, and a full group of three needs none.
    const std::string_view encoded[] = { "", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=" };
    const std::string_view text = "fooba";
    for (size_t n = 0; n < std::size(encoded); ++n) {
        SCOPED_TRACE(n);
        std::string_view plain = text.substr(0, n);
        EXPECT_EQ(base::base64EncodedString(plain), encoded[n]);
        std::optional<std::vector<uint8_t>> decoded = base::dataWithBase64EncodedString(encoded[n]);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
}

TEST(StringsBase64, BadInputIsRejected)
{
    using Options = base::Base64DecodingOptions;
    struct Case { std::string_view text; Options options; std::optional<std::string> expected; };
    // Ignoring unknown characters drops them before the padding is checked, so a line break
    // between two padding signs does no harm. The other rules stay in force: the length must still
    // be completed by padding, and nothing may follow it.
    const Case cases[] = {
        { "Zg", Options::None, std::nullopt },                       // missing padding
        { "Zg=", Options::None, std::nullopt },
        { "Z===", Options::None, std::nullopt },                     // too much padding
        { "====", Options::None, std::nullopt },
        { "=", Options::None, std::nullopt },
        { "A", Options::None, std::nullopt },
        { "Zg==Zg==", Options::None, std::nullopt },                 // data after padding
        { "Zm=9", Options::None, std::nullopt },
        { "Zm9v!", Options::None, std::nullopt },                    // unknown character
        { "Zm9v\nYmE=", Options::None, std::nullopt },
        { "Zm9v-_==", Options::None, std::nullopt },                 // URL-safe alphabet is not this one
        { "Zm9v\r\nYmE=", Options::IgnoreUnknownCharacters, "fooba" },
        { " Zm 9v ", Options::IgnoreUnknownCharacters, "foo" },
        { "Zg=\n=", Options::IgnoreUnknownCharacters, "f" },
        { "Zg\n", Options::IgnoreUnknownCharacters, std::nullopt },   // ignoring does not excuse missing padding
        { "Zg==\nZg==", Options::IgnoreUnknownCharacters, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(trace(c.text));
        std::optional<std::vector<uint8_t>> decoded = base::dataWithBase64EncodedString(c.text, c.options);
        // Stopping here on a mismatch keeps the comparison below from reading an expected value
        // that is not there.
        ASSERT_EQ(decoded.has_value(), c.expected.has_value());
        if (decoded) {
            EXPECT_EQ(std::string(decoded->begin(), decoded->end()), *c.expected);
        }
    }
}

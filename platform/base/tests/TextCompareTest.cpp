/*
 * Pins down how UTF-8 text is compared, searched, folded and changed in case, with option flags
 * that can be combined. Comparisons are expected to give -1, 0 or 1. Searches give a location and
 * length counted in UTF-16 units, not bytes, with kNotFound and length 0 when there is no match. A
 * Locale passed by pointer brings in the rules of its language, as with Swedish sorting and the
 * Turkish i.
 */
#include "LocaleTestSupport.h"

#include <algorithm>
#include <vector>

#include "base/TextCompare.h"

namespace base::test {
namespace {

using TextCompareTest = LocaleTest;
using O = CompareOptions;

TEST_F(TextCompareTest, LocalizedStandardCompareOrdersLikeAFileBrowser)
{
    EXPECT_EQ(localizedStandardCompare("/Hello", "/help"), -1);
    EXPECT_EQ(localizedStandardCompare("/help", "/Hello"), 1);
    EXPECT_EQ(localizedStandardCompare("file2", "file10"), -1);
    // Digit runs compare by value, so "010" is ten and comes after 9 despite its leading zero.
    EXPECT_EQ(localizedStandardCompare("file010", "file9"), 1);
    // Letter case only breaks ties, so equal names still get an order.
    EXPECT_NE(localizedStandardCompare("readme", "README"), 0);
    EXPECT_EQ(localizedStandardCompare("same", "same"), 0);

    // Sorting by bytes would put "File2.txt" first and "Éclair" last; the expected order does
    // neither.
    std::vector<std::string> names { "file10.txt", "File2.txt", "file1.txt", "Éclair", "eclair", "zebra", "apple" };
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return localizedStandardCompare(a, b) < 0; });
    EXPECT_EQ(names, (std::vector<std::string> { "apple", "eclair", "Éclair", "file1.txt", "File2.txt", "file10.txt", "zebra" }));
}

TEST_F(TextCompareTest, ComparisonOptionsWithoutALocale)
{
    // Literal compares code units, so a precomposed é (U+00E9) ranks above the plain "e" (U+0065)
    // that starts the decomposed one. Under Numeric, "02" and "2" are the same number, which makes
    // "v1.02" equal to "v1.2". ForcedOrdering turns the tie between "abc" and "ABC" into a
    // definite 1.
    struct Case {
        const char* a;
        const char* b;
        CompareOptions options;
        int expected;
    } cases[] = {
        { "apple", "Banana", O::None, 1 }, // "B" comes before "a" in code unit order
        { "apple", "Banana", O::CaseInsensitive, -1 },
        { "STRASSE", "straße", O::CaseInsensitive, 0 },
        { "caf\xC3\xA9", "cafe\xCC\x81", O::None, 0 }, // precomposed and decomposed é
        { "caf\xC3\xA9", "cafe\xCC\x81", O::Literal, 1 },
        { "Café", "cafe", O::CaseInsensitive | O::DiacriticInsensitive, 0 },
        { "Café", "cafe", O::DiacriticInsensitive, -1 },
        { "file2", "file10", O::None, 1 },
        { "file2", "file10", O::Numeric, -1 },
        { "v1.02", "v1.2", O::Numeric, 0 },
        { "\xEF\xBC\xA1\xEF\xBC\xA2", "AB", O::WidthInsensitive, 0 }, // full-width "ＡＢ"
        { "abc", "ABC", O::CaseInsensitive | O::ForcedOrdering, 1 },
        { "", "a", O::None, -1 },
        { "\xff", "\xff", O::None, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(compare(c.a, c.b, c.options), c.expected) << c.a << " / " << c.b;
}

TEST_F(TextCompareTest, LocalizedComparisonUsesTheLocaleCollation)
{
    EXPECT_EQ(localizedCompare("apple", "Banana"), -1);
    EXPECT_EQ(localizedCaseInsensitiveCompare("APPLE", "apple"), 0);
    // Swedish sorts "ö" after "z", German with "o".
    Locale swedish("sv_SE"), german("de_DE");
    EXPECT_EQ(compare("öl", "zebra", O::None, &swedish), 1);
    EXPECT_EQ(compare("öl", "zebra", O::None, &german), -1);
    EXPECT_EQ(compare("Öl", "ol", O::CaseInsensitive | O::DiacriticInsensitive, &german), 0);
}

TEST_F(TextCompareTest, DiacriticInsensitiveSearch)
{
    auto both = O::CaseInsensitive | O::DiacriticInsensitive;
    EXPECT_EQ(rangeOfString("Café", "cafe", both), (Range { 0, 4 }));
    // A decomposed é: the ignored accent belongs to the match.
    EXPECT_EQ(rangeOfString("Cafe\xCC\x81 noir", "cafe", both), (Range { 0, 5 }));
    EXPECT_EQ(rangeOfString("the CAFÉ", "café", both), (Range { 4, 4 }));
    // Each flag alone leaves one difference standing: here the capital letter, in the next line
    // the accent.
    EXPECT_FALSE(rangeOfString("Café", "cafe", O::DiacriticInsensitive).found());
    EXPECT_FALSE(rangeOfString("Café", "cafe", O::CaseInsensitive).found());
    EXPECT_TRUE(localizedStandardContainsString("Crème Brûlée", "creme brulee"));
    EXPECT_TRUE(localizedCaseInsensitiveContainsString("Crème Brûlée", "BRÛL"));
    // This variant ignores case but not accents, so "brul" fails where "BRÛL" was found.
    EXPECT_FALSE(localizedCaseInsensitiveContainsString("Crème Brûlée", "brul"));
}

TEST_F(TextCompareTest, SearchNeverSplitsACharacter)
{
    // "e" is not in "é", whether the é is one character or a letter and a mark.
    EXPECT_FALSE(containsString("caf\xC3\xA9", "e"));
    EXPECT_FALSE(containsString("cafe\xCC\x81", "e"));
    // Literal lifts the rule: the bare "e" at index 3 matches without the mark that follows it.
    EXPECT_EQ(rangeOfString("cafe\xCC\x81", "e", O::Literal), (Range { 3, 1 }));
    // The length is that of the matched text, 4 units, not the 5 of the search string.
    EXPECT_EQ(rangeOfString("caf\xC3\xA9", "cafe\xCC\x81", O::None), (Range { 0, 4 }));
    // "ß" folds to "ss" but one "s" is not found in it.
    EXPECT_FALSE(rangeOfString("Straße", "s", O::CaseInsensitive, Range { 4, 1 }).found());
    // The single "ß" at index 4 matches both letters of "SS", hence a length of 1.
    EXPECT_EQ(rangeOfString("Straße", "SS", O::CaseInsensitive), (Range { 4, 1 }));
}

TEST_F(TextCompareTest, BackwardsAnchoredAndWithinARange)
{
    // The emoji takes two UTF-16 units and the space one, which puts the three words at 3, 7 and
    // 11.
    std::string text = "\xF0\x9F\x98\x80 abc ABC abc";
    EXPECT_EQ(rangeOfString(text, "abc", O::None), (Range { 3, 3 }));
    EXPECT_EQ(rangeOfString(text, "abc", O::Backwards), (Range { 11, 3 }));
    // The range starts at 4, inside the first "abc", so the first whole match is the one at 7.
    EXPECT_EQ(rangeOfString(text, "ABC", O::CaseInsensitive, Range { 4, 10 }), (Range { 7, 3 }));
    EXPECT_EQ(rangeOfString(text, "abc", O::Anchored), (Range { kNotFound, 0 }));
    // Anchored ties the match to the start of the text, and together with Backwards to its end.
    EXPECT_EQ(rangeOfString(text, "abc", O::Anchored | O::Backwards), (Range { 11, 3 }));
    EXPECT_EQ(rangeOfString(text, "\xF0\x9F\x98\x80", O::Anchored), (Range { 0, 2 }));
    EXPECT_EQ(rangeOfString(text, "", O::None), (Range { kNotFound, 0 }));
    // A range that lies wholly past the end counts as no match, not as an error.
    EXPECT_EQ(rangeOfString(text, "abc", O::None, Range { 100, 5 }), (Range { kNotFound, 0 }));
    EXPECT_EQ(rangeOfString("", "a", O::None), (Range { kNotFound, 0 }));
}

TEST_F(TextCompareTest, FoldingAndCasing)
{
    EXPECT_EQ(stringByFoldingWithOptions("Crème BRÛLÉE", O::CaseInsensitive | O::DiacriticInsensitive), "creme brulee");
    EXPECT_EQ(stringByFoldingWithOptions("Café", O::CaseInsensitive), "café");

    Locale turkish("tr_TR");
    EXPECT_EQ(uppercaseString("istanbul"), "ISTANBUL");
    EXPECT_EQ(uppercaseString("istanbul", &turkish), "İSTANBUL");
    EXPECT_EQ(lowercaseString("DİYARBAKIR", &turkish), "diyarbakır");
    EXPECT_EQ(uppercaseString("straße"), "STRASSE");
    EXPECT_EQ(lowercaseString("ÀÉÎ"), "àéî");
    // The rest of each word is lowered, and a tab separates words as a space does.
    EXPECT_EQ(capitalizedString("hello wORLD of\tcode"), "Hello World Of\tCode");
    // The invalid byte comes back as U+FFFD and the letter after it is still converted. The
    // literal is split because "a" would otherwise be read as part of the hex escape.
    EXPECT_EQ(uppercaseString("\xff" "a"), "\xEF\xBF\xBD" "A");
}

} // namespace
} // namespace base::test

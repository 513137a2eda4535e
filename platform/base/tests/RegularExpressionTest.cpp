/*
 * Checks regular expressions built on ICU: whole-text matching, searching, capture groups, options
 * and replacement. Ranges are counted in UTF-16 units although the texts are UTF-8, so positions
 * are not byte offsets. A pattern that does not compile gives a null expression, or a plain false
 * from the one-call helper.
 */
#include "base/RegularExpression.h"

#include "base/test/PlatformTest.h"

namespace base::test {
namespace {

using RegularExpressionTest = PlatformTest;

// The strict and loose e-mail rules of the clients' validation predicates.
constexpr const char* kStrictEmail = "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{1,30}";
// Needs two or more letters after the last dot, but takes any characters, blanks included, before
// it.
constexpr const char* kLooseEmail = ".+@.+\\.[A-Za-z]{2}[A-Za-z]*";
// The first label has up to 63 characters (1 + 61 + 1). After the dot come either one to six
// letters, or a label with up to two short suffixes, as in "co.uk".
constexpr const char* kDomainName
    = "^[a-zA-Z0-9][a-zA-Z0-9-_]{0,61}[a-zA-Z0-9]{0,1}\\.([a-zA-Z]{1,6}|[a-zA-Z0-9-]{1,30}(\\.[a-zA-Z]{2,3}){0,2})$";

TEST_F(RegularExpressionTest, EmailPredicates)
{
    // 30 and 31 letters lie on either side of the strict rule's limit; the loose rule has none.
    std::string tld31(31, 'a'), tld30(30, 'a');
    // The whole address must match, so a trailing blank fails both rules. A leading blank passes
    // the loose one, whose first part takes any character.
    struct Case {
        std::string address;
        bool strict;
        bool loose;
    } cases[] = {
        { "a.b@c.org", true, true },
        { "a@b.co", true, true },
        { "a@b", false, false },
        { "a@b.c", true, false },
        { "ab.example.com", false, false },
        { "a@b.org ", false, false },
        { " a@b.org", false, true },
        { "a@b." + tld30, true, true },
        { "a@b." + tld31, false, true },
        { "", false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textMatchesPattern(c.address, kStrictEmail), c.strict) << c.address;
        EXPECT_EQ(textMatchesPattern(c.address, kLooseEmail), c.loose) << c.address;
    }
}

TEST_F(RegularExpressionTest, DomainRuleIgnoresCase)
{
    auto domain = RegularExpression::create(kDomainName, RegularExpression::CaseInsensitive);
    ASSERT_TRUE(domain);
    for (const char* good : { "example.com", "Example.COM", "my-site.co.uk", "a_b.io" })
        EXPECT_TRUE(domain->matchesEntireString(good)) << good;
    for (const char* bad : { "-example.com", "example", "example.com.", "ex@mple.com", "exa mple.com" })
        EXPECT_FALSE(domain->matchesEntireString(bad)) << bad;
}

TEST_F(RegularExpressionTest, MatchesAndGroupsInUtf16Units)
{
    // The second group is optional. In "ab@cdx" it first takes "cdx", then gives back the "x" the
    // pattern needs, leaving "cd". In "é@x" nothing is left for it, so its range is not found.
    auto regex = RegularExpression::create("(\\w+)@(\\w+)?x");
    ASSERT_TRUE(regex);
    EXPECT_EQ(regex->numberOfCaptureGroups(), 2u);
    // The emoji takes two UTF-16 units, "é" one.
    std::string text = "\xF0\x9F\x98\x80 ab@cdx é@x";
    auto matches = regex->matchesInString(text);
    ASSERT_EQ(matches.size(), 2u);
    // The emoji fills units 0 and 1 and the blank unit 2, so "ab@cdx" starts at 3 and runs for 6.
    EXPECT_EQ(matches[0].range, (Range { 3, 6 }));
    EXPECT_EQ(matches[0].rangeAtIndex(1), (Range { 3, 2 }));
    EXPECT_EQ(matches[0].rangeAtIndex(2), (Range { 6, 2 }));
    EXPECT_EQ(matches[1].range, (Range { 10, 3 }));
    EXPECT_EQ(matches[1].rangeAtIndex(2), (Range { kNotFound, 0 }));
    // An index past the two groups gives the same answer as a group that took no part.
    EXPECT_EQ(matches[1].rangeAtIndex(9), (Range { kNotFound, 0 }));
    EXPECT_EQ(substringWithRange(text, matches[1].range), "é@x");
    EXPECT_EQ(regex->numberOfMatchesInString(text), 2u);
    EXPECT_EQ(regex->rangeOfFirstMatchInString(text), (Range { 3, 6 }));
    EXPECT_EQ(regex->rangeOfFirstMatchInString("nothing here"), (Range { kNotFound, 0 }));
    EXPECT_FALSE(regex->firstMatchInString(""));
}

TEST_F(RegularExpressionTest, OptionsAndReplacement)
{
    auto words = RegularExpression::create("^hello", RegularExpression::CaseInsensitive | RegularExpression::AnchorsMatchLines);
    ASSERT_TRUE(words);
    // The anchor matches at each line start, so the first two lines count and "say hello" does
    // not.
    EXPECT_EQ(words->numberOfMatchesInString("Hello\nHELLO there\nsay hello"), 2u);

    // With metacharacters ignored the dot stands for itself, so "axb" is no match.
    auto literal = RegularExpression::create("a.b", RegularExpression::IgnoreMetacharacters);
    EXPECT_EQ(literal->numberOfMatchesInString("a.b axb"), 1u);
    auto escaped = RegularExpression::create(RegularExpression::escapedPatternForString("1+1=(2)?"));
    EXPECT_TRUE(escaped->matchesEntireString("1+1=(2)?"));

    auto swap = RegularExpression::create("(\\w+) (\\w+)");
    // In the template $1 and $2 insert groups, and a backslash makes the dollar sign literal. Text
    // between matches, here the comma and blank, is kept.
    EXPECT_EQ(swap->stringByReplacingMatchesInString("hello world, good day", "$2 $1 \\$"), "world hello $, day good $");
}

TEST_F(RegularExpressionTest, BadPatternsAreRefusedClearly)
{
    std::string error;
    EXPECT_FALSE(RegularExpression::create("(unclosed", 0, &error));
    EXPECT_NE(error.find("U_REGEX"), std::string::npos) << error;
    // The upper bound is below the lower one. No error string is passed, as it is optional.
    EXPECT_FALSE(RegularExpression::create("a{2,1}"));

    // The helper cannot return an error, so it answers false and leaves the reason in the log.
    EXPECT_FALSE(textMatchesPattern("anything", "[z-a]"));
    EXPECT_TRUE(log().contains("does not compile"));
}

} // namespace
} // namespace base::test

// Web and mail addresses found in plain text, with their UTF-16 ranges.
#include "base/TextLinkDetector.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace base {
namespace {

// A plain copy of a match whose defaulted comparison lets whole lists be checked in one
// expectation.
struct Found {
    std::string url;
    std::string scheme;
    uint64_t location;
    uint64_t length;
    bool operator==(const Found&) const = default;
};

std::vector<Found> find(std::string_view text)
{
    std::vector<Found> found;
    for (const auto& match : TextLinkDetector::matchesInString(text))
        found.push_back({ match.url, match.scheme, match.range.location, match.range.length });
    return found;
}

TEST(TextLinkDetectorTest, FindsAddressesWithTheirSchemesAndRanges)
{
    struct Case {
        const char* text;
        std::vector<Found> expected;
    };
    const Case cases[] = {
        { "see https://a.example/x?y=1 now", { { "https://a.example/x?y=1", "https", 4, 23 } } },
        { "https://a http://b", { { "https://a", "https", 0, 9 }, { "http://b", "http", 10, 8 } } },
        { "HTTP://UP.example.", { { "HTTP://UP.example", "http", 0, 17 } } },
        { "(see http://x.example/a_(b))", { { "http://x.example/a_(b)", "http", 5, 22 } } },
        { "go to www.example.com, please", { { "http://www.example.com", "http", 6, 15 } } },
        { "write ann@example.com.", { { "mailto:ann@example.com", "mailto", 6, 15 } } },
        { "mailto:bob@example.org", { { "mailto:bob@example.org", "mailto", 0, 22 } } },
        { "ftp://files.example/a corvanemeeting://exit",
          { { "ftp://files.example/a", "ftp", 0, 21 }, { "corvanemeeting://exit", "corvanemeeting", 22, 21 } } },
        { "\xC3\xA9 http://\xC3\xA9.example", { { "http://\xC3\xA9.example", "http", 2, 16 } } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(c.text), c.expected) << c.text;
}

TEST(TextLinkDetectorTest, BadInputFindsNothingAndNeverReadsPastTheEnd)
{
    const char* texts[] = { "", "://", "http://", "a://", "@", "a@b", "x@.com", "www.", "mailto:", ":", "1://x" };
    for (const char* text : texts)
        EXPECT_TRUE(find(text).empty()) << text;
    // The explicit length of 9 keeps the embedded null and what follows it in the string. One
    // match or none is accepted, so this checks mainly that the scan ends properly.
    EXPECT_TRUE(find(std::string("http\0://x", 9)).size() <= 1);
}

} // namespace
} // namespace base

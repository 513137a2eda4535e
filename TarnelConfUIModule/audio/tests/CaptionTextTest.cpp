/*
 * Checks two caption text functions against tables of cases: one closes raw text with a single
 * paragraph separator, the other cuts a replacement to the room left under a limit of 180 UTF-16
 * units.
 */
#include <gtest/gtest.h>

#include "audio/captions/CaptionText.h"

namespace {

const std::string kCaptionTextSep = "\xE2\x80\xA9";
const std::string kCaptionTextSmile = "\xF0\x9F\x98\x80"; // a surrogate pair in UTF-16

TEST(CaptionTextTest, ACaptionLineIsTrimmedAndEndsWithOneParagraphSeparator)
{
    struct Case {
        std::string text;
        bool dropLineFeeds;
        std::string line;
    };
    // Separators inside the text go too, while an inner line feed stays unless dropLineFeeds is
    // set; empty text still yields a bare separator.
    const Case cases[] = {
        { "  hello" + kCaptionTextSep + " ", false, "hello" + kCaptionTextSep },
        { "\n\nhe" + kCaptionTextSep + "llo\n", false, "hello" + kCaptionTextSep },
        { "two\nlines", false, "two\nlines" + kCaptionTextSep },
        { "two\nlines", true, "twolines" + kCaptionTextSep },
        { "", false, kCaptionTextSep },
    };
    for (const auto& c : cases)
        EXPECT_EQ(captions::captionLine(c.text, c.dropLineFeeds), c.line) << c.text;
}

TEST(CaptionTextTest, AReplacementIsCutToWhatFitsAndNeverSplitsACharacter)
{
    struct Case {
        const char* name;
        uint64_t current;
        uint64_t replaced;
        std::string replacement;
        // No value means the replacement fits uncut; an empty string means nothing of it fits.
        std::optional<std::string> fitting;
    };
    // Room is 180 - (current - replaced), so 15 over 10 of a full input leaves 10. At 178 the room
    // is 2: "a" takes one unit and the pair needs two, so only "a" stays. Replacing 9 of 5 counts
    // as an empty input, not as a negative length.
    const Case cases[] = {
        { "fits", 100, 0, std::string(80, 'a'), std::nullopt },
        { "exactly fits", 170, 10, std::string(20, 'a'), std::nullopt },
        { "300 into empty", 0, 0, std::string(300, 'a'), std::string(180, 'a') },
        { "15 over 10 of a full input", 180, 10, std::string(15, 'b'), std::string(10, 'b') },
        { "full", 180, 0, "x", std::string() },
        { "the pair would be split", 179, 0, kCaptionTextSmile, std::string() },
        { "one unit less", 178, 0, "a" + kCaptionTextSmile, std::string("a") },
        { "the pair fits whole", 178, 0, kCaptionTextSmile + "a", kCaptionTextSmile },
        { "more replaced than held", 5, 9, std::string(200, 'c'), std::string(180, 'c') },
    };
    for (const auto& c : cases)
        EXPECT_EQ(captions::fittingReplacement(c.current, c.replaced, c.replacement, 180), c.fitting) << c.name;
}

} // namespace

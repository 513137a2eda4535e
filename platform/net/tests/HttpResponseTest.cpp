/*
 * Checks how a file name is read from a Content-Disposition value, how a response chooses between
 * that header and its address, and how headers are looked up. The parser is called directly and
 * the responses are filled by hand, so no server or run loop takes part. The last test compares
 * running times instead of results.
 */
#include "net/HttpResponse.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "base/test/OutsideInput.h"

namespace net {
namespace {

TEST(HttpResponseTest, FileNamesAreReadFromContentDisposition)
{
    struct Case {
        std::string value;
        std::string expected;
    };
    // A filename* in UTF-8 wins over a plain filename. One in another character set, or with a
    // broken escape such as %ZZ, is passed over and the plain name is used. A value with no name
    // gives an empty string.
    const Case cases[] = {
        { "attachment; filename=\"report.pdf\"", "report.pdf" },
        { "attachment; filename=plain.txt", "plain.txt" },
        { "attachment;filename=\"semi;colon.txt\"; size=3", "semi;colon.txt" },
        { "attachment; filename=\"esc\\\"aped.txt\"", "esc\"aped.txt" },
        { "attachment; filename=\"fallback.txt\"; filename*=UTF-8''%E2%82%AC%20rates.txt", "\xE2\x82\xAC rates.txt" },
        { "attachment; filename*=utf-8'en'caf%C3%A9.zip", "caf\xC3\xA9.zip" },
        { "attachment; filename*=ISO-8859-1''x.txt; filename=\"y.txt\"", "y.txt" },
        { "attachment; filename*=UTF-8''%ZZ; filename=\"ok.txt\"", "ok.txt" },
        { "inline", "" },
        { "attachment; FILENAME=\"UPPER.TXT\"", "UPPER.TXT" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(filenameFromContentDisposition(c.value), c.expected) << c.value;
}

TEST(HttpResponseTest, TheSuggestedNameFallsBackToTheAddresssLastComponent)
{
    HttpResponse response;
    // The query and fragment are dropped and %20 is decoded, which leaves "Installer Full.pkg".
    response.url = "https://example.test/client/5.1/Installer%20Full.pkg?token=1#top";
    EXPECT_EQ(response.suggestedFilename(), "Installer Full.pkg");

    response.headers = { { "content-disposition", "attachment; filename=\"named.pkg\"" } };
    EXPECT_EQ(response.suggestedFilename(), "named.pkg");

    HttpResponse bare;
    // An address without a path has no last component, so the suggestion is empty; no default name
    // is put in here.
    bare.url = "http://example.test";
    EXPECT_EQ(bare.suggestedFilename(), "");
}

TEST(HttpResponseTest, HeadersAreFoundWithoutRegardToCase)
{
    HttpResponse response;
    // Two names that differ only in case show that the first match in order wins, so "X-a" finds
    // "1".
    response.headers = { { "Content-Type", "text/plain" }, { "X-A", "1" }, { "x-a", "2" } };
    EXPECT_EQ(response.header("content-type"), "text/plain");
    EXPECT_EQ(response.header("X-a"), "1");
    EXPECT_EQ(response.header("missing"), std::nullopt);
}

// Each parameter used to look for its name back to the start of the header:
// a 100 KB header took seconds.
TEST(HttpResponseTest, ParametersAreReadInTimeLinearInTheHeader)
{
    const std::string found = base::test::fileContents(base::test::fuzzCasesDir() / "headertext-quadratic.bin");
    EXPECT_EQ(filenameFromContentDisposition(found), "");

    struct Case {
        const char* what;
        std::string part;
    };
    const Case cases[] = {
        { "values without names", "=\"x\"" },
        { "parameters without separators", "x=\"y\"" },
    };
    for (const auto& c : cases) {
        // Two copies of the second part give attachmentx="y"x="y"; filename="last.txt", so the
        // length grows with the count while the ending stays the same.
        auto input = [&](size_t copies) {
            std::string value = "attachment";
            for (size_t i = 0; i < copies; ++i)
                value += c.part;
            return value + "; filename=\"last.txt\"";
        };
        const double ratio = base::test::timeRatioOfTenfoldInput(
            input, [](std::string_view value) { filenameFromContentDisposition(value); }, 10000);
        // Linear work would give a ratio near 10 and quadratic work one near 100; 15 leaves room
        // for timing noise.
        EXPECT_LT(ratio, 15) << c.what << ": ten times the header took " << ratio << " times as long";
    }
}

} // namespace
} // namespace net

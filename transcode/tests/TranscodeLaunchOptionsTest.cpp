/*
 * Checks how a command line becomes launch options. Each case gives the whole argument list,
 * program name first, and the options expected from it. Five values are read by position and
 * folders follow them; without a folder the values are ignored.
 */
#include "transcode/TranscodeLaunchOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(TranscodeLaunchOptionsTest, ReadsThePositionsOnlyWhenAFolderFollowsTheFiveValues)
{
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        bool hasValues;
        bool signOn, play, openFinder;
        int64_t fileId;
        bool share, pathsPlay;
        std::vector<std::string> paths;
    };
    // The sixth entry is the last value, so a list of exactly six has no folder and everything
    // stays at its default. An empty string in seventh place does count as a folder. The file id
    // -9000000000 needs 64 bits. 256 is a true play flag, but its low eight bits are 0, so
    // pathsShouldPlay is false.
    const Case cases[] = {
        { "the module's play request", { "transcode", "1", "1", "0", "0", "1", "/r/A" }, true, true, true, false, 0, true, true, { "/r/A" } },
        { "a business-layer request", { "transcode", "0", "0", "1", "42", "0", "/r/A", "/r/B" }, true, false, false, true, 42, false, false, { "/r/A", "/r/B" } },
        { "exactly six entries", { "transcode", "1", "1", "1", "7", "1" }, false, false, false, false, 0, false, false, {} },
        { "the program alone", { "transcode" }, false, false, false, false, 0, false, false, {} },
        // "true" is a true play flag, but its integer value, which the folders take, is 0.
        { "truth values as the platform reads them", { "t", "YES", "true", "no", "-9000000000", "y", "" }, true, true, true, false, -9'000'000'000, true, false, { "" } },
        { "a play value that narrows to zero", { "t", "0", "256", "0", "0", "0", "/r/A" }, true, false, true, false, 0, false, false, { "/r/A" } },
    };
    for (const auto& c : cases) {
        auto options = TranscodeLaunchOptions::parse(c.arguments);
        EXPECT_EQ(options.hasValues, c.hasValues) << c.what;
        EXPECT_EQ(options.isSignOn, c.signOn) << c.what;
        EXPECT_EQ(options.shouldPlay, c.play) << c.what;
        EXPECT_EQ(options.shouldOpenFinder, c.openFinder) << c.what;
        EXPECT_EQ(options.fileId, c.fileId) << c.what;
        EXPECT_EQ(options.shouldShare, c.share) << c.what;
        EXPECT_EQ(options.pathsShouldPlay, c.pathsPlay) << c.what;
        EXPECT_EQ(options.paths, c.paths) << c.what;
    }
}

} // namespace

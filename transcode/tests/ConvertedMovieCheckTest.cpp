// The check a converted movie passes before it gets its name: it opens as an
// MP4, lists samples whose first one reads, and ends within the length of the
// recording it came from.
#include "ConvertedMovieCheck.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

#include "OutputFile.h"
#include "RecordingConversion.h"
#include "TranscodeTestSupport.h"
#include "base/test/Files.h"
#include "base/test/OutsideInput.h"

namespace {

namespace fs = std::filesystem;
using dvx::ConvertedMovieCheck;

class ConvertedMovieCheckTest : public base::test::PlatformTest {
protected:
    // A sample recording of `seconds` converted to the MP4 beside it.
    fs::path convertedMovie(double seconds)
    {
        auto folder = transcode::test::makeRecordingFolder(tempDir(), "Rec", { .seconds = seconds });
        const std::atomic<bool> cancelled { false };
        EXPECT_EQ(dvx::convertRecording(transcode::test::folderArgument(folder), dvx::OutputFile::kNoLimit, [](int32_t) {},
                                        cancelled),
                  0);
        return folder / "meeting.mp4";
    }
};

TEST_F(ConvertedMovieCheckTest, AMovieReadsBackForItsOwnLengthButNotForAShorterRecording)
{
    const fs::path movie = convertedMovie(4.0);
    EXPECT_TRUE(ConvertedMovieCheck::readsBack(movie, 4.0));
    EXPECT_TRUE(ConvertedMovieCheck::readsBack(movie, 3.5)) << "within the slack for the last sample";
    EXPECT_FALSE(ConvertedMovieCheck::readsBack(movie, 2.0)) << "longer than the recording it came from";
}

TEST_F(ConvertedMovieCheckTest, WhatIsNoWholeMovieDoesNotReadBack)
{
    const fs::path movie = convertedMovie(4.0);
    const std::string bytes = base::test::fileContents(movie);
    ASSERT_GT(bytes.size(), 1024u);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        { "an empty file", std::string() },
        { "text", std::string("not a movie\n") },
        { "the first half, without the header that lists the samples", bytes.substr(0, bytes.size() / 2) },
    };
    const fs::path written = movie.parent_path() / "case.mp4";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        base::test::writeFile(written, c.bytes);
        EXPECT_FALSE(ConvertedMovieCheck::readsBack(written, 4.0));
    }
    EXPECT_FALSE(ConvertedMovieCheck::readsBack(movie.parent_path() / "missing.mp4", 4.0));
}

} // namespace

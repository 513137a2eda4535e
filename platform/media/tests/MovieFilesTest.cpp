// Movie files written and read back with libavformat.

#include <gtest/gtest.h>

#include "base/test/Files.h"
#include "base/test/PlatformTest.h"
#include "media/MovieFiles.h"

namespace {

namespace fs = std::filesystem;

class MovieFilesTest : public base::test::PlatformTest { };

// Each case goes through the writer and then the prober, so the summary is checked against the
// options that made the file.
TEST_F(MovieFilesTest, ATestPatternMovieReadsBackWithItsStreamsAndLength)
{
    struct Case {
        const char* name;
        media::TestPatternOptions options;
        int audioStreams;
    };
    const Case cases[] = {
        { "video and audio", { .seconds = 3.0 }, 1 },
        { "video alone", { .seconds = 1.0, .withAudio = false }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = tempDir() / (std::string(c.name) + ".vela");
        std::string error;
        ASSERT_TRUE(media::writeTestPatternMovie(file, c.options, &error)) << error;
        auto summary = media::probeMedia(file);
        // Must stop the test here, since the lines below dereference the summary.
        ASSERT_TRUE(summary.has_value());
        // Position 0 means the name starts with "matroska"; libavformat may list further names
        // after it, as in "matroska,webm".
        EXPECT_EQ(summary->formatName.find("matroska"), 0u) << summary->formatName;
        EXPECT_EQ(summary->videoStreams, 1);
        EXPECT_EQ(summary->audioStreams, c.audioStreams);
        EXPECT_NEAR(summary->durationSeconds, c.options.seconds, 0.1);
        // Only a lower bound: each video frame needs a packet, and audio packets come on top. At
        // 25 frames a second, 3 seconds would need at least 75.
        EXPECT_GE(summary->packetCount, static_cast<long>(c.options.seconds * c.options.framesPerSecond));
    }
}

TEST_F(MovieFilesTest, AStreamCopyIsAnMp4WithTheSamePackets)
{
    const fs::path input = tempDir() / "in.vela";
    ASSERT_TRUE(media::writeTestPatternMovie(input));
    std::string error;
    ASSERT_TRUE(media::copyStreamsToMp4(input, tempDir() / "out.mp4", &error)) << error;
    auto original = media::probeMedia(input);
    auto copy = media::probeMedia(tempDir() / "out.mp4");
    ASSERT_TRUE(original && copy);
    EXPECT_NE(copy->formatName.find("mp4"), std::string::npos);
    // Equal counts show that no packet was lost or added on the way into the other container.
    EXPECT_EQ(copy->packetCount, original->packetCount);
    EXPECT_EQ(copy->streamCount, 2);
}

TEST_F(MovieFilesTest, WhatIsNoMovieIsRefusedWithAReason)
{
    base::test::writeFile(tempDir() / "notes.mp4", "these are no frames");
    // Three different failures: no file at all, a file whose extension promises a movie but whose
    // content is text, and a folder.
    for (const fs::path& file : { tempDir() / "missing.mp4", tempDir() / "notes.mp4", tempDir() })
        EXPECT_FALSE(media::probeMedia(file).has_value()) << file;

    std::string error;
    // The parent folder does not exist, and the writer is expected to fail rather than make it.
    EXPECT_FALSE(media::writeTestPatternMovie(tempDir() / "no-folder" / "a.vela", {}, &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_FALSE(media::copyStreamsToMp4(tempDir() / "notes.mp4", tempDir() / "copy.mp4", &error));
    EXPECT_NE(error.find("cannot"), std::string::npos) << error;
}

} // namespace

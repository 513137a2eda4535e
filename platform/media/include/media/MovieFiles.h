#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace media {

// What a test-pattern movie holds. The defaults make a small one, written
// in a moment.
struct TestPatternOptions {
    double seconds { 2.0 };
    int width { 160 };
    int height { 120 };
    int framesPerSecond { 25 };
    int videoBitRate { 400'000 };
    bool withAudio { true };
};

// Writes a movie of a moving colour gradient and a 440 Hz tone: MPEG-4 video
// and AAC audio in a Matroska container, under whatever name the caller
// gives. False, with the reason in *error, when it cannot.
bool writeTestPatternMovie(const std::filesystem::path& file, const TestPatternOptions& options = {}, std::string* error = nullptr);

// What libavformat reads from a media file.
struct MediaSummary {
    std::string formatName;
    int streamCount { 0 };
    int videoStreams { 0 };
    int audioStreams { 0 };
    double durationSeconds { 0 };
    long packetCount { 0 };
};

// Nullopt when libavformat cannot open or read the file to its end.
std::optional<MediaSummary> probeMedia(const std::filesystem::path& file);

// Copies the audio and video packets of `input` into an MP4 file `output`
// unchanged, as a plain stream copy with libavformat does. False, with the
// reason in *error, when it cannot.
bool copyStreamsToMp4(const std::filesystem::path& input, const std::filesystem::path& output, std::string* error = nullptr);

} // namespace media

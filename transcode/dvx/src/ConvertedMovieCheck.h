#pragma once

#include <filesystem>

namespace dvx {

// Reads a converted file back as the MP4 it must be, before it is handed out:
// at least one stream and one packet, and no longer than the recording it
// came from. A file that fails is not a movie, whatever the muxer said.
class ConvertedMovieCheck {
public:
    // Slack for the last packet's duration and the two containers' rounding.
    static constexpr double kDurationSlackSeconds = 1.0;

    // True when `movie` reads back with packets and lasts no longer than
    // `recordingSeconds` (plus the slack).
    static bool readsBack(const std::filesystem::path& movie, double recordingSeconds);
};

} // namespace dvx

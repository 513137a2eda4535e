#pragma once

#include <filesystem>
#include <string>

#include "media/MovieFiles.h"

// Sample recordings for the converter's tests and benchmark: a recording as
// the meeting client leaves it is a test-pattern movie (MPEG-4 video and AAC
// audio in a Matroska container) under a ".vela" name.
namespace transcode::testing {

using SampleOptions = media::TestPatternOptions;
using media::copyStreamsToMp4;
using media::MediaSummary;
using media::probeMedia;

inline bool writeSampleRecording(const std::filesystem::path& file, const SampleOptions& options = {}, std::string* error = nullptr)
{
    return media::writeTestPatternMovie(file, options, error);
}

} // namespace transcode::testing

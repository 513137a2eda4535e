// Recordings as they may reach the converter from outside: damaged,
// truncated, bit-flipped, empty, or another format named ".vela". The
// conversion of a folder holding one either fails with nothing left behind,
// or succeeds with an MP4 that reads back as a movie; it never crashes or
// hangs, and never leaves a ".part" file.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

extern "C" {
#include <libavutil/log.h>
}

#include "ConvertedMovieCheck.h"
#include "OutputFile.h"
#include "RecordingConversion.h"

namespace {

namespace fs = std::filesystem;

void removeRecordingFolder();

fs::path& recordingFolder()
{
    static fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "vela-recording-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        av_log_set_level(AV_LOG_QUIET);
        return fs::path(pattern);
    }();
    // Registered once the folder's path is made, so that at exit the folder
    // is removed before the path itself is destroyed.
    static const bool removedAtExit = std::atexit(removeRecordingFolder) == 0;
    (void)removedAtExit;
    return folder;
}

void removeRecordingFolder()
{
    std::error_code ignored;
    fs::remove_all(recordingFolder(), ignored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path& folder = recordingFolder();
    {
        std::ofstream recording(folder / "meeting.vela", std::ios::binary | std::ios::trunc);
        recording.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::error_code ignored;
    fs::remove(folder / "meeting.mp4", ignored);
    const std::atomic<bool> cancelled { false };
    const int32_t result = dvx::convertRecording(folder.string() + "/", dvx::OutputFile::kNoLimit, {}, cancelled);
    const bool converted = fs::exists(folder / "meeting.mp4");
    if (fs::exists(folder / "meeting.mp4.part"))
        std::abort(); // a partial file left behind
    if ((result == 0) != converted)
        std::abort(); // success without a movie, or a movie kept after a failure
    if (converted && !dvx::ConvertedMovieCheck::readsBack(folder / "meeting.mp4", 1e9))
        std::abort(); // a movie presented as good that does not read back
    return 0;
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace dvx {

// What a recording folder holds: its ".vela" recording and, once converted,
// the MP4 beside it. The MP4 is named after the recording; while it is being
// written it carries the extra extension ".part", so that it is never taken
// for a finished file.
struct RecordingFolder {
    // Nullopt when the folder cannot be read. `folder` may also name one
    // ".vela" file (a recording opened by itself): then that file is the
    // recording, whatever else its folder holds.
    static std::optional<RecordingFolder> inspect(const std::filesystem::path& folder);
    // 0 when the recording can be opened for reading, else the error code
    // that tells the user why not (gone, or not readable).
    static int32_t readFailure(const std::filesystem::path& recording);

    std::filesystem::path folder;
    // The first ".vela" file by name; empty when there is none.
    std::filesystem::path recording;
    // The converted file when it exists: the recording's MP4, or without a
    // recording the first MP4 by name; empty otherwise.
    std::filesystem::path converted;

    // Where the recording's conversion goes, and where it is written first.
    std::filesystem::path convertedPath() const;
    std::filesystem::path partialPath() const;
};

} // namespace dvx

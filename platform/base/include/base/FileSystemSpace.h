#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace base {

// How much room the file system holding a path has left for the user: the
// blocks available to an unprivileged process times the fragment size, read
// with statvfs. Unknown (nullopt) for an empty path or a volume that cannot be
// read. A test may answer for the file system instead (setMeasureForTesting);
// resetting the platform state between tests restores the real measure.
class FileSystemSpace {
public:
    using Measure = std::function<std::optional<uint64_t>(const std::filesystem::path&)>;

    static std::optional<uint64_t> availableBytes(const std::filesystem::path& path);
    // Empty restores statvfs.
    static void setMeasureForTesting(Measure measure);

    // The statvfs reading itself.
    static std::optional<uint64_t> measureWithStatvfs(const std::filesystem::path& path);
};

} // namespace base

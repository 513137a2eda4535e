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

    // Whether the volume holding the path is on this machine: a network file
    // system (NFS, SMB, CIFS) or one served by a user-space program (FUSE,
    // which mounts remote shares) is not. Unknown for an empty path or a
    // volume that cannot be read. A test may answer instead
    // (setLocalityForTesting); resetting the platform state restores statfs.
    using Locality = std::function<std::optional<bool>(const std::filesystem::path&)>;
    static std::optional<bool> isLocalVolume(const std::filesystem::path& path);
    static void setLocalityForTesting(Locality locality);
    // The statfs reading itself.
    static std::optional<bool> localityWithStatfs(const std::filesystem::path& path);
    // Whether a file system type number (statfs f_type) is a local one.
    static bool isLocalFileSystemType(uint64_t type);
};

} // namespace base

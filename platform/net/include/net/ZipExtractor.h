#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace net {

// How much an archive may unpack to.
struct ArchiveLimits {
    uint64_t maxEntries { 20'000 };
    uint64_t maxEntrySize { 512ull * 1024 * 1024 };
    uint64_t maxTotalSize { 2ull * 1024 * 1024 * 1024 };
};

// Unpacks zip archives (libzip) into a fresh folder, refusing every entry
// that could land outside it: absolute paths, "..", backslashes, links whose
// target is absolute or climbs with "..", and paths through a link (nothing is
// ever written through a symbolic link). Only plain files, folders and such
// links are unpacked; files keep their execute bits, never set-id bits. The
// limits count the bytes actually unpacked, not what the archive claims.
// A refused or failed archive leaves nothing: the folder is removed.
class ZipExtractor {
public:
    // `destination` must not exist yet; its parent must.
    static bool extract(const std::filesystem::path& archive, const std::filesystem::path& destination,
                        const ArchiveLimits& limits = {}, std::string* problem = nullptr);
    // The same from an open file, read from its start.
    static bool extract(int archiveFd, const std::filesystem::path& destination,
                        const ArchiveLimits& limits = {}, std::string* problem = nullptr);
};

} // namespace net

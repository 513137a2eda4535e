/*
 * Tells how many bytes are available at a path and whether its volume is local. Each question goes
 * first to a replaceable function in a shared holder, and to statvfs or statfs when none is set.
 * The system queries return nullopt for an empty path or a failed call.
 */
#include "base/FileSystemSpace.h"

#include <sys/statfs.h>
#include <sys/statvfs.h>

#include <memory>

#include "base/Singleton.h"

namespace base {

namespace {

struct SpaceMeasure {
    FileSystemSpace::Measure measure;
    FileSystemSpace::Locality locality;
};

// File system type numbers (statfs f_type) of volumes served from elsewhere.
constexpr uint64_t kRemoteFileSystemTypes[] = {
    0x6969,     // NFS
    0x517B,     // SMB
    0xFE534D42, // SMB2
    0xFF534D42, // CIFS
    0x65735546, // FUSE
};

Singleton<SpaceMeasure>& spaceMeasure()
{
    // Made on first use, so callers do not depend on the order of static initialisation.
    static Singleton<SpaceMeasure> instance([] { return std::make_shared<SpaceMeasure>(); });
    return instance;
}

} // namespace

std::optional<uint64_t> FileSystemSpace::measureWithStatvfs(const std::filesystem::path& path)
{
    if (path.empty())
        return std::nullopt;
    struct statvfs info {};
    if (::statvfs(path.c_str(), &info) != 0)
        return std::nullopt;
    // Blocks available to ordinary users times the fragment size: 1000 blocks of 4096 give 4096000
    // bytes. Both are widened first, so the product is computed in 64 bits.
    return static_cast<uint64_t>(info.f_bavail) * static_cast<uint64_t>(info.f_frsize);
}

std::optional<uint64_t> FileSystemSpace::availableBytes(const std::filesystem::path& path)
{
    auto* holder = spaceMeasure().get();
    if (holder && holder->measure)
        return holder->measure(path);
    return measureWithStatvfs(path);
}

// Setting an empty function brings back the statvfs answer.
void FileSystemSpace::setMeasureForTesting(Measure measure)
{
    if (auto* holder = spaceMeasure().get())
        holder->measure = std::move(measure);
}

std::optional<bool> FileSystemSpace::localityWithStatfs(const std::filesystem::path& path)
{
    if (path.empty())
        return std::nullopt;
    struct statfs info {};
    if (::statfs(path.c_str(), &info) != 0)
        return std::nullopt;
    // Where f_type is signed, 0xFF534D42 could be sign-extended to 64 bits and miss the table; the
    // step through 32 bits prevents that.
    return isLocalFileSystemType(static_cast<uint64_t>(static_cast<uint32_t>(info.f_type)));
}

bool FileSystemSpace::isLocalFileSystemType(uint64_t type)
{
    for (uint64_t remote : kRemoteFileSystemTypes)
        if (type == remote)
            return false;
    // A type that is not in the table counts as local.
    return true;
}

std::optional<bool> FileSystemSpace::isLocalVolume(const std::filesystem::path& path)
{
    auto* holder = spaceMeasure().get();
    if (holder && holder->locality)
        return holder->locality(path);
    return localityWithStatfs(path);
}

void FileSystemSpace::setLocalityForTesting(Locality locality)
{
    if (auto* holder = spaceMeasure().get())
        holder->locality = std::move(locality);
}

} // namespace base

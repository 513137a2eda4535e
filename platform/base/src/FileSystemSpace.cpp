#include "base/FileSystemSpace.h"

#include <sys/statvfs.h>

#include <memory>

#include "base/Singleton.h"

namespace base {

namespace {

struct SpaceMeasure {
    FileSystemSpace::Measure measure;
};

Singleton<SpaceMeasure>& spaceMeasure()
{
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
    return static_cast<uint64_t>(info.f_bavail) * static_cast<uint64_t>(info.f_frsize);
}

std::optional<uint64_t> FileSystemSpace::availableBytes(const std::filesystem::path& path)
{
    auto* holder = spaceMeasure().get();
    if (holder && holder->measure)
        return holder->measure(path);
    return measureWithStatvfs(path);
}

void FileSystemSpace::setMeasureForTesting(Measure measure)
{
    if (auto* holder = spaceMeasure().get())
        holder->measure = std::move(measure);
}

} // namespace base

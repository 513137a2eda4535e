/*
 * Turns a kind of folder and a mask of domains into a list of folders, the user's own before the
 * machine-wide one. A user folder that comes back empty is left out, so the list itself can be
 * empty.
 */
#include "base/SearchPaths.h"

#include <string>

#include "base/StandardPaths.h"

namespace base {

namespace {

std::filesystem::path userFolder(SearchPathDirectory directory)
{
    const auto home = StandardPaths::homeFolder();
    switch (directory) {
    case SearchPathDirectory::ApplicationSupport: return StandardPaths::dataHome();
    case SearchPathDirectory::Caches: return StandardPaths::cacheHome();
    case SearchPathDirectory::Document: return home.empty() ? home : home / "Documents";
    case SearchPathDirectory::Desktop: return home.empty() ? home : home / "Desktop";
    case SearchPathDirectory::Downloads: return StandardPaths::downloadsFolder();
    }
    return {};
}

// With home /home/ann, /home/ann/Documents becomes ~/Documents. A path elsewhere, such as
// /srv/data, has a relative form that starts with ".." and is returned whole.
std::filesystem::path withTilde(const std::filesystem::path& path)
{
    const auto home = StandardPaths::homeFolder();
    const auto relative = path.lexically_relative(home);
    if (home.empty() || relative.empty() || relative.native().starts_with(".."))
        return path;
    return std::filesystem::path("~") / relative;
}

} // namespace

std::vector<std::filesystem::path> searchPathForDirectoriesInDomains(SearchPathDirectory directory, uint32_t domainMask,
                                                                     bool expandTilde)
{
    std::vector<std::filesystem::path> paths;
    if (domainMask & UserDomainMask) {
        if (auto folder = userFolder(directory); !folder.empty())
            paths.push_back(expandTilde ? folder : withTilde(folder));
    }
    // LocalDomainMask adds a folder for this kind alone; with Caches and no user domain the list
    // is empty.
    if ((domainMask & LocalDomainMask) && directory == SearchPathDirectory::ApplicationSupport)
        paths.emplace_back("/usr/local/share");
    return paths;
}

} // namespace base

/*
 * Finds an unused name in a folder and reduces a given name to a plain file name. Nothing is
 * created, so a free path is free only at the moment of the check.
 */
#include "base/FreeFileName.h"

#include <system_error>

namespace base {

namespace {

bool isTaken(const std::filesystem::path& path)
{
    std::error_code error;
    // Does not follow links, so a dangling link also counts as taken.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

} // namespace

std::filesystem::path freePathInFolder(const std::filesystem::path& folder, const std::string& name)
{
    if (!isTaken(folder / name))
        return folder / name;
    const std::filesystem::path asPath(name);
    const std::string extension = asPath.extension().string();
    // "a.txt" becomes "a(1).txt", while "a." has a bare dot as extension and becomes "a.(1)".
    const bool hasExtension = extension.size() > 1;
    const std::string stem = hasExtension ? asPath.stem().string() : name;
    for (unsigned n = 1;; ++n) {
        auto candidate = folder / (stem + "(" + std::to_string(n) + ")" + (hasExtension ? extension : std::string()));
        if (!isTaken(candidate))
            return candidate;
    }
}

std::string plainFileName(std::string_view name)
{
    name = name.substr(0, name.find('\0'));
    if (const size_t slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // Leading dots go too: "x/.profile" gives "profile", while ".." and "x/" give an empty string
    // that callers must handle.
    const size_t start = name.find_first_not_of('.');
    return start == std::string_view::npos ? std::string() : std::string(name.substr(start));
}

} // namespace base

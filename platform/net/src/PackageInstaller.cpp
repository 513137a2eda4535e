/*
 * Installs a package file as a named folder below one root, replacing an earlier version. The
 * package is opened once and the same descriptor is verified and then unpacked, so swapping the
 * file at its path in between changes nothing. Unpacking goes to a hidden staging folder in the
 * root, where an optional check may look at the contents before the folder takes the target's
 * place. Installing, querying and uninstalling all pass the name through folderFor first, and an
 * empty path from it means refusal.
 */
#include "net/PackageInstaller.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

#include "base/StandardPaths.h"
#include "base/UserDefaults.h"
#include "net/FileNames.h"

namespace net {

namespace {

constexpr std::string_view kStagingMark = ".staging-";

// ".<name>.staging-": hidden, and never a name folderFor() accepts.
std::string stagingPrefix(std::string_view name)
{
    std::string prefix(1, '.');
    prefix.append(name).append(kStagingMark);
    return prefix;
}

std::string randomSuffix()
{
    std::random_device device;
    // Two 32-bit values as eight hex digits each, plus the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", device(), device());
    return text;
}

InstallResult failure(std::string problem) { return InstallResult { false, std::move(problem), {} }; }

// Puts `staging` in the place of `target` in one step; the old folder ends up
// at `staging`. Where the file system cannot exchange, the old folder steps
// aside first.
bool replaceFolder(const std::filesystem::path& staging, const std::filesystem::path& target, std::string& problem)
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
        std::filesystem::rename(staging, target, error);
    } else if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
        // These two say that the file system or the kernel has no exchange, so plain renames are
        // tried; another error is final.
        if (errno != EINVAL && errno != ENOSYS)
            error = std::error_code(errno, std::generic_category());
        else {
            auto aside = staging.string() + ".old";
            std::filesystem::rename(target, aside, error);
            if (!error)
                std::filesystem::rename(staging, target, error);
            // Leaves the old folder at the staging path, as the exchange does, so the caller's one
            // remove_all covers both ways.
            if (!error)
                std::filesystem::rename(aside, staging, error);
        }
    }
    if (error)
        problem = "cannot put the new version in place: " + error.message();
    return !error;
}

} // namespace

std::filesystem::path PackageInstaller::defaultRoot()
{
    return base::StandardPaths::userDataFolder(base::UserDefaults::applicationIdentifier()) / "addons";
}

PackageInstaller::PackageInstaller(std::filesystem::path root, ArchiveLimits limits)
    : m_root(std::move(root))
    , m_limits(limits)
{
}

std::filesystem::path PackageInstaller::folderFor(std::string_view name) const
{
    // Only a name that safeFileName leaves unchanged is accepted, never a corrected one. The empty
    // name must go because the path would then be the root itself, which uninstall would delete
    // with everything in it.
    if (name.empty() || name.front() == '.' || safeFileName(name) != name)
        return {};
    return m_root / name;
}

bool PackageInstaller::isInstalled(std::string_view name) const
{
    auto folder = folderFor(name);
    std::error_code ignored;
    // A link at that place does not count as installed, even when it leads to a folder.
    return !folder.empty() && std::filesystem::is_directory(std::filesystem::symlink_status(folder, ignored));
}

InstallResult PackageInstaller::install(const std::filesystem::path& package, std::string_view name,
                                        const PackageCheck& check) const
{
    return install(package, name, check, nullptr);
}

InstallResult PackageInstaller::install(const std::filesystem::path& package, std::string_view name,
                                        const PackageCheck& check, const ContentCheck& acceptContents) const
{
    auto target = folderFor(name);
    if (target.empty())
        return failure(std::string("not a usable name: ").append(name));
    int fd = ::open(package.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failure("cannot open " + package.string() + ": " + std::strerror(errno));
    InstallResult result = installFrom(fd, name, target, check, acceptContents);
    ::close(fd);
    return result;
}

InstallResult PackageInstaller::installFrom(int fd, std::string_view name, const std::filesystem::path& target,
                                            const PackageCheck& check, const ContentCheck& acceptContents) const
{
    std::string problem;
    if (!PackageVerifier::verify(fd, check, &problem))
        return failure("the package is not verified: " + problem);
    std::error_code error;
    std::filesystem::create_directories(m_root, error);
    if (error)
        return failure("cannot create " + m_root.string() + ": " + error.message());
    // Must run before the new staging folder exists, since that one carries the same prefix.
    removeLeftovers(name);
    auto staging = stagingFolder(name);
    // On failure extract cleans up what it unpacked, so nothing is removed here.
    if (!ZipExtractor::extract(fd, staging, m_limits, &problem))
        return failure("the package cannot be unpacked: " + problem);
    if (acceptContents && !acceptContents(staging, problem)) {
        std::filesystem::remove_all(staging, error);
        return failure("the package is refused: " + problem);
    }
    bool placed = replaceFolder(staging, target, problem);
    // After an exchange this path holds the old version; after a first install it no longer
    // exists, which remove_all accepts.
    std::filesystem::remove_all(staging, error);
    return placed ? InstallResult { true, {}, target } : failure(problem);
}

bool PackageInstaller::uninstall(std::string_view name) const
{
    auto folder = folderFor(name);
    if (folder.empty())
        return false;
    std::error_code error;
    // A name with nothing installed also gives true, because removing an absent path is no error.
    std::filesystem::remove_all(folder, error);
    return !error;
}

std::filesystem::path PackageInstaller::stagingFolder(std::string_view name) const
{
    return m_root / (stagingPrefix(name) + randomSuffix());
}

// Staging folders an interrupted install of this name left behind.
void PackageInstaller::removeLeftovers(std::string_view name) const
{
    const std::string prefix = stagingPrefix(name);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_root, error)) {
        // The mark directly after the name keeps other packages out: for foo the prefix is
        // .foo.staging-, which .foobar.staging-1 does not match.
        if (entry.path().filename().string().starts_with(prefix)) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

} // namespace net

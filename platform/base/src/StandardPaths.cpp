/*
 * Works out a user's standard folders from environment variables, with defaults under the home
 * folder, and makes folders that only their owner can enter. The look-ups build on one another:
 * homeFolder feeds the config, data and cache defaults, and downloadsFolder reads a settings file
 * under configHome. Nothing is cached, so a changed variable shows in the next call. The two
 * folder makers report failure by returning false with a message in `error`.
 */
#include "base/StandardPaths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/UserDirsFile.h"

namespace base {

namespace {

// The variable's value when it holds an absolute path, else `fallback`.
std::filesystem::path absoluteVariable(const char* name, const std::filesystem::path& fallback)
{
    const char* value = std::getenv(name);
    if (value && value[0] == '/')
        return value;
    return fallback;
}

std::filesystem::path accountHomeFolder()
{
    // Holds the strings that `entry` points into, so it has to live until pw_dir has been copied
    // into the returned path.
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry; only a null `found` tells that case
    // apart.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

} // namespace

std::filesystem::path StandardPaths::homeFolder()
{
    std::filesystem::path home = absoluteVariable("HOME", {});
    return home.empty() ? accountHomeFolder() : home;
}

std::filesystem::path StandardPaths::configHome() { return absoluteVariable("XDG_CONFIG_HOME", homeFolder() / ".config"); }

std::filesystem::path StandardPaths::dataHome()
{
    return absoluteVariable("XDG_DATA_HOME", homeFolder() / ".local" / "share");
}

std::filesystem::path StandardPaths::cacheHome() { return absoluteVariable("XDG_CACHE_HOME", homeFolder() / ".cache"); }

std::filesystem::path StandardPaths::runtimeDirectory() { return absoluteVariable("XDG_RUNTIME_DIR", {}); }

std::filesystem::path StandardPaths::userRuntimeFolder(std::string_view name)
{
    if (auto runtime = runtimeDirectory(); !runtime.empty())
        return runtime / name;
    // The user id keeps the users of a shared temporary folder apart: "app" for user 1000 ends in
    // app-1000.
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getuid()));
}

std::filesystem::path StandardPaths::downloadsFolder()
{
    const std::filesystem::path home = homeFolder();
    // Without this check the default would be the relative path "Downloads", resolved against the
    // current folder.
    if (home.empty())
        return {};
    return UserDirsFile::readFolder(configHome() / "user-dirs.dirs", "XDG_DOWNLOAD_DIR", home)
        .value_or(home / "Downloads");
}

bool StandardPaths::isSingleName(std::string_view name)
{
    // The explicit length of 2 keeps the NUL in the search set; a plain literal would end before
    // it.
    return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".."
        && name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::filesystem::path StandardPaths::userDataFolder(std::string_view applicationName)
{
    if (!isSingleName(applicationName))
        return {};
    return dataHome() / applicationName;
}

bool StandardPaths::makePrivateFolder(const std::filesystem::path& folder, std::string& error)
{
    if (folder.empty())
        return true;
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return true;
        error = folder.string() + " is not a folder";
        return false;
    }
    // Parents are made first, as mkdir adds one level only. Each level made here gets mode 0700,
    // while folders that exist keep their mode.
    if (folder.has_parent_path() && folder.parent_path() != folder && !makePrivateFolder(folder.parent_path(), error))
        return false;
    // Another process may make the folder between the stat above and this call, so EEXIST is no
    // failure.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        int reason = errno;
        error = "cannot make " + folder.string() + ": " + std::error_code(reason, std::generic_category()).message();
        return false;
    }
    return true;
}

bool StandardPaths::preparePrivateFolder(const std::filesystem::path& folder, std::string& error)
{
    auto reason = [](int number) { return std::error_code(number, std::generic_category()).message(); };
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create " + folder.string() + ": " + reason(errno);
        return false;
    }
    struct stat info {};
    // EEXIST above says only that the name is taken. lstat does not follow a symbolic link, so a
    // link is refused here, as are a plain file and another user's folder.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
        error = folder.string() + " is not a private folder of this user";
        return false;
    }
    // 077 covers the group's and others' permissions: 0755 leads to a chmod, 0700 does not.
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
        error = "cannot make " + folder.string() + " private: " + reason(errno);
        return false;
    }
    return true;
}

} // namespace base

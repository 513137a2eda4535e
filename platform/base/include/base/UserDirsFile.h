#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace base {

// The file in which the XDG user-folder rules keep the user's named folders
// (user-dirs.dirs in the config home): shell assignments, one a line,
//     XDG_DOWNLOAD_DIR="$HOME/Downloads"
// whose quoted value is "$HOME" followed by "/..." or an absolute path, with
// backslash escapes; "#" starts a comment line. The file belongs to the user,
// but any program may have written it, so it is read as outside input: lines
// that are not such an assignment are skipped, and a value is taken only
// when it makes an absolute path without control characters.
class UserDirsFile {
public:
    // A larger file is not read at all: a real one holds a few hundred bytes.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // The folder `text` names for `key` (as "XDG_DOWNLOAD_DIR"), "$HOME"
    // replaced by `home`; the last good line for the key counts. nullopt when
    // no line names it, or "$HOME" is used while `home` is empty.
    static std::optional<std::filesystem::path> folderForKey(std::string_view text, std::string_view key,
                                                             const std::filesystem::path& home);
    // The same read from a file; nullopt when it is missing, unreadable or
    // larger than kMaxBytes.
    static std::optional<std::filesystem::path> readFolder(const std::filesystem::path& file, std::string_view key,
                                                           const std::filesystem::path& home);
};

} // namespace base

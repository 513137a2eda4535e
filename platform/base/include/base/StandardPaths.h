#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace base {

// The user's standard folders as the XDG base-directory rules name them, and
// an application's own folder among them. A variable of the rules counts only
// when it holds an absolute path; otherwise the rule's fallback under the home
// folder applies. The folders are named here, not created: makePrivateFolder()
// makes one when a caller is about to write into it.
class StandardPaths {
public:
    // $HOME when absolute, else the home folder of the user's account; empty
    // when neither is known.
    static std::filesystem::path homeFolder();
    // $XDG_CONFIG_HOME, else ~/.config.
    static std::filesystem::path configHome();
    // $XDG_DATA_HOME, else ~/.local/share.
    static std::filesystem::path dataHome();
    // $XDG_CACHE_HOME, else ~/.cache.
    static std::filesystem::path cacheHome();
    // $XDG_RUNTIME_DIR; empty when it is unset or relative, for the rules give
    // it no fallback: the caller picks a private folder of its own.
    static std::filesystem::path runtimeDirectory();
    // The folder `name` of the user's runtime files (sockets, locks): in the
    // runtime directory, else "<name>-<user id>" in the temporary folder.
    // Named, not made: preparePrivateFolder() makes it.
    static std::filesystem::path userRuntimeFolder(std::string_view name);
    // The user's Downloads folder as the XDG user-folder rules name it:
    // XDG_DOWNLOAD_DIR of user-dirs.dirs in the config home, else
    // ~/Downloads; empty when the home folder is not known.
    static std::filesystem::path downloadsFolder();

    // True when `name` names exactly one folder: not empty, not "." or "..",
    // without "/" or NUL, and no longer than a file name may be.
    static bool isSingleName(std::string_view name);
    // The application's folder in the data home; empty for a name that is not
    // one folder name.
    static std::filesystem::path userDataFolder(std::string_view applicationName);

    // Makes the missing folders of `folder`, each private to the user (mode
    // 0700) as the rules ask; folders that exist are left as they are. False,
    // with the reason in `error`, when a part of the path is not a folder or
    // cannot be made.
    static bool makePrivateFolder(const std::filesystem::path& folder, std::string& error);
    // Makes `folder` (in a folder that exists) with mode 0700 when it is
    // missing, and accepts it only when it is a folder of this user, not a
    // symbolic link: a folder where other users could plant files is never
    // used. A wider mode of the user's own folder is narrowed to 0700. False,
    // with the reason in `error`, otherwise.
    static bool preparePrivateFolder(const std::filesystem::path& folder, std::string& error);
};

} // namespace base

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "net/PackageVerifier.h"
#include "net/ZipExtractor.h"

namespace net {

struct InstallResult {
    bool ok { false };
    std::string problem;
    // The installed folder.
    std::filesystem::path folder;
};

// Installs packages (zip archives) into folders of their own under a root in
// the user's data folder, with the user's own rights. An install is
// all-or-nothing: the package is verified first (the same open file is then
// unpacked, so it cannot be swapped in between), unpacked into a hidden
// staging folder beside the target, and only then exchanged with the old
// folder in one rename. A package that fails verification is never unpacked,
// and any failure leaves the installed version as it was.
class PackageInstaller {
public:
    // $XDG_DATA_HOME/<application identifier>/addons, with ~/.local/share when
    // XDG_DATA_HOME is unset or relative.
    static std::filesystem::path defaultRoot();

    explicit PackageInstaller(std::filesystem::path root = defaultRoot(), ArchiveLimits limits = {});

    const std::filesystem::path& root() const { return m_root; }
    // root/name; empty for a name that is not one plain file name (no
    // separators, no leading dot).
    std::filesystem::path folderFor(std::string_view name) const;
    bool isInstalled(std::string_view name) const;

    // Checks the unpacked package before it replaces anything: false (with
    // `problem` saying why) refuses it, and the installed version stays.
    using ContentCheck = std::function<bool(const std::filesystem::path& unpacked, std::string& problem)>;

    InstallResult install(const std::filesystem::path& package, std::string_view name, const PackageCheck& check) const;
    InstallResult install(const std::filesystem::path& package, std::string_view name, const PackageCheck& check,
                          const ContentCheck& acceptContents) const;
    bool uninstall(std::string_view name) const;

private:
    InstallResult installFrom(int fd, std::string_view name, const std::filesystem::path& target,
                              const PackageCheck& check, const ContentCheck& acceptContents) const;
    std::filesystem::path stagingFolder(std::string_view name) const;
    void removeLeftovers(std::string_view name) const;

    std::filesystem::path m_root;
    ArchiveLimits m_limits;
};

} // namespace net

// Finding an installed application by its identifier among the desktop
// entries of the XDG data directories.
#include "ui/Workspace.h"

#include <cstdlib>
#include <fstream>

#include "base/StandardPaths.h"
#include "base/Strings.h"

namespace ui {

namespace {

// The order is the search order: the user's own data folder comes before the system ones, so its
// entries take precedence.
std::vector<std::filesystem::path> workspaceDataDirectories()
{
    std::vector<std::filesystem::path> folders;
    const std::filesystem::path home = base::StandardPaths::dataHome();
    if (!home.empty())
        folders.push_back(home);
    const char* variable = std::getenv("XDG_DATA_DIRS");
    // An empty variable counts as unset, and both give the two standard folders.
    const std::string dirs = variable && *variable ? variable : "/usr/local/share:/usr/share";
    for (const auto& dir : base::componentsSeparatedByString(dirs, ":"))
        if (!dir.empty() && dir.front() == '/')
            folders.emplace_back(dir);
    return folders;
}

// The "[Desktop Entry]" group names an application that is not hidden.
bool workspaceEntryIsVisibleApplication(const std::filesystem::path& entry)
{
    // A file that cannot be opened gives no lines, so the answer is false.
    std::ifstream file(entry);
    std::string line;
    bool inMainGroup = false;
    bool application = false;
    bool hidden = false;
    while (std::getline(file, line)) {
        // getline leaves the carriage return of a CRLF file on the line, and the whole-line
        // comparisons below would then fail.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            // Any other group header ends the main group, so a Type or Hidden key in a later group
            // has no effect.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        if (line == "Type=Application")
            application = true;
        else if (line == "Hidden=true")
            hidden = true;
    }
    // Decided after the last line because the two keys may come in either order.
    return application && !hidden;
}

} // namespace

std::optional<std::filesystem::path> Workspace::URLForApplicationWithBundleIdentifier(std::string_view identifier)
{
    return applicationEntryInDirectories(identifier, workspaceDataDirectories());
}

std::optional<std::filesystem::path> Workspace::applicationEntryInDirectories(
    std::string_view identifier, const std::vector<std::filesystem::path>& dataDirectories)
{
    const std::string fileName = std::string(identifier) + ".desktop";
    // The file name is checked before it is joined to any folder. An empty identifier is refused
    // on its own, as it would otherwise look for a file called ".desktop".
    if (identifier.empty() || !base::StandardPaths::isSingleName(fileName))
        return std::nullopt;
    for (const auto& directory : dataDirectories) {
        const std::filesystem::path entry = directory / "applications" / fileName;
        // With an error code the check does not throw: a missing or unreadable folder counts as no
        // match and the search goes on.
        std::error_code error;
        if (!std::filesystem::is_regular_file(entry, error))
            continue;
        // The first folder holding the ID decides, even when it hides the entry.
        if (!workspaceEntryIsVisibleApplication(entry))
            return std::nullopt;
        return entry;
    }
    return std::nullopt;
}

} // namespace ui

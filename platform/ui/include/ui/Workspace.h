#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/NotificationCenter.h"
#include "ui/RunningApplication.h"

namespace ui {

// Notifications of the workspace's own notification centre.
inline constexpr const char* kWorkspaceWillPowerOffNotification = "NSWorkspaceWillPowerOffNotification";
inline constexpr const char* kWorkspaceWillSleepNotification = "NSWorkspaceWillSleepNotification";
inline constexpr const char* kWorkspaceDidWakeNotification = "NSWorkspaceDidWakeNotification";
inline constexpr const char* kWorkspaceActiveSpaceDidChangeNotification = "NSWorkspaceActiveSpaceDidChangeNotification";

// What the workspace asks the desktop to open.
struct OpenRequest {
    enum class Kind { URL, File, Reveal };
    Kind kind { Kind::URL };
    std::string target; // the address, or the file's absolute path
    std::string application {}; // a file's program by identifier; empty: the default handler
    bool operator==(const OpenRequest&) const = default;
};

// The desktop around the application: opening addresses and files with the
// user's programs, showing files in the file manager, starting other
// applications, and the notifications of the machine's power and spaces.
//
// Requests go to the opener. The default opener starts xdg-open with the
// address or path as its one argument through posix_spawn (no shell, so no
// character of it is interpreted); revealing a file opens its folder; a file
// for a named application goes to "gio launch" with that application's
// desktop entry and the path, each one argument. Tests install a recording
// opener instead.
class Workspace final {
public:
    using Opener = std::function<bool(const OpenRequest&)>;
    // Starts a program in place of the workspace (path, arguments, identifier).
    using Launcher = std::function<RunningApplicationRef(const std::filesystem::path&, const std::vector<std::string>&,
                                                         const std::string&)>;
    static constexpr const char* kOpenerProgram = "xdg-open";
    static constexpr const char* kApplicationOpenerProgram = "gio";

    static Workspace* sharedWorkspace();

    // The workspace's own centre, apart from the default one.
    base::NotificationCenter& notificationCenter() { return m_center; }

    // False for text that is not an absolute address (a scheme, then a colon).
    bool openURL(std::string_view url);
    // False when nothing exists at the path.
    bool openFile(const std::filesystem::path& path);
    // Opens the file with the installed application of that identifier (see
    // URLForApplicationWithBundleIdentifier); false when nothing exists at the
    // path, or, for the default opener, when no such application is installed.
    bool openFile(const std::filesystem::path& path, std::string_view applicationIdentifier);
    // Shows the file in the file manager; false when nothing exists at the path.
    bool selectFile(const std::filesystem::path& path);
    // An empty opener restores the default one.
    void setOpener(Opener opener);

    // Starts the program at `path` with the arguments as a child process.
    // The identifier defaults to the program's file name. Null when it cannot
    // start. A launcher, when set, is asked instead (tests record launches).
    RunningApplicationRef launchApplication(const std::filesystem::path& path, const std::vector<std::string>& arguments,
                                            std::string identifier = {});
    // An empty launcher restores starting programs as child processes.
    void setLauncher(Launcher launcher);

    // The applications (desktop file IDs) that open addresses of `scheme`
    // ("mailto", without the colon), as the desktop's associations for
    // "x-scheme-handler/<scheme>" answer them: kMimeQueryProgram is asked
    // ("query default x-scheme-handler/<scheme>", each one argument, no
    // shell). Empty when none is registered, when xdg-mime is missing, and for
    // text that is not a scheme (a letter, then letters, digits, "+", "-" or
    // "."). A handler query, when set, is asked instead (tests).
    using SchemeHandlerQuery = std::function<std::vector<std::string>(std::string_view scheme)>;
    static constexpr const char* kMimeQueryProgram = "xdg-mime";
    std::vector<std::string> applicationsForURLScheme(std::string_view scheme);
    // An empty query restores asking xdg-mime.
    void setSchemeHandlerQuery(SchemeHandlerQuery query);
    static bool isURLScheme(std::string_view scheme);
    // The launched applications that still run.
    std::vector<RunningApplicationRef> runningApplications();
    std::vector<RunningApplicationRef> runningApplicationsWithBundleIdentifier(std::string_view identifier);

    // The installed application whose identifier is `identifier`: the desktop
    // entry "<identifier>.desktop" (its desktop file ID, by the freedesktop.org
    // rules) in the "applications" folder of the data home, then of every
    // directory in XDG_DATA_DIRS (by default /usr/local/share and /usr/share).
    // The first folder that holds the ID decides: nil when that entry is not
    // an application's, or is hidden. Nil for an identifier that is not one
    // file name. Entries in subfolders of "applications" are not looked at.
    static std::optional<std::filesystem::path> URLForApplicationWithBundleIdentifier(std::string_view identifier);
    // The same lookup over these data directories, in order.
    static std::optional<std::filesystem::path> applicationEntryInDirectories(
        std::string_view identifier, const std::vector<std::filesystem::path>& dataDirectories);

private:
    bool open(OpenRequest request);
    static bool spawnOpener(const OpenRequest& request);
    static std::vector<std::string> askMimeQueryProgram(std::string_view scheme);

    base::NotificationCenter m_center;
    std::mutex m_mutex;
    Opener m_opener;
    Launcher m_launcher;
    SchemeHandlerQuery m_schemeHandlerQuery;
    std::vector<RunningApplicationRef> m_launched;
};

} // namespace ui

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/Object.h"

namespace ui {

// An application that the workspace started: a child process with its
// identifier. Once it has ended it stays ended, and it is never signalled
// again (its process id may by then belong to another process).
class RunningApplication final : public base::Object {
public:
    // Activation options: bring all of its windows forward, not only the
    // frontmost one.
    static constexpr unsigned kActivateAllWindows = 1;
    // Posted on the workspace's centre when an application was activated;
    // the application is under kApplicationKey, the options under kActivationOptionsKey.
    static constexpr const char* kDidActivateNotification = "NSWorkspaceDidActivateApplicationNotification";
    static constexpr const char* kApplicationKey = "NSWorkspaceApplicationKey";
    static constexpr const char* kActivationOptionsKey = "NSActivationOptions";

    pid_t processIdentifier() const { return m_pid; }
    const std::string& bundleIdentifier() const { return m_identifier; }
    const std::filesystem::path& executablePath() const { return m_path; }

    // Looks without waiting.
    bool isTerminated();
    // The wait status once ended (-1 when its end could not be observed).
    std::optional<int> exitStatus();
    // Once ended: whether it exited by itself with status 0 (not ended by a
    // signal, and its end observed).
    std::optional<bool> exitedSuccessfully();
    // Asks it to quit (SIGTERM) / ends it (SIGKILL); false once it has ended.
    bool terminate();
    bool forceTerminate();
    // Asks for it to come to the front: the desktop's window manager raises
    // a separate process's windows, so this process only announces the
    // request on the workspace's centre (kDidActivateNotification), where the
    // desktop integration and tests hear it. False, and nothing posted, once
    // it has ended.
    bool activateWithOptions(unsigned options);
    // Waits until it has ended; its wait status.
    int waitUntilExit();

private:
    friend class Workspace;
    RunningApplication(pid_t pid, std::string identifier, std::filesystem::path path);
    bool signal(int number);

    pid_t m_pid;
    std::string m_identifier;
    std::filesystem::path m_path;
    std::mutex m_mutex;
    std::optional<int> m_status;
};

using RunningApplicationRef = std::shared_ptr<RunningApplication>;

} // namespace ui

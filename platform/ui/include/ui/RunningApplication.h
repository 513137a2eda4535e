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

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"

namespace base {

// Posted on the default notification center, from the main run loop, once a
// launched child process has ended; the sender is the ChildProcess.
inline constexpr const char* kChildProcessDidTerminateNotification = "NSTaskDidTerminateNotification";

// How child processes are started, watched and signalled. The system's own
// (posix_spawn, the end seen through a pidfd that the main run loop watches,
// kill) is the default; tests put a fake in its place.
class ChildProcessBackend {
public:
    virtual ~ChildProcessBackend() = default;

    // Starts `program` with `arguments` (no shell, no search path); the
    // process id, or nullopt when it cannot start.
    virtual std::optional<pid_t> spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments) = 0;
    // Calls `ended` with the wait status on the main run loop once the
    // process has ended (and has been reaped).
    virtual void watchEnd(pid_t pid, std::function<void(int status)> ended) = 0;
    virtual bool signal(pid_t pid, int number) = 0;
    // The running processes of the current user whose command name is `name`.
    virtual std::vector<pid_t> processesNamed(const std::string& name) = 0;
};

// A program started as a child process, watched until it ends.
class ChildProcess final : public Object {
public:
    static std::shared_ptr<ChildProcess> create(std::filesystem::path launchPath, std::vector<std::string> arguments);

    // Starts the program once; false when it cannot start.
    bool launch();
    // 0 before a successful launch.
    pid_t processIdentifier() const { return m_pid; }
    bool isRunning() const { return m_pid > 0 && !m_status; }
    // The wait status once its end was seen.
    std::optional<int> terminationStatus() const { return m_status; }
    // Asks it to quit (SIGTERM); false unless it runs.
    bool terminate();

    // Sends SIGTERM to every running process of the current user whose
    // command name is `commandName`, found through the process table; how
    // many were signalled.
    static int terminateProcessesNamed(const std::string& commandName);

    static ChildProcessBackend& backend();
    // Null restores the system's backend (so does resetting the platform state).
    static void setBackendForTesting(std::shared_ptr<ChildProcessBackend> backend);

private:
    ChildProcess(std::filesystem::path launchPath, std::vector<std::string> arguments);
    void ended(int status);

    std::filesystem::path m_launchPath;
    std::vector<std::string> m_arguments;
    pid_t m_pid { 0 };
    std::optional<int> m_status;
};

} // namespace base

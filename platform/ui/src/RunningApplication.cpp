/*
 * Follows one child process by its pid and lets callers query, signal or wait for it. The end
 * status is stored in m_status under the mutex the first time it is obtained, because a child can
 * be reaped only once; the other queries and the signals build on that stored value.
 */
#include "ui/RunningApplication.h"

#include <sys/wait.h>

#include <csignal>

#include "ChildProcess.h"
#include "base/Value.h"
#include "ui/Workspace.h"

namespace ui {

RunningApplication::RunningApplication(pid_t pid, std::string identifier, std::filesystem::path path)
    : m_pid(pid)
    , m_identifier(std::move(identifier))
    , m_path(std::move(path))
{
}

bool RunningApplication::isTerminated() { return exitStatus().has_value(); }

std::optional<int> RunningApplication::exitStatus()
{
    std::lock_guard lock(m_mutex);
    if (!m_status)
        m_status = childprocess::reapIfEnded(m_pid);
    return m_status;
}

std::optional<bool> RunningApplication::exitedSuccessfully()
{
    const std::optional<int> status = exitStatus();
    if (!status)
        return std::nullopt;
    // A status of -1 is ruled out before the wait macros read it; death by a signal also counts as
    // failure, since WIFEXITED is then false.
    return *status != -1 && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

bool RunningApplication::activateWithOptions(unsigned options)
{
    if (isTerminated())
        return false;
    if (Workspace* workspace = Workspace::sharedWorkspace())
        workspace->notificationCenter().post(
            kDidActivateNotification, base::Value(),
            base::Dictionary { { kApplicationKey, base::Value(shared_from_this()) },
                               { kActivationOptionsKey, static_cast<int64_t>(options) } });
    return true;
}

bool RunningApplication::signal(int number)
{
    // After reaping, the system may give the pid to another process, so no signal is sent once a
    // status is known.
    if (isTerminated())
        return false;
    return ::kill(m_pid, number) == 0;
}

bool RunningApplication::terminate() { return signal(SIGTERM); }
bool RunningApplication::forceTerminate() { return signal(SIGKILL); }

int RunningApplication::waitUntilExit()
{
    std::lock_guard lock(m_mutex);
    // A child already reaped by exitStatus must not be waited for again.
    if (!m_status)
        m_status = childprocess::waitForEnd(m_pid);
    return *m_status;
}

} // namespace ui

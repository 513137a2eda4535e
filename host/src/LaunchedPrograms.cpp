#include "LaunchedPrograms.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ui/RunningApplication.h"
#include "ui/Workspace.h"

namespace host {

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the process to end (its descriptor becomes readable) until the
// deadline; it is reaped by whoever asks the application next.
void waitForEnd(pid_t pid, Clock::time_point deadline)
{
    const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (descriptor < 0)
        return; // already gone (ESRCH), or no way to wait: the caller looks again
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ended { descriptor, POLLIN, 0 };
        const int result = ::poll(&ended, 1, static_cast<int>(left > 0 ? left : 0));
        if (result >= 0 || errno != EINTR)
            break;
    }
    ::close(descriptor);
}

} // namespace

bool LaunchedPrograms::waitForAll(double seconds)
{
    ui::Workspace* workspace = ui::Workspace::sharedWorkspace();
    if (!workspace)
        return true;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (const ui::RunningApplicationRef& program : workspace->runningApplications()) {
        if (program && !program->isTerminated())
            waitForEnd(program->processIdentifier(), deadline);
    }
    return workspace->runningApplications().empty();
}

// Linux lists each thread's children in /proc/self/task/<thread>/children.
bool LaunchedPrograms::anyChildRunning()
{
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream children(task.path() / "children");
        pid_t pid = 0;
        if (children >> pid)
            return true;
    }
    return false;
}

void LaunchedPrograms::letChildrenAnswer(double seconds)
{
    if (seconds > 0 && anyChildRunning())
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace host

/*
 * Starts child processes, reports their end and sends them SIGTERM. ChildProcess holds the state
 * of one child and leaves the system calls to a backend, which tests can replace. launch() spawns
 * the child and then sets a watch on the main run loop; when the child ends, the watch reaps it
 * and ended() stores the status and posts the notification. That notice therefore needs a running
 * main run loop.
 */
#include "base/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "base/ProcessTable.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"

extern char** environ;

namespace base {

namespace {

// The system's child processes.
class SystemChildProcesses final : public ChildProcessBackend {
public:
    // The program is taken as a path and not looked up in PATH; it also becomes the child's first
    // argument.
    std::optional<pid_t> spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments) override
    {
        const std::string path = program.string();
        // The array only borrows the characters of path and arguments, which both outlive the
        // spawn call. posix_spawn needs the closing null pointer to find the end.
        std::vector<char*> argv { const_cast<char*>(path.c_str()) };
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);

        // Standard input from /dev/null; no signal blocked or ignored that the
        // parent blocks or ignores.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        // An ignored signal stays ignored through exec, so these two are set back to their default
        // action; terminate() counts on SIGTERM reaching the child that way.
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGTERM);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Without these flags posix_spawn would pay no heed to the mask and the defaults set
        // above.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t pid = -1;
        // The error comes back as the result and not in errno. The child gets this process's
        // environment.
        const int error = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (error != 0) {
            Log::warning("childprocess", "cannot start " + path + ": " + std::to_string(error));
            return std::nullopt;
        }
        return pid;
    }

    void watchEnd(pid_t pid, std::function<void(int status)> ended) override
    {
        // The descriptor becomes readable when the process ends. A child that ended before this
        // call is still caught, because its pid stays taken until it is waited for.
        const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        if (descriptor < 0) {
            Log::warning("childprocess", "cannot watch process " + std::to_string(pid));
            return;
        }
        RunLoop* loop = RunLoop::main();
        // The source's id is known only once the source is added, yet the callback needs it to
        // remove the source; the shared cell is filled in afterwards.
        auto id = std::make_shared<uint64_t>(0);
        *id = loop->addFileDescriptorSource(descriptor, [loop, pid, descriptor, id, ended = std::move(ended)] {
            int status = 0;
            // WNOHANG keeps the main loop from blocking; until the child can be reaped, the source
            // stays in place.
            if (::waitpid(pid, &status, WNOHANG) != pid)
                return;
            loop->removeFileDescriptorSource(*id);
            ::close(descriptor);
            ended(status);
        });
    }

    // kill() reads 0 and negative numbers as process groups, so only a real pid may pass.
    bool signal(pid_t pid, int number) override { return pid > 0 && ::kill(pid, number) == 0; }

    std::vector<pid_t> processesNamed(const std::string& name) override
    {
        std::vector<pid_t> found;
        const uid_t user = ::geteuid();
        for (const ProcessEntry& entry : ProcessTable::shared()->processes()) {
            // Keeps to processes of the same effective user and leaves out this one, so that a
            // program ending others of its own name does not end itself.
            if (entry.commandName == name && entry.effectiveUserId == user && entry.processId != ::getpid())
                found.push_back(entry.processId);
        }
        return found;
    }
};

Singleton<ChildProcessBackend> g_backend([] { return std::make_shared<SystemChildProcesses>(); });

} // namespace

// Objects are made as shared ones because launch() takes a weak reference to itself and ended()
// puts a shared one into the notification.
std::shared_ptr<ChildProcess> ChildProcess::create(std::filesystem::path launchPath, std::vector<std::string> arguments)
{
    return std::shared_ptr<ChildProcess>(new ChildProcess(std::move(launchPath), std::move(arguments)));
}

ChildProcess::ChildProcess(std::filesystem::path launchPath, std::vector<std::string> arguments)
    : m_launchPath(std::move(launchPath))
    , m_arguments(std::move(arguments))
{
}

bool ChildProcess::launch()
{
    // The pid is kept after the process ends, so an object launches one process at most; a failed
    // start leaves it unset and may be tried again.
    if (m_pid > 0)
        return false;
    const std::optional<pid_t> pid = backend().spawn(m_launchPath, m_arguments);
    if (!pid || *pid <= 0)
        return false;
    m_pid = *pid;
    // The watch outlives nothing: an object gone before its process ended
    // posts no notice.
    backend().watchEnd(m_pid, [weak = weakSelf<ChildProcess>()](int status) {
        if (auto self = weak.lock())
            self->ended(status);
    });
    return true;
}

// Takes the raw status of waitpid, not the exit code: on Linux, exit code 3 arrives as 768. It is
// stored before the post so that observers can already read it.
void ChildProcess::ended(int status)
{
    m_status = status;
    if (NotificationCenter* center = NotificationCenter::defaultCenter())
        center->post(kChildProcessDidTerminateNotification, Value(shared_from_this()));
}

bool ChildProcess::terminate() { return isRunning() && backend().signal(m_pid, SIGTERM); }

// Counts the processes that took the signal, which need not have ended yet. One that has gone
// since the listing is not counted.
int ChildProcess::terminateProcessesNamed(const std::string& commandName)
{
    if (commandName.empty())
        return 0;
    int signalled = 0;
    for (pid_t pid : backend().processesNamed(commandName))
        signalled += backend().signal(pid, SIGTERM) ? 1 : 0;
    return signalled;
}

ChildProcessBackend& ChildProcess::backend() { return *g_backend.get(); }

void ChildProcess::setBackendForTesting(std::shared_ptr<ChildProcessBackend> backend) { g_backend.setForTesting(std::move(backend)); }

} // namespace base

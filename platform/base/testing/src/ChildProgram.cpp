/*
 * Runs a program in a forked child and gathers its output, error text, exit code and running time.
 * Arguments and environment are laid out before the fork; the child points stdout and stderr at
 * two pipes and calls execve, while the parent polls both pipes against one deadline. A child that
 * overruns it is killed, then reaped.
 */
#include "base/test/ChildProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string_view>

extern char** environ;

namespace base::test {

namespace {

using Clock = std::chrono::steady_clock;

// Reads what the child writes until both pipes close; false when the deadline passes first.
bool readUntilClosed(int outFd, int errFd, ChildRun& run, Clock::time_point deadline)
{
    // poll() skips entries with a negative descriptor, so setting fd to -1 below retires a closed
    // pipe while the other is still read.
    pollfd fds[2] = { { outFd, POLLIN, 0 }, { errFd, POLLIN, 0 } };
    std::string* sinks[2] = { &run.output, &run.errors };
    char buffer[4096];
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || ::poll(fds, 2, static_cast<int>(left)) <= 0)
            return false;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof(buffer));
            if (n <= 0)
                fds[i].fd = -1;
            else
                sinks[i]->append(buffer, static_cast<size_t>(n));
        }
    }
    return true;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& extra)
{
    // Given variables win over inherited ones of the same name: with "LANG=C" in `extra`, an
    // inherited "LANG=de_DE" is left out.
    std::vector<std::string> variables = extra;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const std::string_view name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& given : extra)
            replaced = replaced || std::string_view(given).substr(0, given.find('=')) == name;
        if (!replaced)
            variables.emplace_back(entry);
    }
    return variables;
}

std::vector<char*> pointers(std::vector<std::string>& texts)
{
    // The pointers lead into the strings of `texts`, which must stay alive and unchanged until
    // execve.
    std::vector<char*> list;
    for (auto& text : texts)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

} // namespace

ChildRun runChildProgram(const std::string& program, const std::vector<std::string>& arguments, const ChildOptions& options)
{
    int out[2], err[2];
    // dup2 clears O_CLOEXEC on its copies, so the executed program keeps stdout and stderr but not
    // the pipes' own descriptors.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {};
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return {};
    }
    std::vector<std::string> all = { program };
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = environmentWith(options.environment);
    std::vector<char*> argv = pointers(all);
    std::vector<char*> envp = pointers(variables);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        if (options.beforeExec)
            options.beforeExec();
        execve(argv[0], argv.data(), envp.data());
        // Reached when execve fails; _exit does not run exit handlers or flush stream buffers
        // copied from the parent.
        _exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    ChildRun run;
    // Reading stops at end of file, which can come only because the parent closed its own write
    // ends above.
    run.finished = child > 0 && readUntilClosed(out[0], err[0], run, start + std::chrono::seconds(options.limitSeconds));
    if (!run.finished && child > 0)
        kill(child, SIGKILL);
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // A child ended by a signal, or a failed fork, gives -1; a normal exit with 3 gives 3.
    run.exitCode = child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace base::test

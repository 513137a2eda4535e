/*
 * Runs an external program as a child process and waits for it to end. One entry point leaves the
 * child's standard streams as they are and returns only the exit code; the other captures standard
 * output through a pipe, with input and errors tied to /dev/null. Both give nullopt when the child
 * cannot be started, cannot be waited for or is ended by a signal, so a value means that it exited
 * by itself.
 */
#include "base/ToolRun.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace base {

std::optional<int> runToolAndWait(const std::filesystem::path& tool, const std::vector<std::string>& arguments,
                                  const std::filesystem::path& workingDirectory)
{
    std::vector<std::string> argv0 { tool.string() };
    argv0.insert(argv0.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of argv0, so that vector must stay unchanged until the
    // spawn is done.
    for (std::string& argument : argv0)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    // A signal handled here can interrupt the wait while the child still runs, so EINTR means wait
    // again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return std::nullopt;
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace base

namespace base {

namespace {

std::vector<char*> toolRunArgv(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

// Reads the pipe to its end, keeping at most `limit` bytes.
std::string toolRunDrain(int fd, size_t limit)
{
    std::string kept;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return kept;
        // Past the limit it still reads but drops the bytes, so a talkative child is not stuck on
        // a full pipe. With a limit of 5000, a first read of 4096 leaves room for 904, then for 0.
        const size_t room = limit - std::min(limit, kept.size());
        kept.append(buffer, std::min(room, static_cast<size_t>(got)));
    }
}

std::optional<int> toolRunWait(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return std::nullopt;
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace

std::optional<ToolOutput> runToolForOutput(const std::string& program, const std::vector<std::string>& arguments, size_t outputLimit)
{
    std::vector<std::string> words { program };
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = toolRunArgv(words);
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copy made by dup2 does not carry close-on-exec, so the child keeps standard output while
    // both original pipe ends close.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return std::nullopt;
    }
    // Drain first, then wait: a child blocked on a full pipe would never exit. The end of the pipe
    // shows only because this process has closed its own write end.
    std::string output = toolRunDrain(pipeEnds[0], outputLimit);
    ::close(pipeEnds[0]);
    const std::optional<int> status = toolRunWait(pid);
    if (!status)
        return std::nullopt;
    return ToolOutput { *status, std::move(output) };
}

} // namespace base

/*
 * Starts child processes with posix_spawn, gathers their output and collects their wait status.
 * With spawnWithOutput, call readToEnd before waitForEnd: a child that has filled the pipe blocks
 * until someone reads, so waiting first could hang both. Each child started has to be collected
 * through reapIfEnded or waitForEnd, or it stays behind as a zombie while this process runs.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>

extern char** environ;

namespace ui::childprocess {

namespace {

// posix_spawn's settings: standard input from /dev/null (standard output to
// `output` when given), no signals blocked.
class SpawnSettings {
public:
    explicit SpawnSettings(int output = -1)
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0);
        // With the default of -1 the child keeps this process's standard output.
        if (output >= 0)
            posix_spawn_file_actions_adddup2(&m_actions, output, 1);
        posix_spawnattr_init(&m_attributes);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&m_attributes, &none);
        // Without this flag the empty mask is ignored and the child inherits the signals blocked
        // in the calling thread.
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnSettings()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    // A copy would destroy the same spawn objects twice.
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    const posix_spawn_file_actions_t* actions() const { return &m_actions; }
    const posix_spawnattr_t* attributes() const { return &m_attributes; }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

// The pointers lead into the caller's strings, so `program` and `arguments` must stay alive and
// unchanged while the result is used. The closing null pointer marks the end of the list for
// posix_spawn.
std::vector<char*> argumentVector(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

} // namespace

std::optional<pid_t> spawn(const std::string& program, const std::vector<std::string>& arguments, bool searchPath, int& error)
{
    auto argv = argumentVector(program, arguments);
    SpawnSettings settings;
    pid_t pid = -1;
    auto start = searchPath ? posix_spawnp : posix_spawn;
    // The posix_spawn functions return the error number instead of setting errno.
    error = start(&pid, program.c_str(), settings.actions(), settings.attributes(), argv.data(), environ);
    if (error != 0)
        return std::nullopt;
    return pid;
}

std::optional<pid_t> spawnWithOutput(const std::string& program, const std::vector<std::string>& arguments, int& output, int& error)
{
    // Both ends close on exec; the child's standard output is a duplicate
    // without that flag.
    std::array<int, 2> ends {};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        error = errno;
        return std::nullopt;
    }
    auto argv = argumentVector(program, arguments);
    SpawnSettings settings(ends[1]);
    pid_t pid = -1;
    error = posix_spawn(&pid, program.c_str(), settings.actions(), settings.attributes(), argv.data(), environ);
    // Closed whether or not the start succeeded. While this process held a writing end, readToEnd
    // would never see the end of the pipe.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        return std::nullopt;
    }
    output = ends[0];
    return pid;
}

std::string readToEnd(int descriptor, size_t limit)
{
    std::string result;
    std::array<char, 65536> buffer {};
    for (;;) {
        ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        // Zero is the end of the data. A read error other than an interruption also ends the loop,
        // and what was gathered so far is returned.
        if (count <= 0)
            break;
        // With a limit of 100000 and two full reads of 65536, the second adds 34464 bytes and
        // later ones add none. The inner min keeps the unsigned subtraction from wrapping.
        size_t room = limit - std::min(limit, result.size());
        result.append(buffer.data(), std::min(size_t(count), room));
    }
    close(descriptor);
    return result;
}

std::optional<int> reapIfEnded(pid_t pid)
{
    int status = 0;
    pid_t result = waitpid(pid, &status, WNOHANG);
    if (result == 0)
        return std::nullopt;
    // This is the raw status, to be taken apart with WIFEXITED and its relatives. Getting it also
    // reaps the child, so keep it: asking again for the same child gives -1.
    return result == pid ? status : -1;
}

int waitForEnd(pid_t pid)
{
    int status = 0;
    pid_t result;
    do
        result = waitpid(pid, &status, 0);
    while (result < 0 && errno == EINTR);
    return result == pid ? status : -1;
}

} // namespace ui::childprocess

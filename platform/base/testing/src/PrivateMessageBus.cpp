/*
 * Starts a message bus daemon of its own for a test and points the session or system bus variable
 * at it. start() spawns the daemon, reads the address it prints and saves the variable's earlier
 * value; stop() ends the daemon and puts that value back. A non-empty m_address records that the
 * variable was changed.
 */
#include "base/test/PrivateMessageBus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace base::test {

namespace {

constexpr int kStartLimitMilliseconds = 20'000;

// The first line the daemon prints (its address); empty when none comes in time.
std::string readLine(int fd)
{
    std::string line;
    pollfd readable { fd, POLLIN, 0 };
    char c = 0;
    // Read byte by byte, with the time limit starting anew for each; output that ends without a
    // newline counts as no line.
    while (::poll(&readable, 1, kStartLimitMilliseconds) == 1 && ::read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return c == '\n' ? line : std::string();
}

} // namespace

bool PrivateMessageBus::daemonInstalled() { return ::access(kDaemon, X_OK) == 0; }

const char* PrivateMessageBus::variable() const
{
    return m_role == Role::Session ? "DBUS_SESSION_BUS_ADDRESS" : "DBUS_SYSTEM_BUS_ADDRESS";
}

bool PrivateMessageBus::start(const std::filesystem::path& folder, Role role)
{
    // Must come before m_role changes, because stop() restores the variable that the old role
    // names.
    stop();
    m_role = role;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) < 0) {
        m_failure = std::strerror(errno);
        return false;
    }
    const std::string listen = "--address=unix:path=" + (folder / "bus").string();
    const char* argv[] = { kDaemon, "--session", "--nofork", "--nopidfile", "--print-address", listen.c_str(), nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on stdout loses O_CLOEXEC, so the daemon keeps it while the pipe's own descriptors
    // close.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    int spawned = posix_spawn(&m_daemon, kDaemon, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent's write end is already closed, so a daemon that dies early gives end of file
    // instead of using up the time limit.
    if (spawned == 0)
        m_address = readLine(out[0]);
    ::close(out[0]);
    if (spawned != 0) {
        m_daemon = 0;
        m_failure = std::string(kDaemon) + ": " + std::strerror(spawned);
        return false;
    }
    if (m_address.empty()) {
        m_failure = "the message bus daemon printed no address";
        // With m_address empty, this ends the daemon and leaves the environment untouched.
        stop();
        return false;
    }
    if (const char* previous = std::getenv(variable()))
        m_previous = previous;
    ::setenv(variable(), m_address.c_str(), 1);
    return true;
}

void PrivateMessageBus::stop()
{
    if (m_daemon > 0) {
        ::kill(m_daemon, SIGTERM);
        ::waitpid(m_daemon, nullptr, 0);
    }
    m_daemon = 0;
    if (!m_address.empty()) {
        // A variable that was unset before start() is removed again rather than set to an empty
        // value.
        if (m_previous)
            ::setenv(variable(), m_previous->c_str(), 1);
        else
            ::unsetenv(variable());
    }
    m_address.clear();
    m_previous.reset();
}

} // namespace base::test

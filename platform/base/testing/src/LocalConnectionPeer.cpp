/*
 * Plays the other end of a LocalConnection from a separate process: it connects, sends bytes and
 * hands back a one-byte answer. A helper thread forks and reaps the child while the caller keeps
 * the main run loop turning, so code on that loop can serve the connection. The answer travels
 * back as the child's exit status.
 */
#include "base/test/LocalConnectionPeer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "base/LocalConnection.h"
#include "base/RunLoop.h"
#include "base/test/RunLoopWait.h"

namespace base::test {

namespace {

constexpr uid_t kNobody = 65534;

// In the child: only system calls from here on.
[[noreturn]] void runPeer(const std::string& path, const std::string& bytes, bool switchToNobody)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        ::_exit(2);
    // Switching after connect means the socket is reached with the original user's rights, while
    // the bytes are sent as the other user.
    if (switchToNobody && ::setresuid(kNobody, kNobody, kNobody) != 0)
        ::_exit(3);
    (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    char byte = 0;
    ::_exit(::recv(fd, &byte, 1, 0) == 1 ? static_cast<unsigned char>(byte) : 0);
}

} // namespace

std::optional<char> sendFromChildProcess(const std::string& name, const std::string& bytes, bool switchToNobody)
{
    const std::string path = (LocalConnection::directory() / name).string();
    std::atomic<bool> done { false };
    std::optional<char> answer;
    std::thread waiter([&] {
        const pid_t child = ::fork();
        if (child == 0)
            runPeer(path, bytes, switchToNobody);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Statuses up to 3 stand for no answer or a failed step, so an answer byte must be above
        // 3: 'A' comes back as 65.
        if (WIFEXITED(status) && WEXITSTATUS(status) > 3)
            answer = static_cast<char>(WEXITSTATUS(status));
        done = true;
        RunLoop::main()->post([] { }); // wakes the waiting loop
    });
    runUntil([&] { return done.load(); });
    waiter.join();
    return answer;
}

} // namespace base::test

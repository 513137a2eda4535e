/*
 * Carries notifications between processes of one user over Unix datagram sockets that lie together
 * in one private runtime folder. Posting encodes a frame and sends it to every socket found there,
 * so the folder itself is the list of receivers. On the receiving side a reader thread checks size
 * and sender, decodes the frame and posts it to the main run loop, where the matching observers
 * are called. The observer list is guarded by a mutex, and queued work refers to it only weakly.
 * The socket is opened when an observer is added while none is open, and closed when the last
 * observer goes.
 */
#include "base/DistributedNotificationCenter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/DistributedNotificationFrame.h"
#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "base/StandardPaths.h"

namespace base {

namespace {

constexpr const char* kDistributedLog = "distributed-notifications";
constexpr const char* kFolderName = "distributed-notifications";

std::string errnoText(int error) { return std::strerror(error); }

// ---- The runtime folder ----

bool preparePrivateFolder(const std::filesystem::path& folder)
{
    std::string error;
    if (StandardPaths::preparePrivateFolder(folder, error))
        return true;
    Log::error(kDistributedLog, error + "; not used");
    return false;
}

// The process id in a socket name "<pid>.<serial>", or 0 for any other name.
pid_t pidOfSocketName(const std::string& name)
{
    auto dot = name.find('.');
    // Both parts must have text, so "12", "12." and ".5" are refused.
    if (dot == 0 || dot == std::string::npos || dot + 1 == name.size())
        return 0;
    auto digits = [](std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    // At most nine digits may stand before the dot, which keeps the number within an int. "1234.2"
    // has its dot at index 4 and gives 1234, as atoi stops at the dot.
    if (!digits(std::string_view(name).substr(0, dot)) || !digits(std::string_view(name).substr(dot + 1)) || dot > 9)
        return 0;
    return static_cast<pid_t>(std::atoi(name.c_str()));
}

// Signal 0 delivers nothing and only tests for the process. EPERM would mean that it exists under
// another user, so ESRCH alone counts as gone.
bool processIsGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

std::vector<std::filesystem::path> socketPaths(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> paths;
    // Errors end the scan instead of throwing: a folder that does not exist gives an empty list.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (pidOfSocketName(it->path().filename().string()) > 0)
            paths.push_back(it->path());
    // Directory order is unspecified, so sorting makes it repeatable. It compares text: "10.1"
    // comes before "9.1".
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A process that ends without running its Listener's destructor leaves its socket file behind. A
// stale file whose pid now belongs to a living process stays here, and goes when sendTo is refused
// by it.
void removeSocketsOfDeadProcesses(const std::filesystem::path& folder)
{
    for (const auto& path : socketPaths(folder)) {
        if (processIsGone(pidOfSocketName(path.filename().string()))) {
            Log::debug(kDistributedLog, "removing the socket of a process that is gone: " + path.string());
            unlink(path.c_str());
        }
    }
}

std::optional<sockaddr_un> addressOf(const std::filesystem::path& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string& text = path.native();
    // The terminating zero must fit too, so a path exactly as long as the array is refused.
    if (text.size() >= sizeof(address.sun_path)) {
        Log::error(kDistributedLog, "socket path too long: " + text);
        return std::nullopt;
    }
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

// ---- The datagram ----

// Sends one datagram to one socket; forgets the socket when nobody is bound to it any more.
void sendTo(int fd, const std::filesystem::path& path, const std::string& datagram)
{
    auto address = addressOf(path);
    if (!address)
        return;
    // A receiver with a full queue must not block the poster; it misses this notification instead.
    ssize_t sent = sendto(fd, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                          reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
    // ENOENT is an ordinary race: the receiver closed its socket after the folder was listed.
    if (sent >= 0 || errno == ENOENT)
        return;
    if (errno == ECONNREFUSED) {
        Log::debug(kDistributedLog, "removing a socket nobody listens on: " + path.string());
        unlink(path.c_str());
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
        Log::warning(kDistributedLog, "receiver busy, notification not delivered to " + path.string());
    } else {
        Log::warning(kDistributedLog, "cannot send to " + path.string() + ": " + errnoText(errno));
    }
}

} // namespace

// ---- Observers ----

struct DistributedNotificationCenter::State {
    // Held by shared pointer, so a delivery under way keeps the callback alive after the
    // registration has left the list.
    struct Registration {
        const void* observer;
        // Empty matches every name.
        std::string name;
        // Empty matches every sender, and also a notification without one.
        std::string sender;
        Callback callback;
        // Written under the mutex but read by deliver() without it, hence atomic.
        std::atomic<bool> removed { false };
    };

    // Copies the matching registrations, in the order they were added, so that the lock is not
    // needed while callbacks run.
    std::vector<std::shared_ptr<Registration>> matching(const Notification& notification)
    {
        std::lock_guard lock(mutex);
        std::vector<std::shared_ptr<Registration>> found;
        const std::string* sender = notification.object().string();
        for (const auto& r : registrations)
            if ((r->name.empty() || r->name == notification.name()) && (r->sender.empty() || (sender && *sender == r->sender)))
                found.push_back(r);
        return found;
    }

    // Callbacks run without the mutex, so they may add or remove observers. One removed by an
    // earlier callback of the same round is skipped, and one added in it waits for the next
    // notification.
    void deliver(const Notification& notification)
    {
        for (const auto& r : matching(notification))
            if (!r->removed)
                r->callback(notification);
    }

    std::mutex mutex;
    std::vector<std::shared_ptr<Registration>> registrations;
};

// ---- The socket of this process ----

// Owns this process's bound socket and the thread that reads it. Each datagram
// that passes the checks is handed to `onMessage` on that thread.
class DistributedNotificationCenter::Listener {
public:
    using MessageHandler = std::function<void(std::string_view)>;

    // Returns null when the socket cannot be bound; the half-made listener then cleans up in its
    // destructor.
    static std::unique_ptr<Listener> open(const std::filesystem::path& path, MessageHandler onMessage)
    {
        std::unique_ptr<Listener> listener(new Listener(path, std::move(onMessage)));
        if (!listener->bindSocket())
            return nullptr;
        // Started only after binding succeeded. The raw pointer stays valid because the destructor
        // joins the thread before the object goes.
        listener->m_thread = std::thread([raw = listener.get()] { raw->readLoop(); });
        return listener;
    }

    // The order matters: wake the reader, join it, and only then close the descriptors it polls.
    // After a failed bind m_socket is -1, so no file is unlinked.
    ~Listener()
    {
        if (m_thread.joinable()) {
            uint64_t one = 1;
            [[maybe_unused]] auto written = write(m_wake, &one, sizeof(one));
            m_thread.join();
        }
        if (m_socket >= 0) {
            close(m_socket);
            unlink(m_path.c_str());
        }
        if (m_wake >= 0)
            close(m_wake);
    }

private:
    Listener(std::filesystem::path path, MessageHandler onMessage)
        : m_path(std::move(path))
        , m_onMessage(std::move(onMessage))
    {
    }

    bool bindSocket()
    {
        auto address = addressOf(m_path);
        m_socket = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        m_wake = eventfd(0, EFD_CLOEXEC);
        int on = 1;
        // SO_PASSCRED makes the kernel attach the sender's credentials, which sentBySameUser()
        // depends on. It is set before bind, so no datagram can be queued without them.
        if (!address || m_socket < 0 || m_wake < 0 || setsockopt(m_socket, SOL_SOCKET, SO_PASSCRED, &on, sizeof(on)) != 0) {
            Log::error(kDistributedLog, "cannot make the notification socket: " + errnoText(errno));
            return false;
        }
        // bind() fails when the path already exists, as it would with a file left by an earlier
        // process of the same pid.
        unlink(m_path.c_str());
        if (bind(m_socket, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
            Log::error(kDistributedLog, "cannot bind " + m_path.string() + ": " + errnoText(errno));
            close(m_socket);
            m_socket = -1;
            return false;
        }
        return true;
    }

    // Runs on the reader thread until the wake descriptor is signalled or poll fails. It has no
    // timeout, so it costs nothing while idle.
    void readLoop()
    {
        std::vector<char> buffer(kMaxMessageSize + 1);
        for (;;) {
            pollfd fds[2] = { { m_socket, POLLIN, 0 }, { m_wake, POLLIN, 0 } };
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                Log::error(kDistributedLog, "waiting for notifications failed: " + errnoText(errno));
                return;
            }
            // Tested before the socket, so stopping wins over datagrams still queued.
            if (fds[1].revents)
                return;
            if (fds[0].revents & POLLIN)
                receiveOne(buffer);
        }
    }

    void receiveOne(std::vector<char>& buffer)
    {
        iovec part { buffer.data(), buffer.size() };
        // The buffer is read as cmsghdr structures and needs their alignment; it has room for one
        // set of credentials.
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        msghdr message {};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
        // With MSG_TRUNC the result is the datagram's full length even when the buffer is shorter,
        // which the size check below needs. MSG_DONTWAIT keeps a false readiness report from
        // blocking the thread where a wake could not reach it.
        ssize_t size = recvmsg(m_socket, &message, MSG_TRUNC | MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (size < 0)
            return;
        if (static_cast<size_t>(size) > kMaxMessageSize) {
            Log::warning(kDistributedLog, "dropped a notification of " + std::to_string(size) + " bytes, larger than allowed");
            return;
        }
        if (!sentBySameUser(message)) {
            Log::warning(kDistributedLog, "dropped a notification from another user");
            return;
        }
        m_onMessage(std::string_view(buffer.data(), static_cast<size_t>(size)));
    }

    // A datagram that carries no credentials counts as coming from another user.
    static bool sentBySameUser(msghdr& message)
    {
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS) {
                ucred credentials {};
                std::memcpy(&credentials, CMSG_DATA(c), sizeof(credentials));
                return credentials.uid == getuid();
            }
        }
        return false;
    }

    std::filesystem::path m_path;
    MessageHandler m_onMessage;
    int m_socket { -1 };
    int m_wake { -1 };
    std::thread m_thread;
};

// ---- The center ----

namespace {

// Set once the process's centre is being destroyed at exit: objects released
// later (a module's singletons, their subscriptions) then find no centre
// instead of a destroyed one.
std::atomic<bool> g_defaultCenterGone { false };

// The destructor body runs before the members are destroyed, so the flag is already set while the
// centre is torn down.
struct DefaultCenterHolder {
    Singleton<DistributedNotificationCenter> instance { [] { return std::make_shared<DistributedNotificationCenter>(); } };
    ~DefaultCenterHolder() { g_defaultCenterGone = true; }
};

} // namespace

// Callers must expect null once destruction at exit has begun. The flag is tested first because
// the static holder must not be used after its destructor.
DistributedNotificationCenter* DistributedNotificationCenter::defaultCenter()
{
    if (g_defaultCenterGone)
        return nullptr;
    static DefaultCenterHolder holder;
    return holder.instance.get();
}

std::filesystem::path DistributedNotificationCenter::directory()
{
    return StandardPaths::userRuntimeFolder(kFolderName);
}

DistributedNotificationCenter::DistributedNotificationCenter()
    : m_state(std::make_shared<State>())
{
    // The main run loop must belong to the main thread before the reader thread posts to it.
    RunLoop::main();
}

// Joins the reader thread before the members go. Deliveries still queued on the main loop hold the
// state weakly and do not need the centre.
DistributedNotificationCenter::~DistributedNotificationCenter() { stopListening(); }

bool DistributedNotificationCenter::isListening() const { return m_listener != nullptr; }

void DistributedNotificationCenter::addObserver(const void* observer, std::string name, std::string sender, Callback callback)
{
    if (!observer || !callback) {
        Log::error(kDistributedLog, "addObserver without an observer or a callback for \"" + name + "\" ignored");
        return;
    }
    auto registration = std::make_shared<State::Registration>();
    registration->observer = observer;
    registration->name = std::move(name);
    registration->sender = std::move(sender);
    registration->callback = std::move(callback);
    {
        std::lock_guard lock(m_state->mutex);
        m_state->registrations.push_back(std::move(registration));
    }
    // Done after registering, so that the first notification to arrive finds the observer. When
    // starting fails the registration stays, and the next addObserver tries again.
    if (!m_listener)
        startListening();
}

void DistributedNotificationCenter::removeObserver(const void* observer) { removeObserver(observer, {}); }

// An empty name removes all registrations of the observer. Erasing hides them from later matches,
// while the flag stops a delivery that has already copied them.
void DistributedNotificationCenter::removeObserver(const void* observer, std::string_view name)
{
    bool none;
    {
        std::lock_guard lock(m_state->mutex);
        std::erase_if(m_state->registrations, [&](const auto& r) {
            bool match = r->observer == observer && (name.empty() || r->name == name);
            if (match)
                r->removed = true;
            return match;
        });
        none = m_state->registrations.empty();
    }
    // Decided under the lock but done outside it, since stopping waits for the reader thread.
    if (none)
        stopListening();
}

void DistributedNotificationCenter::startListening()
{
    auto folder = directory();
    if (!preparePrivateFolder(folder))
        return;
    removeSocketsOfDeadProcesses(folder);
    // Gives each start in this process a new name: pid 1234 binds "1234.1" first and "1234.2"
    // after a stop and a restart.
    static std::atomic<unsigned> serial { 0 };
    auto path = folder / (std::to_string(getpid()) + "." + std::to_string(++serial));
    std::weak_ptr<State> weakState = m_state;
    // The handler runs on the reader thread, so frames are decoded there and only good ones reach
    // the main loop. If open() returns null, m_listener stays empty and isListening() is false.
    m_listener = Listener::open(path, [weakState](std::string_view datagram) {
        std::string reason;
        auto notification = DistributedNotificationFrame::decode(datagram, &reason);
        if (!notification) {
            Log::warning(kDistributedLog, "dropped a malformed notification: " + reason);
            return;
        }
        RunLoop::main()->post([weakState, n = std::move(*notification)] {
            // Null when the centre has been destroyed since the post; the notification is then
            // dropped.
            if (auto state = weakState.lock())
                state->deliver(n);
        });
    });
}

void DistributedNotificationCenter::stopListening() { m_listener.reset(); }

// True means that the frame was valid and a socket could be made, not that anyone received it:
// failures of single receivers are only logged, and an empty folder also gives true.
bool DistributedNotificationCenter::postNotification(std::string_view name, std::string_view sender,
                                                     const std::optional<Dictionary>& userInfo)
{
    std::string error;
    auto datagram = DistributedNotificationFrame::encode(name, sender, userInfo, &error);
    if (!datagram) {
        Log::error(kDistributedLog, "cannot post \"" + std::string(name) + "\": " + error);
        return false;
    }
    auto folder = directory();
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        Log::error(kDistributedLog, "cannot post \"" + std::string(name) + "\": " + errnoText(errno));
        return false;
    }
    // The list includes this process's own socket, so its observers hear its posts by the same
    // route as others.
    for (const auto& path : socketPaths(folder))
        sendTo(fd, path, *datagram);
    close(fd);
    return true;
}

} // namespace base

/*
 * Passes single calls between processes of one user over Unix domain sockets, with a socket file
 * for each name in a private folder. On the receiving side registerName() listens, acceptPeers()
 * wraps connections in Peers, and readPeer() feeds a peer's frame reader until the call is
 * complete, has the root object perform it and sends a one-byte reply. sendCall() is the sending
 * side and blocks for that reply. The run loop's callbacks hold the connection weakly, so they do
 * nothing once it is gone.
 */
#include "base/LocalConnection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <system_error>

#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/StandardPaths.h"

namespace base {

namespace {

constexpr const char* kLog = "connection";
constexpr const char* kFolderName = "vela-connections";
constexpr size_t kReadChunk = 64 * 1024;

std::string errnoText(int number) { return std::error_code(number, std::generic_category()).message(); }

std::optional<sockaddr_un> socketAddress(const std::filesystem::path& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // The path needs room for its terminating zero: with Linux's 108-byte sun_path, 107 bytes fit
    // and 108 are refused rather than cut short.
    if (text.size() >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

int connectTo(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        // close() may change errno, and both occupantOf() and sendCall() decide by the reason
        // connect() gave.
        const int reason = errno;
        ::close(fd);
        errno = reason;
        return -1;
    }
    return fd;
}

// A socket file where a live connection answers, a stale one, or something else.
enum class Occupant { None, Stale, Live, Other };

Occupant occupantOf(const std::filesystem::path& path, const sockaddr_un& address)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return Occupant::None;
    if (!S_ISSOCK(info.st_mode))
        return Occupant::Other;
    // Only an attempt to connect tells a live socket from a file left behind. A live owner sees
    // this probe as a peer that leaves without a call.
    const int probe = connectTo(address);
    if (probe >= 0) {
        ::close(probe);
        return Occupant::Live;
    }
    // Refused means that nobody listens on the file, so registerName() may remove it. Other
    // failures, such as missing permission, leave the file alone.
    return errno == ECONNREFUSED ? Occupant::Stale : Occupant::Other;
}

double secondsLeft(std::chrono::steady_clock::time_point deadline)
{
    return std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
}

// Waits for `events` on the socket until the deadline; false on time-out or error.
bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        // Computed anew on each turn, so that signals interrupting poll() do not extend the wait.
        const double left = secondsLeft(deadline);
        if (left <= 0)
            return false;
        pollfd watched { fd, events, 0 };
        // The added millisecond matters near the end: 0.4 ms left would otherwise be cut to a zero
        // timeout and spin until the deadline.
        const int ready = ::poll(&watched, 1, static_cast<int>(left * 1000) + 1);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

bool sendAll(int fd, std::string_view bytes, std::chrono::steady_clock::time_point deadline)
{
    while (!bytes.empty()) {
        if (!waitFor(fd, POLLOUT, deadline))
            return false;
        // The socket itself is blocking, so MSG_DONTWAIT keeps one send from outlasting the
        // deadline. MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE. After
        // EAGAIN or EINTR the loop goes back to waitFor().
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // A send may take only part: after 3 of 10 bytes the next turn sends the other 7.
        if (sent > 0)
            bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

} // namespace

// One peer in the middle of its call.
class LocalConnection::Peer {
public:
    explicit Peer(int fd)
        : fd(fd)
    {
    }
    ~Peer()
    {
        // A peer refused before it was watched has source 0 and nothing to remove. Otherwise the
        // source goes before the descriptor is closed, since the system may give the same number
        // to the next file opened.
        if (source)
            if (RunLoop* loop = RunLoop::main())
                loop->removeFileDescriptorSource(source);
        ::close(fd);
    }
    // The peer owns its descriptor; a copy would close it a second time.
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    void reply(Reply answer) const
    {
        // The outcome is ignored and the send does not wait: a caller that has left must not stall
        // the run loop.
        const char byte = static_cast<char>(answer);
        (void)::send(fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    int fd;
    uint64_t source { 0 };
    LocalConnectionFrame::Reader reader;
};

std::shared_ptr<LocalConnection> LocalConnection::create() { return std::shared_ptr<LocalConnection>(new LocalConnection()); }

LocalConnection::~LocalConnection() { invalidate(); }

std::filesystem::path LocalConnection::directory() { return StandardPaths::userRuntimeFolder(kFolderName); }

bool LocalConnection::isValidName(std::string_view name)
{
    // The whole path must fit a socket address, so the longest possible name depends on the
    // folder.
    return StandardPaths::isSingleName(name) && socketAddress(directory() / std::string(name)).has_value();
}

bool LocalConnection::isAllowedPeer(uid_t user) { return user == ::geteuid(); }

bool LocalConnection::registerName(const std::string& name)
{
    // Without this, registering the same name again would find this connection's own listener and
    // count it as Live. A failure further down therefore leaves the connection unregistered.
    invalidate();
    std::string error;
    if (!isValidName(name) || !StandardPaths::preparePrivateFolder(directory(), error)) {
        Log::error(kLog, "cannot register \"" + name + "\": " + (error.empty() ? "not a connection name" : error));
        return false;
    }
    const std::filesystem::path path = directory() / name;
    const sockaddr_un address = *socketAddress(path);
    switch (occupantOf(path, address)) {
    case Occupant::Live:
        Log::error(kLog, "\"" + name + "\" is registered by another connection");
        return false;
    case Occupant::Other:
        Log::error(kLog, "cannot register \"" + name + "\": " + path.string() + " is in the way");
        return false;
    case Occupant::Stale:
        ::unlink(path.c_str());
        break;
    case Occupant::None:
        break;
    }
    // Non-blocking, so that acceptPeers() can empty the queue and then stop instead of hanging the
    // run loop.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    // With credentials passed, every piece a peer sends carries the user it
    // was sent as, accepted or not yet (the accepted socket inherits it).
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof(on)) != 0
        || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 16) != 0) {
        Log::error(kLog, "cannot register \"" + name + "\": " + errnoText(errno));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    m_listenSocket = fd;
    m_name = name;
    m_path = path;
    // A strong reference in the callback would keep the connection alive for as long as the run
    // loop holds the source.
    std::weak_ptr<LocalConnection> weak = weakSelf<LocalConnection>();
    m_listenSource = RunLoop::main()->addFileDescriptorSource(fd, [weak] {
        if (auto connection = weak.lock())
            connection->acceptPeers();
    });
    return true;
}

void LocalConnection::invalidate()
{
    // Peers are dropped even when no name is registered. They get no reply, which sendCall()
    // reports as Failed.
    m_peers.clear();
    // A repeated call, such as the destructor's after an explicit one, ends here.
    if (m_listenSocket < 0)
        return;
    if (RunLoop* loop = RunLoop::main())
        loop->removeFileDescriptorSource(m_listenSource);
    ::close(m_listenSocket);
    ::unlink(m_path.c_str());
    m_listenSocket = -1;
    m_listenSource = 0;
    m_name.clear();
    m_path.clear();
}

void LocalConnection::acceptPeers()
{
    for (;;) {
        // Any failure ends the loop, normally EAGAIN once no connection is waiting.
        const int fd = ::accept4(m_listenSocket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        auto peer = std::make_unique<Peer>(fd);
        // A peer over the limit is neither stored nor watched: it gets its reply and is closed as
        // `peer` goes out of scope.
        if (m_peers.size() >= kMaxPendingPeers) {
            Log::warning(kLog, "\"" + m_name + "\" refused a peer: too many calls at once");
            peer->reply(Reply::Refused);
            continue;
        }
        // The callback carries an id because the peer may be erased before it runs. Ids only count
        // up, so a late callback finds nothing rather than a different peer.
        const uint64_t id = m_nextPeer++;
        std::weak_ptr<LocalConnection> weak = weakSelf<LocalConnection>();
        peer->source = RunLoop::main()->addFileDescriptorSource(fd, [weak, id] {
            if (auto connection = weak.lock())
                connection->readPeer(id);
        });
        m_peers.emplace(id, std::move(peer));
    }
}

// Reads what the peer sent so far, piece by piece with the user each piece
// was sent as; the call runs once it is complete.
void LocalConnection::readPeer(uint64_t id)
{
    auto found = m_peers.find(id);
    if (found == m_peers.end())
        return;
    Peer& peer = *found->second;
    std::string buffer(kReadChunk, '\0');
    for (;;) {
        iovec vector { buffer.data(), buffer.size() };
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] {};
        // Set up afresh for each read, because recvmsg() overwrites msg_controllen with the length
        // it received.
        msghdr message {};
        message.msg_iov = &vector;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
        const ssize_t size = ::recvmsg(peer.fd, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        // What has arrived so far stays in peer.reader, and the next callback goes on from there.
        if (size < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        // Zero means that the peer closed its side. A complete call does not get here, as its peer
        // is erased before another read.
        if (size <= 0) {
            Log::warning(kLog, "\"" + m_name + "\": a peer left before its call was complete");
            closePeer(id);
            return;
        }
        const cmsghdr* header = CMSG_FIRSTHDR(&message);
        ucred sender {};
        const bool hasSender = header && header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_CREDENTIALS
                               && header->cmsg_len == CMSG_LEN(sizeof(ucred));
        if (hasSender)
            std::memcpy(&sender, CMSG_DATA(header), sizeof(sender));
        // Tested for each piece and before the parser sees it, so that one user's call cannot be
        // continued with another's bytes.
        if (!hasSender || !isAllowedPeer(sender.uid)) {
            Log::warning(kLog, "\"" + m_name + "\" refused a call from another user (" + (hasSender ? std::to_string(sender.uid) : "unknown") + ")");
            finishPeer(id, Reply::Refused);
            return;
        }
        using State = LocalConnectionFrame::Reader::State;
        const State state = peer.reader.feed(std::string_view(buffer.data(), static_cast<size_t>(size)));
        if (state == State::Malformed) {
            Log::warning(kLog, "\"" + m_name + "\" refused a call: " + peer.reader.error());
            finishPeer(id, Reply::Refused);
            return;
        }
        if (state == State::Complete) {
            // A copy, because performRemoteOperation() may lead to invalidate(), which destroys
            // the peer and its reader. After that only the id is used, and the callback's locked
            // pointer keeps this connection alive.
            const LocalConnectionCall call = peer.reader.call();
            auto root = m_root.lock();
            // A root object that is gone gets the same answer as one that does not know the
            // operation.
            const bool performed = root && root->performRemoteOperation(call.operation, call.argument);
            // The root object may have invalidated the connection meanwhile.
            finishPeer(id, performed ? Reply::Performed : Reply::UnknownOperation);
            return;
        }
    }
}

void LocalConnection::finishPeer(uint64_t id, Reply reply)
{
    auto found = m_peers.find(id);
    if (found == m_peers.end())
        return;
    found->second->reply(reply);
    // Erasing closes the socket, so it has to follow the reply.
    m_peers.erase(found);
}

void LocalConnection::closePeer(uint64_t id) { m_peers.erase(id); }

LocalConnection::Reply LocalConnection::sendCall(const std::string& name, const LocalConnectionCall& call, double timeoutSeconds)
{
    const auto frame = LocalConnectionFrame::encode(call);
    const auto address = isValidName(name) ? socketAddress(directory() / name) : std::nullopt;
    if (!frame || !address)
        return Reply::Failed;
    const int fd = connectTo(*address);
    // No file, or a file nobody listens on, means that the name is not registered.
    if (fd < 0)
        return errno == ENOENT || errno == ECONNREFUSED ? Reply::NoConnection : Reply::Failed;
    // One deadline covers both sending and waiting for the reply; it starts once the socket is
    // connected.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                                  std::chrono::duration<double>(timeoutSeconds));
    char answer = 0;
    // A refusal may come before the whole call was taken: the answer is read either way.
    (void)sendAll(fd, *frame, deadline);
    const bool answered = waitFor(fd, POLLIN, deadline) && ::recv(fd, &answer, 1, 0) == 1;
    ::close(fd);
    if (!answered)
        return Reply::Failed;
    // Only the three answers a receiver sends are passed on. Any other byte counts as Failed.
    switch (static_cast<Reply>(answer)) {
    case Reply::Performed:
    case Reply::UnknownOperation:
    case Reply::Refused:
        return static_cast<Reply>(answer);
    default:
        return Reply::Failed;
    }
}

} // namespace base

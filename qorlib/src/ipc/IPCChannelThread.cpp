/*
 * Carries messages between two processes over a Unix stream socket in a private folder. The
 * constructor opens the listening or connecting side, and Start launches a thread that polls a
 * wake pipe, the listening socket and the connection. Received bytes go through the frame reader,
 * and complete messages reach the listener on that thread. Other threads may send meanwhile, with
 * m_connectionMutex keeping the descriptor from being closed under them. Stop ends the thread
 * before the destructor closes the sockets.
 */
#include "qorlib/IPCChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "base/Log.h"
#include "base/StandardPaths.h"
#include "base/WriteAll.h"
#include "qorlib/IPCFrameReader.h"

namespace ttn_ipc {

namespace {

constexpr const char* kLogCategory = "ttn_ipc";
constexpr const char* kSocketFolderName = "vela-ipc";

bool addressOf(const std::filesystem::path& path, sockaddr_un& address)
{
    const std::string text = path.string();
    address = {};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, since the terminator needs a byte: with Linux's 108-byte
    // sun_path, 107 characters are the most that fit.
    if (text.empty() || text.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

} // namespace

std::filesystem::path Channel::SocketFolder() { return base::StandardPaths::userRuntimeFolder(kSocketFolderName); }

std::filesystem::path Channel::SocketPath(const Qor::CStringT<char>& name) { return SocketFolder() / name.c_str(); }

// A null prefix counts as empty. Prefix "ch" and process 42 give "ch42".
void CIPCChannelThread::GenChannelName(const char* prefix, int64_t processId, Qor::CStringT<char>& name)
{
    name = (std::string(prefix ? prefix : "") + std::to_string(processId)).c_str();
}

// Failure to open does not throw; the object simply stays without a socket.
CIPCChannelThread::CIPCChannelThread(const Qor::CStringT<char>& name, int mode, Channel::Listener* listener, int ipcType)
    : m_name(name)
    , m_mode(mode)
    , m_listener(listener)
    , m_reader(std::make_unique<IPCFrameReader>())
{
    // A name is one file name in the private folder, never a path.
    const std::string text = name.c_str();
    if (ipcType != 1 || !base::StandardPaths::isSingleName(text))
        return;
    m_path = Channel::SocketPath(name);
    if (mode == Channel::MODE_SERVER)
        OpenServer();
    else if (mode == Channel::MODE_CLIENT)
        OpenClient();
}

CIPCChannelThread::CIPCChannelThread(const Qor::CStringT<char>& name, Channel::Listener* listener)
    : m_name(name)
    , m_mode(Channel::MODE_SERVER)
    , m_listener(listener)
    , m_reader(std::make_unique<IPCFrameReader>())
{
}

// The thread must be gone first, as it polls and reads these descriptors. The socket file is
// removed only if this object got as far as listening on it.
CIPCChannelThread::~CIPCChannelThread()
{
    Stop();
    CloseConnection();
    if (m_listenSocket >= 0) {
        ::close(m_listenSocket);
        ::unlink(m_path.c_str());
    }
}

void CIPCChannelThread::OpenServer()
{
    std::string error;
    if (!base::StandardPaths::preparePrivateFolder(Channel::SocketFolder(), error)) {
        base::Log::warning(kLogCategory, "no private folder for channel sockets: " + error);
        return;
    }
    sockaddr_un address;
    if (!addressOf(m_path, address)) {
        base::Log::warning(kLogCategory, "channel path too long: " + m_path.string());
        return;
    }
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0)
        return;
    ::unlink(m_path.c_str()); // a socket left by an earlier run of this channel
    // The file exists only after bind, and nobody can connect before listen, so the mode is
    // narrowed in between.
    if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::chmod(m_path.c_str(), 0600) != 0
        || ::listen(listening, 4) != 0) {
        base::Log::warning(kLogCategory, "cannot serve channel " + m_path.string() + ": " + std::strerror(errno));
        ::close(listening);
        return;
    }
    // Set only after every step worked, so a descriptor here means that peers can connect.
    m_listenSocket = listening;
}

void CIPCChannelThread::OpenClient()
{
    sockaddr_un address;
    if (!addressOf(m_path, address))
        return;
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return;
    // There is a single attempt: with no server listening yet, the channel stays unconnected.
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(connection);
        return;
    }
    std::lock_guard lock(m_connectionMutex);
    m_connection = connection;
}

bool CIPCChannelThread::IsConnected() const
{
    std::lock_guard lock(m_connectionMutex);
    return m_connection >= 0;
}

bool CIPCChannelThread::Start()
{
    if (m_thread.joinable() || !IsServerGood() || !m_listener)
        return false;
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        return false;
    // Cleared before the thread exists, because Run checks it at once and an earlier Stop leaves
    // it set.
    m_stopping = false;
    m_thread = std::thread([this] { Run(); });
    return true;
}

// Must not be called from a listener callback: those run on the channel's thread, which would then
// wait for itself. It is still needed after Run has returned by itself, to join the thread and
// close the pipe.
void CIPCChannelThread::Stop()
{
    if (!m_thread.joinable())
        return;
    m_stopping = true;
    const char wake = 1;
    // Run polls without a timeout, so the flag alone would go unseen until a socket stirred.
    [[maybe_unused]] ssize_t written = ::write(m_wake[1], &wake, 1);
    m_thread.join();
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_wake[0] = m_wake[1] = -1;
}

void CIPCChannelThread::Run()
{
    // A client connects in the constructor, before there is a thread, so its connected callback is
    // made up for here.
    if (m_mode == Channel::MODE_CLIENT && IsConnected())
        m_listener->OnChannelConnected(static_cast<int32_t>(m_peerProcessId));
    while (!m_stopping) {
        // Only the thread changes the connection; others just read it.
        const int connection = m_connection;
        // A client that lost its connection has nothing left to wait for, while a server goes on
        // waiting for the next peer.
        if (m_mode == Channel::MODE_CLIENT && connection < 0)
            return;
        // poll skips negative descriptors, so a missing listening socket or peer just leaves its
        // slot idle.
        std::array<pollfd, 3> watched { { { m_wake[0], POLLIN, 0 }, { m_listenSocket, POLLIN, 0 }, { connection, POLLIN, 0 } } };
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (m_stopping || watched[0].revents)
            return;
        if (watched[1].revents & POLLIN)
            AcceptPeer();
        // Hangups and errors count too, as recv then reports them. A peer accepted just above
        // waits for the next round, since this slot was polled with the old descriptor.
        if (watched[2].revents)
            ReadConnection();
    }
}

bool CIPCChannelThread::PeerIsAllowed(int socket, pid_t& peer) const
{
    ucred credentials {};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof(credentials))
        return false;
    // Filled in before the decision, so that AcceptPeer can name a refused process in its log.
    peer = credentials.pid;
    return IsAllowedPeer(credentials.uid, credentials.pid, m_peerProcessId);
}

// The peer must run as our effective user. An expected process of 0 admits any process of that
// user; 500 admits only process 500.
bool CIPCChannelThread::IsAllowedPeer(uid_t peerUser, pid_t peerProcess, pid_t expectedProcess)
{
    return peerUser == ::geteuid() && (expectedProcess == 0 || peerProcess == expectedProcess);
}

void CIPCChannelThread::AcceptPeer()
{
    const int peer = ::accept4(m_listenSocket, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0)
        return;
    pid_t peerProcess = 0;
    // One peer at a time: a second one is accepted and closed at once, so it does not hang in the
    // backlog.
    if (!PeerIsAllowed(peer, peerProcess) || IsConnected()) {
        base::Log::warning(kLogCategory, "channel " + std::string(m_name.c_str()) + " refused a peer (process "
                                             + std::to_string(peerProcess) + ")");
        ::close(peer);
        return;
    }
    {
        std::lock_guard lock(m_connectionMutex);
        m_connection = peer;
    }
    // A new peer needs a fresh reader, or half a frame or a broken state from the last one would
    // spoil its stream. The connection is already set, so the listener may answer from its
    // callback.
    m_reader = std::make_unique<IPCFrameReader>();
    m_listener->OnChannelConnected(static_cast<int32_t>(peerProcess));
}

void CIPCChannelThread::ReadConnection()
{
    std::array<uint8_t, 16384> buffer {};
    const ssize_t count = ::recv(m_connection, buffer.data(), buffer.size(), 0);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // False when the peer closed, recv failed or the bytes broke the framing.
    const bool fed = count > 0 && m_reader->Feed({ buffer.data(), static_cast<size_t>(count) });
    // Drained even after a failure, so messages completed before the bad bytes or the close still
    // arrive.
    while (auto msg = m_reader->Pop()) {
        // Read before the call, because the move may empty msg before the second argument is
        // evaluated.
        const int32_t type = msg->GetType();
        m_listener->OnMessageReceived(std::move(msg), type);
    }
    if (fed)
        return;
    if (m_reader->IsBroken())
        base::Log::warning(kLogCategory, "channel " + std::string(m_name.c_str()) + " closed: " + m_reader->Error());
    // Closed before the callback, so a listener that asks IsConnected there gets false.
    CloseConnection();
    m_listener->OnChannelError();
}

void CIPCChannelThread::CloseConnection()
{
    std::lock_guard lock(m_connectionMutex);
    if (m_connection >= 0)
        ::close(m_connection);
    m_connection = -1;
}

// The lock covers the whole send, so messages from two threads cannot mix on the stream. An empty
// message has null data and is refused.
bool CIPCChannelThread::SendMessage(std::unique_ptr<Qor::QorMQ_Msg> msg)
{
    if (!msg || !msg->GetData())
        return false;
    std::lock_guard lock(m_connectionMutex);
    const std::string_view bytes(reinterpret_cast<const char*>(msg->GetData()), msg->GetDataLength());
    return m_connection >= 0 && base::sendAll(m_connection, bytes) == 0;
}

} // namespace ttn_ipc

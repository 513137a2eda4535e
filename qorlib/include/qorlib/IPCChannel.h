#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "qorlib/QorMQ_Msg.h"
#include "qorlib/QorString.h"

// The library's channel between two processes of one user: a Unix stream
// socket named after the channel, in a folder only the user can open, that
// carries flattened archives (IPCFrameReader) both ways. One end serves (it
// makes the socket and accepts its one peer), the other connects.
namespace ttn_ipc {

class IPCFrameReader;

class Channel {
public:
    enum Mode { MODE_SERVER = 1, MODE_CLIENT = 2 };

    // What the channel thread tells; it calls from its own thread.
    class Listener {
    public:
        virtual ~Listener() = default;
        // A message from the peer, which the listener takes over.
        virtual void OnMessageReceived(std::unique_ptr<Qor::QorMQ_Msg> msg, int32_t type) = 0;
        // The peer connected (to the serving end) or the connection was made.
        virtual void OnChannelConnected(int32_t peerProcessId) = 0;
        // The connection ended, or broke on bytes that are no frame.
        virtual void OnChannelError() = 0;
    };

    // The user's private folder of channel sockets.
    static std::filesystem::path SocketFolder();
    static std::filesystem::path SocketPath(const Qor::CStringT<char>& name);
};

// One end of a channel with the thread that reads it.
class CIPCChannelThread {
public:
    // `prefix` followed by the process id in decimal.
    static void GenChannelName(const char* prefix, int64_t processId, Qor::CStringT<char>& name);

    // Opens the end at once: the serving end makes its socket and listens,
    // the other connects. `ipcType` 1 is the only kind of channel there is.
    CIPCChannelThread(const Qor::CStringT<char>& name, int mode, Channel::Listener* listener, int ipcType);
    virtual ~CIPCChannelThread();
    CIPCChannelThread(const CIPCChannelThread&) = delete;
    CIPCChannelThread& operator=(const CIPCChannelThread&) = delete;

    // The serving end accepts only a peer that runs as this user and, unless
    // it is 0, has this process id; any other is refused and logged. Set it
    // before Start.
    void SetPeerProcessId(pid_t processId) { m_peerProcessId = processId; }
    // The serving end's rule: the peer runs as this process's user and, when
    // one is expected, is that process.
    static bool IsAllowedPeer(uid_t peerUser, pid_t peerProcess, pid_t expectedProcess);
    // Whether the end could be opened (listening, or connected).
    virtual bool IsServerGood() const { return m_listenSocket >= 0 || m_connection >= 0; }
    virtual bool IsConnected() const;
    // Starts the thread that accepts, reads and calls the listener.
    virtual bool Start();
    // Stops and joins the thread; the connection closes.
    virtual void Stop();
    // Sends the message to the peer and takes it over; false (the message
    // dropped) when no peer is connected or the connection fails.
    virtual bool SendMessage(std::unique_ptr<Qor::QorMQ_Msg> msg);

    const Qor::CStringT<char>& Name() const { return m_name; }
    Channel::Listener* GetListener() const { return m_listener; }
    pid_t PeerProcessId() const { return m_peerProcessId; }

protected:
    // An end that opens nothing, for stand-ins of the channel in tests.
    CIPCChannelThread(const Qor::CStringT<char>& name, Channel::Listener* listener);

private:
    void OpenServer();
    void OpenClient();
    void Run();
    void AcceptPeer();
    void ReadConnection();
    void CloseConnection();
    bool PeerIsAllowed(int socket, pid_t& peer) const;

    Qor::CStringT<char> m_name;
    int m_mode;
    Channel::Listener* m_listener;
    std::filesystem::path m_path;
    pid_t m_peerProcessId { 0 };
    int m_listenSocket { -1 };
    int m_connection { -1 };
    mutable std::mutex m_connectionMutex;
    int m_wake[2] { -1, -1 };
    std::atomic<bool> m_stopping { false };
    std::thread m_thread;
    std::unique_ptr<IPCFrameReader> m_reader;
};

} // namespace ttn_ipc

#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/LocalConnectionFrame.h"
#include "base/Object.h"

namespace base {

// What a peer may call on a local connection: operations by name, each with
// one argument of bytes.
class LocalConnectionRootObject {
public:
    virtual ~LocalConnectionRootObject() = default;
    // Runs the operation on the main thread; false when there is no such
    // operation.
    virtual bool performRemoteOperation(const std::string& operation, const std::string& argument) = 0;
};

// A connection that other processes of the same user reach by its name and
// whose root object they call. Registering a name binds a Unix stream socket
// of that name in the user's private folder of connections (mode 0700, see
// directory()). The main run loop serves the connection: a peer connects,
// sends one call (LocalConnectionFrame) and gets one byte back (Reply). Each
// piece of a call must come from a process of this user, which the socket
// itself reports (SO_PASSCRED): a call from any other user, or one whose
// sender switched to another user on the way, is refused and never reaches
// the root object. The name stays registered until invalidate() or the end of
// the connection.
class LocalConnection final : public Object {
public:
    enum class Reply : char {
        Performed = 'P',
        UnknownOperation = 'U',
        Refused = 'R',
        // Only for the sending side:
        NoConnection = 'N', // nothing is registered under the name
        Failed = 'F', // the connection broke or timed out
    };
    // How many peers may be in the middle of a call at once; more are refused.
    static constexpr size_t kMaxPendingPeers = 16;

    static std::shared_ptr<LocalConnection> create();
    ~LocalConnection() override;

    // The user's folder of connection sockets: the runtime folder
    // "vela-connections" (StandardPaths::userRuntimeFolder).
    static std::filesystem::path directory();
    // A name is one file name whose socket path fits a socket address.
    static bool isValidName(std::string_view name);

    // Not retained.
    void setRootObject(std::weak_ptr<LocalConnectionRootObject> root) { m_root = std::move(root); }
    // Binds the name and starts serving it. False (logged) for a bad name, a
    // name another live connection holds, or a folder that is not the user's
    // own. A socket left behind by a process that has ended is replaced.
    bool registerName(const std::string& name);
    const std::string& name() const { return m_name; }
    bool isValid() const { return m_listenSocket >= 0; }
    // Stops serving, closes every peer and removes the socket file.
    void invalidate();

    // The peer side: connects to the connection registered under `name`,
    // sends the call and waits up to `timeoutSeconds` (real time) for the reply.
    static Reply sendCall(const std::string& name, const LocalConnectionCall& call, double timeoutSeconds = 10);

    // Whether a process of `user` may call: only this process's own user.
    static bool isAllowedPeer(uid_t user);

private:
    class Peer;
    LocalConnection() = default;
    void acceptPeers();
    void readPeer(uint64_t id);
    void finishPeer(uint64_t id, Reply reply);
    void closePeer(uint64_t id);

    std::weak_ptr<LocalConnectionRootObject> m_root;
    std::string m_name;
    std::filesystem::path m_path;
    int m_listenSocket { -1 };
    uint64_t m_listenSource { 0 };
    uint64_t m_nextPeer { 1 };
    std::map<uint64_t, std::unique_ptr<Peer>> m_peers;
};

} // namespace base

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/HttpRequest.h"
#include "net/test/Gate.h"

namespace net::test {

class ServerStream;

// What the server answers on one path.
struct Route {
    int status { 200 };
    HeaderList headers;
    std::string body;
    // The Content-Length sent, when it must differ from the body's size: a
    // larger one makes a truncated answer (the connection closes early).
    std::optional<size_t> declaredLength;
    // No Content-Length at all: the body ends when the connection closes.
    bool omitLength { false };
    // With a gate: the first `holdAfter` bytes of the body go out, then the
    // answer waits until the test opens the gate.
    size_t holdAfter { 0 };
    std::shared_ptr<Gate> gate;
};

struct RecordedRequest {
    std::string method;
    std::string target;
    HeaderList headers;
    std::string body;

    std::optional<std::string> header(std::string_view name) const;
};

// A small HTTP/1.1 server on 127.0.0.1 at a random port, on threads of its
// own, for tests: fixed answers per path (404 for others), one answer per
// connection. It records every request. It can speak TLS, and it can act as
// a proxy that tunnels CONNECT requests to loopback ports, asking for Basic
// credentials first when given some.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool start();
    // Opens every gate, ends every connection and joins every thread.
    void stop();

    uint16_t port() const { return m_port; }
    std::string url(std::string_view path) const;
    std::string host() const { return "127.0.0.1"; }

    void route(std::string path, Route route);
    void serveBody(std::string path, std::string body, std::string contentDisposition = {});
    void serveRedirect(std::string path, std::string location, int status = 302);
    void serveStatus(std::string path, int status, std::string body = {});
    void serveTruncated(std::string path, std::string body, size_t declaredLength);
    std::shared_ptr<Gate> serveHeld(std::string path, std::string body, size_t holdAfter);

    // Before start(). Credentials required as user and password; none: open proxy.
    void actAsProxy(std::optional<Credential> required);
    // Before start(). Speaks TLS with this certificate chain and key (PEM files).
    bool useTls(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);

    std::vector<RecordedRequest> requests() const;
    size_t requestCount(std::string_view target) const;

private:
    void acceptLoop();
    void serveConnection(int fd);
    void answer(ServerStream& stream, const RecordedRequest& request);
    void tunnel(ServerStream& stream, const RecordedRequest& request, std::string leftover);
    std::optional<Route> routeFor(const std::string& target) const;
    void record(const RecordedRequest& request);
    bool track(int fd);
    void untrack(int fd);

    int m_listener { -1 };
    uint16_t m_port { 0 };
    std::thread m_acceptThread;
    std::shared_ptr<void> m_tls;
    bool m_proxy { false };
    std::optional<Credential> m_proxyCredential;

    mutable std::mutex m_mutex;
    bool m_stopping { false };
    std::map<std::string, Route> m_routes;
    std::vector<RecordedRequest> m_requests;
    std::vector<std::thread> m_connections;
    std::set<int> m_open;
    std::vector<std::shared_ptr<Gate>> m_gates;
};

} // namespace net::test

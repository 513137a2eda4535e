#include "net/test/LoopbackServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <charconv>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "HttpWire.h"
#include "ServerStream.h"
#include "base/Strings.h"

namespace net::test {

namespace {

// Bounds the request head and, separately, the request body. A head that reaches this size without
// its blank line is neither recorded nor answered; a longer declared body is cut to it.
constexpr size_t kMaxHead = 64 * 1024;

bool equalsNoCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal with three iterators reads as many
    // characters from b as a has. The casts keep a negative char out of std::tolower, where it is
    // undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool sendAll(int fd, const char* data, size_t size)
{
    // send() may accept just part of the data, so the rest is offered again until nothing is left.
    // MSG_NOSIGNAL turns a write to a closed peer into a false result instead of a SIGPIPE.
    while (size > 0) {
        ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

sockaddr_in loopbackAddress(uint16_t port)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// The port of a CONNECT target on this machine ("127.0.0.1:8080", "localhost:8080"); 0 otherwise.
uint16_t loopbackPort(std::string_view target)
{
    auto colon = target.rfind(':');
    if (colon == std::string_view::npos)
        return 0;
    auto host = target.substr(0, colon);
    if (host != "127.0.0.1" && host != "localhost")
        return 0;
    uint16_t port = 0;
    auto digits = target.substr(colon + 1);
    // The digits must fill the whole rest and fit 16 bits: "localhost:8080" gives 8080, while
    // "localhost:80x" and "localhost:70000" give 0.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return error == std::errc() && end == digits.data() + digits.size() ? port : 0;
}

// Copies bytes both ways until both sides have finished.
void relay(int client, int target)
{
    pollfd fds[2] = { { client, POLLIN, 0 }, { target, POLLIN, 0 } };
    // Keeps the descriptors, because fds[i].fd becomes -1 once a direction ends, and poll() skips
    // negative entries.
    const int ends[2] = { client, target };
    char buffer[16 * 1024];
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        for (int i = 0; i < 2; ++i) {
            // A hang-up or error without data is read too, so that recv() reports it and the
            // direction is closed.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            ssize_t got = ::recv(ends[i], buffer, sizeof buffer, 0);
            if (got <= 0 || !sendAll(ends[1 - i], buffer, static_cast<size_t>(got))) {
                // Ends one direction only. When the client has sent its last byte, the target sees
                // the end of input but can still send its reply back through the other entry.
                fds[i].fd = -1;
                ::shutdown(ends[1 - i], SHUT_WR);
            }
        }
    }
}

} // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const
{
    // The first match wins when a header is repeated.
    for (const auto& [key, value] : headers)
        if (equalsNoCase(key, name))
            return value;
    return std::nullopt;
}

LoopbackServer::LoopbackServer() = default;

LoopbackServer::~LoopbackServer() { stop(); }

bool LoopbackServer::start()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Port 0 lets the system pick a free port, so servers in parallel tests do not collide;
    // getsockname() below then reads the chosen number for url().
    sockaddr_in address = loopbackAddress(0);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 64) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

// Can be called again, as the destructor does after an explicit stop: by then there is no
// listener, no accept thread and no connection left to join.
void LoopbackServer::stop()
{
    std::vector<std::thread> connections;
    {
        // The lock is dropped before the joins, since connection threads need it for record() and
        // untrack() on their way out; holding it would deadlock.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // A thread waiting in answer() sleeps on its gate, not on its socket, so the shutdown
        // below would not wake it.
        for (auto& gate : m_gates)
            gate->open();
        for (int fd : m_open)
            ::shutdown(fd, SHUT_RDWR);
    }
    // Makes the blocked accept4() fail, which ends acceptLoop().
    if (m_listener >= 0)
        ::shutdown(m_listener, SHUT_RDWR);
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    {
        // Taken after the accept thread has ended, so no connection can be added behind this swap.
        std::lock_guard lock(m_mutex);
        connections.swap(m_connections);
    }
    for (auto& connection : connections)
        connection.join();
    // Closed last, so the accept thread never calls accept4() on a number the system has given to
    // another file.
    if (m_listener >= 0)
        ::close(m_listener);
    m_listener = -1;
}

std::string LoopbackServer::url(std::string_view path) const
{
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

void LoopbackServer::route(std::string path, Route route)
{
    std::lock_guard lock(m_mutex);
    // The gate is remembered before the route is moved into the table, so that stop() can open it.
    // A second route for the same path replaces the first.
    if (route.gate)
        m_gates.push_back(route.gate);
    m_routes[std::move(path)] = std::move(route);
}

void LoopbackServer::serveBody(std::string path, std::string body, std::string contentDisposition)
{
    Route answer;
    answer.body = std::move(body);
    answer.headers.emplace_back("Content-Type", "application/octet-stream");
    if (!contentDisposition.empty())
        answer.headers.emplace_back("Content-Disposition", std::move(contentDisposition));
    route(std::move(path), std::move(answer));
}

void LoopbackServer::serveRedirect(std::string path, std::string location, int status)
{
    Route answer;
    answer.status = status;
    answer.headers.emplace_back("Location", std::move(location));
    route(std::move(path), std::move(answer));
}

void LoopbackServer::serveStatus(std::string path, int status, std::string body)
{
    Route answer;
    answer.status = status;
    answer.body = std::move(body);
    route(std::move(path), std::move(answer));
}

void LoopbackServer::serveTruncated(std::string path, std::string body, size_t declaredLength)
{
    Route answer;
    answer.body = std::move(body);
    // The head announces this length while the body keeps its own: 5000 declared with a 4-byte
    // body makes the client miss 4996 bytes when the connection closes.
    answer.declaredLength = declaredLength;
    route(std::move(path), std::move(answer));
}

// The answer sends holdAfter bytes and waits until the returned gate is opened. There is no pause
// when holdAfter reaches or exceeds the body size.
std::shared_ptr<Gate> LoopbackServer::serveHeld(std::string path, std::string body, size_t holdAfter)
{
    Route answer;
    answer.body = std::move(body);
    answer.holdAfter = holdAfter;
    answer.gate = std::make_shared<Gate>();
    // Copied before the route is moved away, so the test and the server share one gate.
    auto gate = answer.gate;
    route(std::move(path), std::move(answer));
    return gate;
}

void LoopbackServer::actAsProxy(std::optional<Credential> required)
{
    // Connection threads read both fields without the lock, so they must be set before a client
    // connects.
    m_proxy = true;
    m_proxyCredential = std::move(required);
}

bool LoopbackServer::useTls(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile)
{
    auto context = makeServerTlsContext(certificateFile.c_str(), keyFile.c_str());
    // Stored even when null, so after a failure url() and new connections stay on plain HTTP.
    m_tls = context;
    return context != nullptr;
}

std::vector<RecordedRequest> LoopbackServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

size_t LoopbackServer::requestCount(std::string_view target) const
{
    std::lock_guard lock(m_mutex);
    // Compares the whole target, query included, unlike routeFor(): "/a?x=1" is served by route
    // "/a" but is not counted for "/a".
    return static_cast<size_t>(std::count_if(m_requests.begin(), m_requests.end(),
                                             [&](const RecordedRequest& r) { return r.target == target; }));
}

void LoopbackServer::acceptLoop()
{
    for (;;) {
        int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0 && errno == EINTR)
            continue;
        if (fd < 0)
            return;
        std::lock_guard lock(m_mutex);
        // A connection accepted after stop() went through m_open would never be shut down, and its
        // thread could block the join; it is closed here instead.
        if (m_stopping) {
            ::close(fd);
            return;
        }
        m_open.insert(fd);
        // Started under the lock, so the thread is in m_connections before stop() can collect
        // them.
        m_connections.emplace_back([this, fd] { serveConnection(fd); });
    }
}

bool LoopbackServer::track(int fd)
{
    std::lock_guard lock(m_mutex);
    if (m_stopping)
        return false;
    m_open.insert(fd);
    return true;
}

// Under the lock, so that stop() never shuts down a number the system has
// already given to another file.
void LoopbackServer::untrack(int fd)
{
    std::lock_guard lock(m_mutex);
    m_open.erase(fd);
}

void LoopbackServer::record(const RecordedRequest& request)
{
    std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
}

std::optional<Route> LoopbackServer::routeFor(const std::string& target) const
{
    std::lock_guard lock(m_mutex);
    // Drops the query: "/a?x=1" looks up "/a". The route is returned as a copy, so a held answer
    // keeps its body even if the test replaces the route meanwhile.
    auto found = m_routes.find(target.substr(0, target.find('?')));
    if (found == m_routes.end())
        return std::nullopt;
    return found->second;
}

void LoopbackServer::serveConnection(int fd)
{
    auto stream = m_tls ? ServerStream::tls(fd, std::static_pointer_cast<SSL_CTX>(m_tls).get()) : ServerStream::plain(fd);
    std::string data;
    char buffer[4096];
    // The blank line may arrive split over two reads, so the whole of data is searched each time.
    // A null stream, from a failed handshake, skips straight to the cleanup.
    while (stream && data.find("\r\n\r\n") == std::string::npos && data.size() < kMaxHead) {
        ssize_t got = stream->read(buffer, sizeof buffer);
        if (got <= 0)
            break;
        data.append(buffer, static_cast<size_t>(got));
    }
    auto headEnd = data.find("\r\n\r\n");
    auto request = headEnd == std::string::npos ? std::nullopt : parseRequestHead(std::string_view(data).substr(0, headEnd + 4));
    if (request) {
        // Bytes read past the head belong to the body or, after CONNECT, to the tunnel.
        std::string rest = data.substr(headEnd + 4);
        size_t length = 0;
        auto declared = request->header("Content-Length").value_or("0");
        // Text that is not a number leaves length at 0, so no body is awaited.
        std::from_chars(declared.data(), declared.data() + declared.size(), length);
        length = std::min(length, kMaxHead);
        while (rest.size() < length) {
            ssize_t got = stream->read(buffer, sizeof buffer);
            if (got <= 0)
                break;
            rest.append(buffer, static_cast<size_t>(got));
        }
        request->body = rest.substr(0, length);
        record(*request);
        // The position is capped because the client may have closed before sending its declared
        // body, and substr() throws when it starts past the end.
        if (m_proxy && request->method == "CONNECT")
            tunnel(*stream, *request, rest.substr(std::min(length, rest.size())));
        else
            answer(*stream, *request);
    }
    untrack(fd);
    stream.reset();
    ::close(fd);
}

void LoopbackServer::answer(ServerStream& stream, const RecordedRequest& request)
{
    Route notFound;
    notFound.status = 404;
    notFound.body = "not found";
    Route found = routeFor(request.target).value_or(notFound);
    std::string_view body = found.body;
    // Three cases: no length at all, a declared length that may differ from the body, or the true
    // body size.
    auto length = found.omitLength ? std::nullopt : std::optional<size_t>(found.declaredLength.value_or(body.size()));
    if (!stream.write(responseHead(found.status, found.headers, length)))
        return;
    if (found.gate && found.holdAfter < body.size()) {
        if (!stream.write(body.substr(0, found.holdAfter)))
            return;
        // Blocks this connection's thread alone; other requests go on being served.
        found.gate->wait();
        body.remove_prefix(found.holdAfter);
    }
    stream.write(body);
}

void LoopbackServer::tunnel(ServerStream& stream, const RecordedRequest& request, std::string leftover)
{
    if (m_proxyCredential) {
        auto expected = "Basic " + base::base64EncodedString(m_proxyCredential->user + ":" + m_proxyCredential->password);
        // A missing header compares unequal too, so no credentials and wrong ones both get the 407
        // challenge.
        if (request.header("Proxy-Authorization") != expected) {
            stream.write(responseHead(407, { { "Proxy-Authenticate", "Basic realm=\"loopback proxy\"" } }, 0));
            return;
        }
    }
    uint16_t port = loopbackPort(request.target);
    // Targets off this machine are refused, so a test going through the proxy cannot reach the
    // real network.
    if (port == 0) {
        stream.write(responseHead(403, {}, 0));
        return;
    }
    int target = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopbackAddress(port);
    // The outgoing socket is tracked as well, so that stop() can shut it down and end the relay;
    // track() refuses once stopping has begun.
    if (target < 0 || !track(target)) {
        if (target >= 0)
            ::close(target);
        return;
    }
    if (::connect(target, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        stream.write("HTTP/1.1 200 Connection established\r\n\r\n") &&
        sendAll(target, leftover.data(), leftover.size()))
        relay(stream.fd(), target);
    else
        stream.write(responseHead(502, {}, 0));
    untrack(target);
    ::close(target);
}

} // namespace net::test

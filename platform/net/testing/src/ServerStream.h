#pragma once

#include <memory>
#include <string_view>
#include <sys/types.h>

#include <openssl/ssl.h>

namespace net::test {

// One accepted connection of the loopback server, plain or TLS.
class ServerStream {
public:
    static std::unique_ptr<ServerStream> plain(int fd);
    // Null when the handshake fails (a client that does not trust the certificate).
    static std::unique_ptr<ServerStream> tls(int fd, SSL_CTX* context);

    virtual ~ServerStream() = default;
    // As read(2): 0 at the end, negative on an error.
    virtual ssize_t read(char* buffer, size_t size) = 0;
    virtual bool write(std::string_view data) = 0;
    int fd() const { return m_fd; }

protected:
    explicit ServerStream(int fd) : m_fd(fd) { }
    int m_fd;
};

// A server-side TLS context from PEM files; null when they cannot be loaded.
std::shared_ptr<SSL_CTX> makeServerTlsContext(const char* certificateFile, const char* keyFile);

} // namespace net::test

#include "ServerStream.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace net::test {

namespace {

class PlainStream final : public ServerStream {
public:
    explicit PlainStream(int fd) : ServerStream(fd) { }

    ssize_t read(char* buffer, size_t size) override
    {
        for (;;) {
            ssize_t got = ::recv(m_fd, buffer, size, 0);
            if (got >= 0 || errno != EINTR)
                return got;
        }
    }

    bool write(std::string_view data) override
    {
        while (!data.empty()) {
            ssize_t sent = ::send(m_fd, data.data(), data.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                return false;
            data.remove_prefix(static_cast<size_t>(sent));
        }
        return true;
    }
};

class TlsStream final : public ServerStream {
public:
    TlsStream(int fd, SSL* ssl) : ServerStream(fd), m_ssl(ssl) { }
    ~TlsStream() override { SSL_free(m_ssl); }

    ssize_t read(char* buffer, size_t size) override
    {
        int got = SSL_read(m_ssl, buffer, static_cast<int>(size));
        return got > 0 ? got : (SSL_get_error(m_ssl, got) == SSL_ERROR_ZERO_RETURN ? 0 : -1);
    }

    bool write(std::string_view data) override
    {
        while (!data.empty()) {
            int sent = SSL_write(m_ssl, data.data(), static_cast<int>(data.size()));
            if (sent <= 0)
                return false;
            data.remove_prefix(static_cast<size_t>(sent));
        }
        return true;
    }

private:
    SSL* m_ssl;
};

} // namespace

std::unique_ptr<ServerStream> ServerStream::plain(int fd) { return std::make_unique<PlainStream>(fd); }

std::unique_ptr<ServerStream> ServerStream::tls(int fd, SSL_CTX* context)
{
    SSL* ssl = SSL_new(context);
    if (!ssl)
        return nullptr;
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) != 1) {
        SSL_free(ssl);
        return nullptr;
    }
    return std::make_unique<TlsStream>(fd, ssl);
}

std::shared_ptr<SSL_CTX> makeServerTlsContext(const char* certificateFile, const char* keyFile)
{
    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context || SSL_CTX_use_certificate_chain_file(context.get(), certificateFile) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), keyFile, SSL_FILETYPE_PEM) != 1)
        return nullptr;
    return context;
}

} // namespace net::test

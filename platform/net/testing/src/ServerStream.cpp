/*
 * Gives the server one blocking read and write interface over a plain socket or a TLS connection.
 * The TLS side runs OpenSSL over a custom BIO whose callbacks call send() and recv() on the
 * descriptor. ServerStream::tls() completes the handshake before it returns a stream, so callers
 * deal with application data alone. Streams free their TLS state but leave the descriptor for the
 * caller to close.
 */
#include "ServerStream.h"

#include <cerrno>
#include <cstdint>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/bio.h>

namespace net::test {

namespace {

// The socket under a TLS connection. OpenSSL's own socket BIO writes with
// write(2), which raises SIGPIPE, and so ends the whole process, when the
// peer has gone or the server has shut the socket down (stop() does, under a
// handshake's alert or an answer still being written). This one sends with
// MSG_NOSIGNAL, as the plain stream does, so such a write only fails.
int socketOf(BIO* bio) { return static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(bio))); }

int socketWrite(BIO* bio, const char* data, int size)
{
    // Flags from an earlier call would make OpenSSL take a real failure for one worth retrying.
    BIO_clear_retry_flags(bio);
    for (;;) {
        ssize_t sent = ::send(socketOf(bio), data, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            BIO_set_retry_write(bio);
        return static_cast<int>(sent);
    }
}

int socketRead(BIO* bio, char* buffer, int size)
{
    BIO_clear_retry_flags(bio);
    for (;;) {
        ssize_t got = ::recv(socketOf(bio), buffer, static_cast<size_t>(size), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            BIO_set_retry_read(bio);
        // Remembered so that the BIO_CTRL_EOF query in socketControl() can tell a closed peer from
        // an error.
        if (got == 0)
            BIO_set_flags(bio, BIO_FLAGS_IN_EOF);
        return static_cast<int>(got);
    }
}

long socketControl(BIO* bio, int command, long, void* argument)
{
    switch (command) {
    // Nothing is buffered here, so a flush has nothing to do, but it must report success: OpenSSL
    // flushes during the handshake and takes 0 as a failure.
    case BIO_CTRL_FLUSH:
        return 1;
    case BIO_CTRL_EOF:
        return BIO_test_flags(bio, BIO_FLAGS_IN_EOF) != 0;
    case BIO_C_GET_FD:
        if (argument)
            *static_cast<int*>(argument) = socketOf(bio);
        return socketOf(bio);
    default:
        return 0;
    }
}

const BIO_METHOD* quietSocketMethod()
{
    // Built once and shared by all connections; initialisation of a local static is thread-safe,
    // which matters as handshakes run on several threads. A failed build stays null, and
    // quietSocket() then fails each time.
    static BIO_METHOD* method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK | BIO_TYPE_DESCRIPTOR,
                                        "socket without SIGPIPE");
        if (made) {
            BIO_meth_set_write(made, socketWrite);
            BIO_meth_set_read(made, socketRead);
            BIO_meth_set_ctrl(made, socketControl);
        }
        return made;
    }();
    return method;
}

// A BIO over the socket (which stays the caller's to close); null on failure.
BIO* quietSocket(int fd)
{
    const BIO_METHOD* method = quietSocketMethod();
    BIO* bio = method ? BIO_new(method) : nullptr;
    if (!bio)
        return nullptr;
    // The number itself is stored in the data pointer, so nothing is allocated. No destroy
    // callback is set, so freeing the BIO does not close the socket.
    BIO_set_data(bio, reinterpret_cast<void*>(static_cast<intptr_t>(fd)));
    // OpenSSL refuses to read or write through a BIO that is not marked as initialised.
    BIO_set_init(bio, 1);
    return bio;
}

class PlainStream final : public ServerStream {
public:
    explicit PlainStream(int fd) : ServerStream(fd) { }

    ssize_t read(char* buffer, size_t size) override
    {
        for (;;) {
            ssize_t got = ::recv(m_fd, buffer, size, 0);
            // Just an interrupted call is repeated; data, the end (0) and other errors go to the
            // caller.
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
    // Also frees the BIO, which SSL_set_bio() handed over to the SSL object.
    ~TlsStream() override { SSL_free(m_ssl); }

    ssize_t read(char* buffer, size_t size) override
    {
        int got = SSL_read(m_ssl, buffer, static_cast<int>(size));
        // 0 means the peer closed TLS properly with a close_notify. A connection that breaks off
        // without one gives -1.
        return got > 0 ? got : (SSL_get_error(m_ssl, got) == SSL_ERROR_ZERO_RETURN ? 0 : -1);
    }

    bool write(std::string_view data) override
    {
        // Empty data returns true without calling SSL_write(), as happens for an answer with an
        // empty body.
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
    BIO* socket = ssl ? quietSocket(fd) : nullptr;
    if (!socket) {
        // Until SSL_set_bio() the two objects are separate; here there is no BIO to free, and
        // SSL_free() accepts null.
        SSL_free(ssl);
        return nullptr;
    }
    // One BIO serves both directions, and the SSL object takes over the single reference. From
    // here SSL_free() releases both.
    SSL_set_bio(ssl, socket, socket);
    if (SSL_accept(ssl) != 1) {
        SSL_free(ssl);
        return nullptr;
    }
    return std::make_unique<TlsStream>(fd, ssl);
}

std::shared_ptr<SSL_CTX> makeServerTlsContext(const char* certificateFile, const char* keyFile)
{
    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The certificate goes first, so that loading the key also checks that the two belong
    // together.
    if (!context || SSL_CTX_use_certificate_chain_file(context.get(), certificateFile) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), keyFile, SSL_FILETYPE_PEM) != 1)
        return nullptr;
    return context;
}

} // namespace net::test

#include "base/WriteAll.h"

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace base {

namespace {

// Puts all of `bytes` out through `put` (a write or a send), going on after
// partial and interrupted calls.
template <class Put>
int putAll(std::string_view bytes, Put put)
{
    while (!bytes.empty()) {
        ssize_t count = put(bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            return errno = EIO;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return 0;
}

} // namespace

int writeAll(int fd, std::string_view bytes)
{
    return putAll(bytes, [fd](const char* data, size_t size) { return ::write(fd, data, size); });
}

int sendAll(int socket, std::string_view bytes)
{
    return putAll(bytes, [socket](const char* data, size_t size) { return ::send(socket, data, size, MSG_NOSIGNAL); });
}

} // namespace base

#include "base/WriteAll.h"

#include <cerrno>

#include <unistd.h>

namespace base {

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t count = ::write(fd, bytes.data(), bytes.size());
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

} // namespace base

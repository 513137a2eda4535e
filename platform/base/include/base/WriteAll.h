#pragma once

#include <string_view>

namespace base {

// Writes all of `bytes` to the file descriptor, going on after partial writes
// and interrupted calls. 0, or the errno of the failure (EIO when the
// descriptor takes nothing); errno is left at that value too, so that callers
// that report errno after a false result read the right one.
int writeAll(int fd, std::string_view bytes);
// The same for a socket, whose peer may have gone: that raises no SIGPIPE,
// the answer is EPIPE.
int sendAll(int socket, std::string_view bytes);

} // namespace base

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"
#include "net/test/LoopbackServer.h"

namespace net::test {

// Request line and headers of "GET /x HTTP/1.1\r\nHost: ...\r\n\r\n"; nullopt when malformed.
std::optional<RecordedRequest> parseRequestHead(std::string_view head);
// Status line, the headers, Content-Length (when given) and Connection: close, and the blank line.
std::string responseHead(int status, const HeaderList& headers, std::optional<size_t> contentLength);

} // namespace net::test

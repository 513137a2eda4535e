#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "net/HttpRequest.h"

// The HTTP requests of app card actions. The address comes from a message,
// so only http and https are requested; the answer is not used, but a request
// that fails or gets an error status is logged.
namespace addon_requests {

// A GET of the whole address waits kGetTimeout seconds for news.
inline constexpr double kGetTimeout = 30;

// POST: the address's query as a form body, sent to the address without it
// (scheme, host, port and path). GET: the whole address. Nil for an address
// that is not a well-formed http or https address with a host.
std::optional<net::HttpRequest> requestFor(const std::string& address, bool isPost);

// Sends the request on its own, completing on the main run loop; it lives
// until it ends.
void send(net::HttpRequest request);
// The requests sent that have not ended yet.
size_t runningCount();

} // namespace addon_requests

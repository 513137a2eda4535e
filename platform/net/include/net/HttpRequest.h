#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace net {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// A user name and password, given for one challenge.
struct Credential {
    std::string user;
    std::string password;
};

// An HTTP proxy. Every request through it goes through a CONNECT tunnel, so
// the proxy's own answers (a 407 on the CONNECT) can always be told apart from
// the answers of the server behind it.
struct ProxySettings {
    std::string host;
    uint16_t port { 0 };
};

enum class HttpMethod { Get, Post };

// What to fetch and how. TLS certificates are always verified; a request may
// name the certificate authorities to trust in place of the system's (tests
// trust their own local authority this way).
struct HttpRequest {
    std::string url;
    HttpMethod method { HttpMethod::Get };
    HeaderList headers;
    std::string body;
    // Seconds on the run loop's clock without any news from the transfer
    // before it fails as timed out; 0 waits for ever.
    double timeoutInterval { 60 };
    // Redirects followed at most; one more fails the transfer.
    int maxRedirects { 10 };
    // Off: a redirect is not followed but ends the transfer as an HttpStatus
    // failure whose response carries the status and its Location header, so
    // a caller that must see every hop (a browser) follows them itself.
    bool followRedirects { true };
    std::optional<ProxySettings> proxy;
    std::filesystem::path certificateAuthorityFile;
    // When set, the body is written into this file (created or emptied) on the
    // transfer's thread; otherwise it is kept in memory up to maxBodyInMemory.
    std::filesystem::path saveTo;
    size_t maxBodyInMemory { 16 * 1024 * 1024 };
};

} // namespace net

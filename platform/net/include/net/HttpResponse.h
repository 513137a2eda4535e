#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace net {

// The head of a server's answer: status, headers and the address it came from
// after redirects.
struct HttpResponse {
    long statusCode { 0 };
    std::string url;
    HeaderList headers;
    // -1 when the server announced no length.
    int64_t expectedContentLength { -1 };

    bool isSuccess() const { return statusCode >= 200 && statusCode <= 299; }
    // The first header of that name, compared without case.
    std::optional<std::string> header(std::string_view name) const;
    // The name the server suggests for the body: the Content-Disposition file
    // name when there is one, else the last component of the address's path.
    // It is the server's text as it stands: make it safe before use (FileNames.h).
    std::string suggestedFilename() const;
};

// The file name of a Content-Disposition value: filename* (RFC 5987, UTF-8
// percent-encoded) wins over filename (quoted or plain); empty when none.
std::string filenameFromContentDisposition(std::string_view value);

} // namespace net

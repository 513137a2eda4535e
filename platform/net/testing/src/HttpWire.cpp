/*
 * Parses the text of a request head into a RecordedRequest and builds the text of a response head,
 * without touching a socket. The caller collects the bytes up to the blank line before parsing,
 * and sends any body itself after the head. Each built head announces Connection: close, so a
 * connection carries one exchange.
 */
#include "HttpWire.h"

namespace net::test {

namespace {

std::string_view trim(std::string_view text)
{
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

const char* reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    // A status outside the table still gets a reason: 502 goes out as "502 Status".
    default: return "Status";
    }
}

} // namespace

std::optional<RecordedRequest> parseRequestHead(std::string_view head)
{
    RecordedRequest request;
    auto lineEnd = head.find("\r\n");
    auto line = head.substr(0, lineEnd);
    // With no space in the line, firstSpace is npos and npos + 1 wraps to 0, so the second search
    // stays valid and the check below rejects the line.
    auto firstSpace = line.find(' ');
    auto secondSpace = line.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos)
        return std::nullopt;
    request.method = std::string(line.substr(0, firstSpace));
    request.target = std::string(line.substr(firstSpace + 1, secondSpace - firstSpace - 1));
    // Each pass takes the text up to the next line end. The closing blank line has no colon and
    // adds no header.
    while (lineEnd != std::string_view::npos) {
        auto start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        auto header = head.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start);
        auto colon = header.find(':');
        if (colon != std::string_view::npos)
            request.headers.emplace_back(std::string(trim(header.substr(0, colon))),
                                         std::string(trim(header.substr(colon + 1))));
    }
    return request;
}

std::string responseHead(int status, const HeaderList& headers, std::optional<size_t> contentLength)
{
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\n";
    for (const auto& [name, value] : headers)
        head += name + ": " + value + "\r\n";
    if (contentLength)
        head += "Content-Length: " + std::to_string(*contentLength) + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head;
}

} // namespace net::test

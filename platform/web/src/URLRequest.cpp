/*
 * Builds requests and keeps their headers as an ordered list of pairs whose names are matched
 * without regard to case.
 */
#include "web/URLRequest.h"

#include <strings.h>

namespace web {

URLRequest URLRequest::requestWithURL(std::string url, URLRequestCachePolicy cachePolicy, double timeoutInterval)
{
    URLRequest request;
    request.url = std::move(url);
    request.cachePolicy = cachePolicy;
    request.timeoutInterval = timeoutInterval;
    return request;
}

// Returns a copy of the first match; an empty optional means absent, unlike an empty value.
std::optional<std::string> URLRequest::valueForHTTPHeaderField(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    }
    return std::nullopt;
}

// Replaces the first match in place, keeping its position and original spelling, or else appends.
void URLRequest::setValue(std::string value, std::string name)
{
    for (auto& [key, old] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) {
            old = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

} // namespace web

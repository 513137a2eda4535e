#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/HttpRequest.h"

namespace web {

// The platform's cache policies, with its values.
enum class URLRequestCachePolicy {
    UseProtocolCachePolicy = 0,
    ReloadIgnoringLocalCacheData = 1,
    ReturnCacheDataElseLoad = 2,
    ReturnCacheDataDontLoad = 3,
};

// What a frame is asked to load.
struct URLRequest {
    std::string url;
    std::string httpMethod { "GET" };
    net::HeaderList headers;
    std::string httpBody;
    URLRequestCachePolicy cachePolicy { URLRequestCachePolicy::UseProtocolCachePolicy };
    double timeoutInterval { 60 };

    static URLRequest requestWithURL(std::string url,
                                     URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::UseProtocolCachePolicy,
                                     double timeoutInterval = 60);
    // The first header of that name, compared without case.
    std::optional<std::string> valueForHTTPHeaderField(std::string_view name) const;
    void setValue(std::string value, std::string name);
};

} // namespace web

/*
 * Parses an address and accepts it by scheme, with a host required only for web pages.
 */
#include "core/trust/BrowserLinks.h"

#include "web/URL.h"

bool isWebPageAddress(std::string_view url)
{
    const web::URL parsed = web::URL::parse(url);
    return parsed.isHttp() && !parsed.host.empty();
}

bool isWebPageOrMailAddress(std::string_view url)
{
    return isWebPageAddress(url) || web::URL::parse(url).scheme == "mailto";
}

/*
 * Looks up response headers and derives a file name for the response. suggestedFilename() tries
 * the Content-Disposition header first, the extended filename* before the plain filename, and
 * falls back to the last part of the URL's path. The name may be empty or still hold separators,
 * as %2F decodes to a slash, so Downloader passes it through safeFileName().
 */
#include "net/HttpResponse.h"

#include <algorithm>

#include "HeaderText.h"
#include "base/Strings.h"

namespace net {

std::optional<std::string> HttpResponse::header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (equalsNoCase(key, name))
            return value;
    return std::nullopt;
}

namespace {

// "UTF-8''%E2%82%AC.txt": charset, language, percent-encoded bytes.
std::string decodeExtendedValue(std::string_view value)
{
    // A charset other than UTF-8 or a missing quote gives an empty result, which makes the caller
    // turn to the plain filename.
    auto firstQuote = value.find('\'');
    if (firstQuote == std::string_view::npos || !equalsNoCase(value.substr(0, firstQuote), "UTF-8"))
        return {};
    auto secondQuote = value.find('\'', firstQuote + 1);
    if (secondQuote == std::string_view::npos)
        return {};
    return base::stringByRemovingPercentEncoding(value.substr(secondQuote + 1)).value_or("");
}

// The last component of the address's path, percent-decoded where it can be.
std::string lastPathComponentOfUrl(std::string_view url)
{
    url = url.substr(0, std::min(url.find_first_of("?#"), url.size()));
    auto scheme = url.find("://");
    auto pathStart = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (pathStart == std::string_view::npos)
        return {};
    auto path = url.substr(pathStart);
    auto component = path.substr(path.find_last_of('/') + 1);
    return base::stringByRemovingPercentEncoding(component).value_or(std::string(component));
}

} // namespace

std::string filenameFromContentDisposition(std::string_view value)
{
    if (auto extended = decodeExtendedValue(headerParameter(value, "filename*")); !extended.empty())
        return extended;
    return headerParameter(value, "filename");
}

std::string HttpResponse::suggestedFilename() const
{
    if (auto disposition = header("Content-Disposition")) {
        if (auto name = filenameFromContentDisposition(*disposition); !name.empty())
            return name;
    }
    return lastPathComponentOfUrl(url);
}

} // namespace net

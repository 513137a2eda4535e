/*
 * Splits addresses into their parts and resolves references against a base address. URL::parse
 * cuts from the outside in: scheme, fragment, query, then authority and path. resolveURL parses
 * the reference to see whether it stands alone; if not, it builds the result from the base's
 * origin, path and query according to how the reference begins. Nothing here reports an error:
 * text without a scheme keeps just its text, and a reference that cannot be resolved comes back as
 * written.
 */
#include "web/URL.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/Strings.h"

namespace web {

namespace {

// Keeps a colon further along from being taken for a scheme's end: in "page?x=1:2" the text before
// it contains '?', so there is no scheme.
bool isSchemeText(std::string_view text)
{
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    return std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
}

// Removes "." and ".." segments, keeping the path rooted.
std::string normalizePath(std::string_view path)
{
    std::vector<std::string> segments;
    size_t start = 1;
    // The bound includes the size so that a trailing slash yields a final empty segment: "/a/"
    // stays "/a/".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string segment(path.substr(start, end - start));
        const bool last = end == path.size();
        if (segment == "..") {
            // A ".." at the root has nothing to remove and is ignored, so the path cannot climb
            // above "/".
            if (!segments.empty())
                segments.pop_back();
            // A final dot segment names a directory, so an empty segment keeps the slash:
            // "/a/b/.." gives "/a/".
            if (last)
                segments.emplace_back();
        } else if (segment == ".") {
            if (last)
                segments.emplace_back();
        } else {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string out;
    for (const auto& segment : segments)
        out += "/" + segment;
    return out.empty() ? "/" : out;
}

} // namespace

URL URL::parse(std::string_view text)
{
    URL url;
    url.text = std::string(text);
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || !isSchemeText(text.substr(0, colon)))
        return url;
    url.scheme = base::asciiLowercase(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    // The fragment goes first because it may contain a '?' that does not start a query.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        url.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (auto question = rest.find('?'); question != std::string_view::npos) {
        url.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    // Without "//" there is no authority, and what remains is the path as it stands.
    if (rest.substr(0, 2) != "//") {
        url.path = std::string(rest);
        return url;
    }
    url.hierarchical = true;
    rest = rest.substr(2);
    const size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    // User information is dropped, then the port is split off: "me@Host:81" gives host "host" and
    // port "81".
    if (auto at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    if (auto portColon = authority.rfind(':'); portColon != std::string_view::npos) {
        url.port = std::string(authority.substr(portColon + 1));
        authority = authority.substr(0, portColon);
    }
    url.host = base::asciiLowercase(authority);
    // An absent path becomes "/", so a hierarchical address has a slash for resolveURL to cut at.
    url.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    return url;
}

std::string URL::origin() const
{
    return scheme + "://" + host + (port.empty() ? "" : ":" + port);
}

std::string resolveURL(const URL& base, std::string_view reference)
{
    if (URL::parse(reference).isValid())
        return std::string(reference);
    if (!base.hierarchical)
        return std::string(reference);
    // Must precede the test for a single leading slash, which would take the host for a path.
    if (reference.substr(0, 2) == "//")
        return base.scheme + ":" + std::string(reference);
    const std::string baseQuery = base.query.empty() ? "" : "?" + base.query;
    // The base's query is kept here, but its fragment is not.
    if (reference.empty())
        return base.origin() + base.path + baseQuery;
    if (reference[0] == '#')
        return base.origin() + base.path + baseQuery + std::string(reference);
    if (reference[0] == '?')
        return base.origin() + base.path + std::string(reference);
    // The query and fragment are set aside so that dots within them are not normalized.
    std::string_view pathPart = reference;
    std::string tail;
    if (auto cut = reference.find_first_of("?#"); cut != std::string_view::npos) {
        pathPart = reference.substr(0, cut);
        tail = std::string(reference.substr(cut));
    }
    std::string path;
    if (!pathPart.empty() && pathPart[0] == '/')
        path = std::string(pathPart);
    else
        path = base.path.substr(0, base.path.rfind('/') + 1) + std::string(pathPart);
    return base.origin() + normalizePath(path) + tail;
}

} // namespace web

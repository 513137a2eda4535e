/*
 * Turns Set-Cookie headers into entries of one list, m_cookies, and the entries that fit an
 * address back into its Cookie header. A header value is split at its semicolons and its
 * attributes are applied to a cookie that starts with the host and folder of the answering
 * address. The result is checked against that address and only then stored, replacing the entry
 * with the same name, domain and path. Entries that expire after storing stay in the list, so the
 * reading methods filter them out.
 */
#include "web/CookieStore.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>

#include "base/Singleton.h"
#include "base/Strings.h"
#include "web/URL.h"

namespace web {

namespace {

// The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view text)
{
    // The cast matters: isspace is undefined for the negative values that bytes above 127 have
    // where char is signed.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool domainMatches(const std::string& host, const std::string& domain)
{
    if (host == domain)
        return true;
    return host.size() > domain.size() && host.compare(host.size() - domain.size(), domain.size(), domain) == 0
        && host[host.size() - domain.size() - 1] == '.';
}

// A cookie path covers whole segments: "/docs" fits "/docs" and "/docs/a" but not "/docsets". The
// cookie path must not be empty, since its last character is read; defaultPath and the path
// attribute both give at least one character.
bool pathMatches(const std::string& requestPath, const std::string& cookiePath)
{
    if (requestPath.compare(0, cookiePath.size(), cookiePath) != 0)
        return false;
    return requestPath.size() == cookiePath.size() || cookiePath.back() == '/' || requestPath[cookiePath.size()] == '/';
}

// The folder of the request's path: the cookie's path when the server names none.
std::string defaultPath(const std::string& path)
{
    // "/a/b.html" gives "/a", while "/index.html" and a path without a slash give "/".
    const size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// A cookie without a date does not expire here. A date equal to the present counts as past, so
// Max-Age=0 has expired by the time the cookie is stored.
bool expired(const HTTPCookie& cookie)
{
    return cookie.expiresDate && cookie.expiresDate->timeIntervalSinceNow() <= 0;
}

// Max-Age wins over Expires in whichever order they come: it overwrites an earlier date, and
// hasMaxAge makes a later Expires be skipped. Unknown names and unusable values leave the cookie
// as it was.
void applyAttribute(HTTPCookie& cookie, std::string_view name, std::string_view value, bool& hasMaxAge)
{
    const std::string key = base::asciiLowercase(name);
    if (key == "domain" && !value.empty()) {
        std::string domain = base::asciiLowercase(value);
        // ".shop.test" and "shop.test" mean the same domain; dropping the dot gives both one
        // stored form, which domainMatches relies on.
        if (domain.front() == '.')
            domain.erase(0, 1);
        cookie.domain = domain;
        cookie.hostOnly = false;
    } else if (key == "path" && !value.empty() && value.front() == '/') {
        cookie.path = std::string(value);
    } else if (key == "secure") {
        cookie.secure = true;
    } else if (key == "httponly") {
        cookie.httpOnly = true;
    } else if (key == "max-age") {
        long seconds = 0;
        // The whole value must be a number: "60s" is ignored. A negative number is accepted and
        // gives a date in the past, which removes the cookie on storing.
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        if (error == std::errc() && end == value.data() + value.size()) {
            cookie.expiresDate = base::Date::dateWithTimeIntervalSinceNow(static_cast<double>(seconds));
            hasMaxAge = true;
        }
    } else if (key == "expires" && !hasMaxAge) {
        if (auto date = parseHttpDate(value))
            cookie.expiresDate = date;
    }
}

} // namespace

std::shared_ptr<CookieStore> CookieStore::create() { return std::shared_ptr<CookieStore>(new CookieStore()); }

std::shared_ptr<CookieStore> CookieStore::sharedCookieStorage()
{
    static base::Singleton<CookieStore> shared([] { return CookieStore::create(); });
    return shared.strong();
}

void CookieStore::setCookiesFromHeaders(const net::HeaderList& headers, const URL& url)
{
    for (const auto& [name, value] : headers) {
        if (base::asciiLowercase(name) == "set-cookie")
            setCookieFromHeaderValue(value, url);
    }
}

// Returns false, with the list unchanged, when the address is not HTTP(S), the pair has no name or
// the final check refuses the cookie.
bool CookieStore::setCookieFromHeaderValue(std::string_view value, const URL& url)
{
    if (!url.isHttp() || url.host.empty())
        return false;
    // For "id=7; Path=/a; Secure" the pair is "id=7" and the loop below sees " Path=/a" and "
    // Secure". Without a semicolon the whole value is the pair. The pair is split at its first
    // '=', so a cookie's value may itself contain that sign.
    const size_t semicolon = value.find(';');
    const std::string_view pair = value.substr(0, semicolon);
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos || trim(pair.substr(0, equals)).empty())
        return false;
    HTTPCookie cookie { std::string(trim(pair.substr(0, equals))), std::string(trim(pair.substr(equals + 1))),
                        url.host, defaultPath(url.path), false, false, true, std::nullopt };
    bool hasMaxAge = false;
    std::string_view rest = semicolon == std::string_view::npos ? std::string_view() : value.substr(semicolon + 1);
    while (!rest.empty()) {
        const size_t next = rest.find(';');
        const std::string_view attribute = rest.substr(0, next);
        const size_t attrEquals = attribute.find('=');
        applyAttribute(cookie, trim(attribute.substr(0, attrEquals)),
                       attrEquals == std::string_view::npos ? std::string_view() : trim(attribute.substr(attrEquals + 1)),
                       hasMaxAge);
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    }
    // A server sets cookies for itself or a domain it belongs to, never for a
    // neighbour, and only a secure page sets a secure cookie. A domain of one
    // label ("com") is a top-level domain, whose cookie would go to every site
    // under it: only a host of that very name may set one.
    const bool topLevel = !cookie.hostOnly && cookie.domain.find('.') == std::string::npos && cookie.domain != url.host;
    // This has to wait until the loop is done, because Domain and Secure may come in any order.
    if (topLevel || !domainMatches(url.host, cookie.domain) || (cookie.secure && !url.isSecure()))
        return false;
    store(std::move(cookie));
    return true;
}

// The old entry goes even when the new cookie has already expired, which is how a server deletes a
// cookie. Whether a cookie is host-only is not part of its identity, so a host-only and a domain
// cookie with equal name, domain and path replace each other.
void CookieStore::store(HTTPCookie cookie)
{
    std::erase_if(m_cookies, [&](const HTTPCookie& old) {
        return old.name == cookie.name && old.domain == cookie.domain && old.path == cookie.path;
    });
    if (!expired(cookie))
        m_cookies.push_back(std::move(cookie));
}

std::vector<HTTPCookie> CookieStore::cookiesForURL(const URL& url) const
{
    std::vector<HTTPCookie> matching;
    for (const auto& cookie : m_cookies) {
        const bool hostOk = cookie.hostOnly ? url.host == cookie.domain : domainMatches(url.host, cookie.domain);
        if (hostOk && pathMatches(url.path, cookie.path) && (!cookie.secure || url.isSecure()) && !expired(cookie))
            matching.push_back(cookie);
    }
    // Longer paths come first, so a cookie for "/docs/a" precedes one for "/". The stable sort
    // keeps cookies with paths of equal length in the order they were stored.
    std::stable_sort(matching.begin(), matching.end(),
                     [](const HTTPCookie& a, const HTTPCookie& b) { return a.path.size() > b.path.size(); });
    return matching;
}

// Two matches give "a=1; b=2". With no match the result is empty, and the frame loader then sends
// no Cookie header.
std::string CookieStore::cookieHeaderForURL(const URL& url) const
{
    std::string header;
    for (const auto& cookie : cookiesForURL(url))
        header += (header.empty() ? "" : "; ") + cookie.name + "=" + cookie.value;
    return header;
}

std::vector<HTTPCookie> CookieStore::cookies() const
{
    std::vector<HTTPCookie> live;
    std::copy_if(m_cookies.begin(), m_cookies.end(), std::back_inserter(live),
                 [](const HTTPCookie& cookie) { return !expired(cookie); });
    return live;
}

void CookieStore::deleteCookie(const HTTPCookie& cookie)
{
    std::erase_if(m_cookies, [&](const HTTPCookie& old) {
        return old.name == cookie.name && old.domain == cookie.domain && old.path == cookie.path;
    });
}

void CookieStore::deleteAllCookies() { m_cookies.clear(); }

std::optional<base::Date> parseHttpDate(std::string_view text)
{
    std::string value(trim(text));
    // With dashes turned into spaces, "06-Nov-1994" fits the same pattern as "06 Nov 1994".
    std::replace(value.begin(), value.end(), '-', ' ');
    std::tm parts {};
    const char* formats[] = { "%a, %d %b %Y %H:%M:%S", "%A, %d %b %y %H:%M:%S", "%a %b %d %H:%M:%S %Y" };
    for (const char* format : formats) {
        // A failed attempt may have filled some fields, so each format starts from zero.
        parts = {};
        const char* end = strptime(value.c_str(), format, &parts);
        if (end) {
            // What follows the matched part is the time zone. None at all counts as GMT; a zone
            // other than GMT or UTC rejects this format.
            const std::string_view zone = trim(end);
            if (!zone.empty() && zone != "GMT" && zone != "UTC")
                continue;
            // timegm reads the fields as UTC, where mktime would shift them by the machine's own
            // time zone.
            return base::Date(static_cast<double>(timegm(&parts)));
        }
    }
    return std::nullopt;
}

} // namespace web

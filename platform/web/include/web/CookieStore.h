#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"
#include "net/HttpRequest.h"

namespace web {

struct URL;

struct HTTPCookie {
    std::string name;
    std::string value;
    // Without a leading dot; `hostOnly` when the server named no domain.
    std::string domain;
    std::string path;
    bool secure { false };
    bool httpOnly { false };
    bool hostOnly { true };
    // None: a session cookie.
    std::optional<base::Date> expiresDate;

    bool isSessionOnly() const { return !expiresDate.has_value(); }
};

// The cookies of one profile: what pages set through Set-Cookie, sent back
// on the requests they match. Web views of one profile share one store; a
// profile that must forget its sessions clears it.
class CookieStore : public base::Object {
public:
    static std::shared_ptr<CookieStore> create();
    // The store of the default profile, which web views use unless given another.
    static std::shared_ptr<CookieStore> sharedCookieStorage();

    // Every Set-Cookie header of an answer from `url`. A cookie for a domain
    // the host does not belong to is refused; one already expired deletes
    // its namesake.
    void setCookiesFromHeaders(const net::HeaderList& headers, const URL& url);
    bool setCookieFromHeaderValue(std::string_view value, const URL& url);
    // Unexpired cookies that go with a request for `url`, longest path first.
    std::vector<HTTPCookie> cookiesForURL(const URL& url) const;
    // "name=value; name2=value2", or empty.
    std::string cookieHeaderForURL(const URL& url) const;

    // Unexpired cookies.
    std::vector<HTTPCookie> cookies() const;
    void deleteCookie(const HTTPCookie& cookie);
    void deleteAllCookies();

private:
    CookieStore() = default;
    void store(HTTPCookie cookie);

    std::vector<HTTPCookie> m_cookies;
};

// The moment of an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT", also with
// dashes in the date); none when it is not one.
std::optional<base::Date> parseHttpDate(std::string_view text);

} // namespace web

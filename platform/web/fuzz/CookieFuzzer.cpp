// Set-Cookie values and HTTP dates from servers through the cookie store. Any
// value is stored or refused; what is stored goes back only to the host it
// belongs to, and the Cookie header is made of it without failing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "web/CookieStore.h"
#include "web/URL.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    web::parseHttpDate(value);
    const auto store = web::CookieStore::create();
    const auto page = web::URL::parse("https://www.example.com/app/page");
    store->setCookieFromHeaderValue(value, page);
    for (const auto& cookie : store->cookies()) {
        const bool ours = cookie.domain == "www.example.com" || cookie.domain == "example.com";
        if (!ours)
            std::abort(); // a server set a cookie for a host it does not belong to
    }
    store->cookieHeaderForURL(page);
    store->cookieHeaderForURL(web::URL::parse("http://example.com/"));
    return 0;
}

/*
 * Checks the cookie store through header strings: what it takes from a Set-Cookie value for a
 * given page, and which cookies it then puts in the Cookie header for a URL. Each test gets an
 * empty store of its own from the fixture, so counts and order can be compared exactly.
 */
#include "web/CookieStore.h"

#include <filesystem>

#include "base/RunLoop.h"
#include "base/test/OutsideInput.h"
#include "base/test/PlatformTest.h"
#include "web/URL.h"

namespace web {
namespace {

class CookieStoreTest : public base::test::PlatformTest {
protected:
    std::shared_ptr<CookieStore> m_store = CookieStore::create();
};

TEST_F(CookieStoreTest, KeepsAttributesAndMatchesRequests)
{
    const URL page = URL::parse("https://login.example.com/account/signin");
    ASSERT_TRUE(m_store->setCookieFromHeaderValue(
        "c_user=7; Domain=.example.com; Path=/; Secure; Expires=Wed, 21 Oct 2037 07:28:00 GMT", page));
    ASSERT_TRUE(m_store->setCookieFromHeaderValue("local=1", page));

    auto cookies = m_store->cookies();
    ASSERT_EQ(cookies.size(), 2u);
    EXPECT_EQ(cookies[0].domain, "example.com");
    EXPECT_FALSE(cookies[0].hostOnly);
    EXPECT_TRUE(cookies[0].secure);
    ASSERT_TRUE(cookies[0].expiresDate.has_value());
    EXPECT_EQ(cookies[0].expiresDate->timeIntervalSince1970(), 2139722880.0);
    EXPECT_EQ(cookies[1].domain, "login.example.com");
    // With no Path attribute the path is the page's up to its last slash, so /account/signin gives
    // /account.
    EXPECT_EQ(cookies[1].path, "/account");

    // The longer path /account goes before /, although c_user was stored first.
    EXPECT_EQ(m_store->cookieHeaderForURL(URL::parse("https://login.example.com/account/x")), "local=1; c_user=7");
    EXPECT_EQ(m_store->cookieHeaderForURL(URL::parse("https://www.example.com/")), "c_user=7");
    EXPECT_EQ(m_store->cookieHeaderForURL(URL::parse("http://www.example.com/")), "");
    // A domain matches only at a dot, so badexample.com is not part of example.com.
    EXPECT_EQ(m_store->cookieHeaderForURL(URL::parse("https://badexample.com/")), "");
}

TEST_F(CookieStoreTest, RefusesBadCookies)
{
    const URL page = URL::parse("http://www.example.com/");
    // Secure is refused here because the page is plain http, and ample.com because it ends the
    // host's text but does not start at a dot.
    const char* refused[] = { "", "novalue", "=x", "a=1; Domain=other.com", "a=1; Secure", "a=1; Domain=ample.com",
                              "a=1; Domain=.com", "a=1; Domain=COM" };
    for (const char* header : refused)
        EXPECT_FALSE(m_store->setCookieFromHeaderValue(header, page)) << header;
    EXPECT_FALSE(m_store->setCookieFromHeaderValue("a=1", URL::parse("myapp://x")));
    // Found by fuzzing: a cookie for the whole top-level domain.
    const auto found = base::test::fileContents(base::test::fuzzCasesDir() / "cookie-top-level-domain.bin");
    EXPECT_FALSE(m_store->setCookieFromHeaderValue(found, URL::parse("https://www.example.com/app/page")));
    EXPECT_TRUE(m_store->cookies().empty());

    // A host of one label may still set a cookie for itself.
    EXPECT_TRUE(m_store->setCookieFromHeaderValue("a=1; Domain=intranet", URL::parse("http://intranet/")));
}

TEST_F(CookieStoreTest, ExpiryReplacementAndClearing)
{
    const URL page = URL::parse("http://h/");
    m_store->setCookieFromHeaderValue("a=1; Max-Age=10", page);
    m_store->setCookieFromHeaderValue("b=1", page);
    // Same name, domain and path, so this replaces b=1 and adds no second b.
    m_store->setCookieFromHeaderValue("b=2", page);
    ASSERT_EQ(m_store->cookieHeaderForURL(page), "a=1; b=2");

    // Eleven seconds outlast the Max-Age of 10, while b has no expiry and stays.
    base::RunLoop::main()->advance(11);
    EXPECT_EQ(m_store->cookieHeaderForURL(page), "b=2");

    // A Max-Age of 0 removes the stored b at once.
    m_store->setCookieFromHeaderValue("b=gone; Max-Age=0", page);
    EXPECT_TRUE(m_store->cookies().empty());

    m_store->setCookieFromHeaderValue("c=1", page);
    m_store->deleteAllCookies();
    EXPECT_TRUE(m_store->cookies().empty());
}

} // namespace
} // namespace web

/*
 * Runs HTTP transfers against two loopback servers, an origin and a proxy that asks for
 * credentials, and checks who gets to see those credentials. fetch() drives every test: it builds
 * the request, answers challenges from the handler, and runs the loop until the task completes.
 * The tests then compare the result and the collected challenges with the requests each server
 * recorded. Challenges add up over the fetches of one test, so a test that fetches twice clears
 * them in between.
 */
#include "net/HttpTask.h"

#include "base/Strings.h"
#include "net/test/LoopbackTest.h"

namespace net {
namespace {

using base::test::runUntil;

const Credential kProxyCredential { "proxy-user", "proxy-secret" };

// The server of the fixture is the origin; a second loopback server is the proxy.
class ProxyTest : public test::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        m_proxy.actAsProxy(kProxyCredential);
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs without
        // its proxy.
        ASSERT_TRUE(m_proxy.start());
        server().serveBody("/file", "through the proxy");
    }
    void TearDown() override
    {
        m_proxy.stop();
        LoopbackTest::TearDown();
    }

    // Fetches `path` of the origin, answering every challenge it is shown
    // with `answer`, and counts the challenges.
    HttpResult fetch(std::string_view path, std::optional<Credential> answer, bool viaProxy = true)
    {
        HttpRequest request;
        request.url = server().url(path);
        if (viaProxy)
            request.proxy = ProxySettings { m_proxy.host(), m_proxy.port() };
        // Stays empty until onComplete runs, which is what the wait below looks for. The handlers
        // capture this frame by reference, so fetch() must not return while the task can still
        // call them.
        std::optional<HttpResult> result;
        HttpTaskHandlers handlers;
        handlers.onProxyChallenge = [&](const ProxyChallenge& challenge) {
            challenges.push_back(challenge);
            // An empty answer declines the challenge.
            return answer;
        };
        handlers.onComplete = [&](const HttpResult& r) { result = r; };
        auto task = HttpTask::create(request, handlers);
        task->start();
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        // If the wait failed, the expectation above has already recorded it; a default result
        // avoids reading an empty optional.
        return result.value_or(HttpResult {});
    }

    // The header value HTTP Basic authentication calls for: the scheme, then base64 of
    // "user:password".
    static std::string basic(const Credential& credential)
    {
        return "Basic " + base::base64EncodedString(credential.user + ":" + credential.password);
    }

    // Looks through every request the origin recorded and returns the first value found; nullopt
    // means that none carried the header.
    std::optional<std::string> proxyAuthorizationSeenByOrigin()
    {
        for (const auto& request : server().requests())
            if (auto value = request.header("Proxy-Authorization"))
                return value;
        return std::nullopt;
    }

    test::LoopbackServer m_proxy;
    std::vector<ProxyChallenge> challenges;
};

TEST_F(ProxyTest, TheProxysChallengeIsPassedToTheCallerAndItsAnswerGoesToTheProxyOnly)
{
    HttpResult result = fetch("/file", kProxyCredential);

    EXPECT_FALSE(result.error) << result.error.message;
    EXPECT_EQ(result.body, "through the proxy");
    ASSERT_EQ(challenges.size(), 1u);
    EXPECT_EQ(challenges[0].host, m_proxy.host());
    EXPECT_EQ(challenges[0].port, m_proxy.port());
    EXPECT_EQ(challenges[0].realm, "loopback proxy");
    EXPECT_EQ(challenges[0].scheme, "Basic");
    // Host and port name the proxy, while the URL is the one the caller asked the origin for.
    EXPECT_EQ(challenges[0].url, server().url("/file"));
    auto connects = m_proxy.requests();
    // The first request goes out bare and draws the challenge; the second repeats it with the
    // answer.
    ASSERT_EQ(connects.size(), 2u);
    EXPECT_EQ(connects[0].method, "CONNECT");
    EXPECT_FALSE(connects[0].header("Proxy-Authorization")) << "nothing is sent before the proxy asks";
    EXPECT_EQ(connects[1].header("Proxy-Authorization"), basic(kProxyCredential));
    EXPECT_EQ(proxyAuthorizationSeenByOrigin(), std::nullopt);
}

TEST_F(ProxyTest, ADeclinedOrRefusedChallengeFailsWith407AndIsAskedOnce)
{
    HttpResult declined = fetch("/file", std::nullopt);
    EXPECT_EQ(declined.error.code, TransferErrorCode::ProxyAuthenticationRequired);
    EXPECT_EQ(declined.error.statusCode, 407);
    EXPECT_EQ(challenges.size(), 1u);

    // fetch() appends, so the count below would otherwise include the declined challenge.
    challenges.clear();
    HttpResult refused = fetch("/file", Credential { "proxy-user", "wrong" });
    EXPECT_EQ(refused.error.code, TransferErrorCode::ProxyAuthenticationRequired);
    EXPECT_EQ(challenges.size(), 1u) << "refused credentials are not offered again";
    // Covers both fetches: without accepted credentials no tunnel opens, and the origin is never
    // asked.
    EXPECT_EQ(server().requestCount("/file"), 0u);
}

TEST_F(ProxyTest, AChallengeFromTheServerBehindTheProxyIsNotAnsweredWithTheProxysCredentials)
{
    // Same status and realm as the proxy's own challenge, so only where the answer comes from
    // tells the two apart.
    test::Route impostor;
    impostor.status = 407;
    impostor.headers = { { "Proxy-Authenticate", "Basic realm=\"loopback proxy\"" } };
    server().route("/impostor", impostor);

    HttpResult result = fetch("/impostor", kProxyCredential);

    // The origin's 407 counts as an ordinary HTTP failure, not as ProxyAuthenticationRequired.
    EXPECT_EQ(result.error.code, TransferErrorCode::HttpStatus);
    EXPECT_EQ(result.error.statusCode, 407);
    ASSERT_EQ(challenges.size(), 1u) << "only the proxy's own challenge reaches the caller";
    EXPECT_EQ(challenges[0].port, m_proxy.port());
    // Shows that the request passed the proxy and that the 407 really came from the origin.
    EXPECT_GE(server().requestCount("/impostor"), 1u);
    EXPECT_EQ(proxyAuthorizationSeenByOrigin(), std::nullopt);
}

TEST_F(ProxyTest, WithoutAProxyA407FromTheServerReachesNoHandler)
{
    test::Route impostor;
    impostor.status = 407;
    impostor.headers = { { "Proxy-Authenticate", "Basic realm=\"loopback proxy\"" } };
    server().route("/impostor", impostor);

    // The proxy is running but not set on the request, so it must record nothing.
    HttpResult result = fetch("/impostor", kProxyCredential, false);

    EXPECT_EQ(result.error.code, TransferErrorCode::HttpStatus);
    EXPECT_EQ(result.error.statusCode, 407);
    EXPECT_TRUE(challenges.empty());
    EXPECT_EQ(proxyAuthorizationSeenByOrigin(), std::nullopt);
    EXPECT_TRUE(m_proxy.requests().empty());
}

} // namespace
} // namespace net

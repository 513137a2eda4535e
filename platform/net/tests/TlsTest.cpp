/*
 * Checks HTTPS transfers against a loopback server with a certificate made for the test, beside a
 * second server that speaks plain HTTP. SetUp() creates the certificate, starts both servers and
 * gives each a different body under the same path, so a result shows which one answered. fetch()
 * asks the secure server, with or without the test authority, and waits for completion. The last
 * test drives its own task because it has to act in the middle of a transfer.
 */
#include "net/HttpTask.h"

#include "base/test/PlatformTest.h"
#include "base/test/RunLoopWait.h"
#include "net/test/LoopbackServer.h"
#include "net/test/TestCertificate.h"

namespace net {
namespace {

using base::test::runUntil;

class TlsTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        auto certificate = test::TestCertificate::create(tempDir());
        ASSERT_TRUE(certificate);
        m_certificate = *certificate;
        ASSERT_TRUE(m_secure.useTls(m_certificate.certificateFile, m_certificate.keyFile));
        ASSERT_TRUE(m_secure.start());
        ASSERT_TRUE(m_plain.start());
        m_secure.serveBody("/file", "secret");
        // The redirect leads to a path the plain server does serve, so following it would succeed
        // and be noticed.
        m_secure.serveRedirect("/downgrade", m_plain.url("/file"));
        m_plain.serveBody("/file", "in the clear");
    }
    void TearDown() override
    {
        m_secure.stop();
        m_plain.stop();
        PlatformTest::TearDown();
    }

    HttpResult fetch(std::string_view path, bool trustTestAuthority)
    {
        HttpRequest request;
        request.url = m_secure.url(path);
        // The server's certificate file doubles as the authority file. Without it the request has
        // no reason to trust the server.
        if (trustTestAuthority)
            request.certificateAuthorityFile = m_certificate.certificateFile;
        std::optional<HttpResult> result;
        HttpTaskHandlers handlers;
        handlers.onComplete = [&](const HttpResult& r) { result = r; };
        auto task = HttpTask::create(request, handlers);
        task->start();
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        return result.value_or(HttpResult {});
    }

    test::TestCertificate m_certificate;
    test::LoopbackServer m_secure;
    test::LoopbackServer m_plain;
};

TEST_F(TlsTest, AServerWhoseAuthorityIsNotTrustedIsRefused)
{
    HttpResult result = fetch("/file", false);
    EXPECT_EQ(result.error.code, TransferErrorCode::SecureConnectionFailed) << result.error.message;
    // Nothing of the answer may reach the caller once the connection is refused.
    EXPECT_TRUE(result.body.empty());
}

TEST_F(TlsTest, TrustingTheLocalAuthorityLetsTheTransferThrough)
{
    HttpResult result = fetch("/file", true);
    EXPECT_FALSE(result.error) << result.error.message;
    EXPECT_EQ(result.body, "secret");
}

TEST_F(TlsTest, ASecureTransferIsNotRedirectedToPlainHttp)
{
    HttpResult result = fetch("/downgrade", true);
    EXPECT_TRUE(result.error);
    // An error alone could have other causes; the count shows that the plain server was never
    // asked.
    EXPECT_EQ(m_plain.requestCount("/file"), 0u);
}

// Stopping the server shuts down the socket of an answer still being written:
// the server's next write fails there. It must end that connection only (a
// write to a shut socket raises SIGPIPE, which would end the whole test
// process); the client sees its transfer cut short.
TEST_F(TlsTest, StoppingTheServerInTheMiddleOfAnAnswerEndsOnlyThatConnection)
{
    // The body is 8 MiB (8,388,608 bytes), large enough to be still under way when the server
    // stops.
    auto gate = m_secure.serveHeld("/held", std::string(8 * 1024 * 1024, 'h'), 1000);
    HttpRequest request;
    request.url = m_secure.url("/held");
    request.certificateAuthorityFile = m_certificate.certificateFile;
    bool begun = false;
    std::optional<HttpResult> result;
    HttpTaskHandlers handlers;
    // Latches on the first report with data; a report of zero bytes does not count as begun.
    handlers.onProgress = [&](int64_t received, int64_t) { begun = begun || received > 0; };
    handlers.onComplete = [&](const HttpResult& r) { result = r; };
    auto task = HttpTask::create(request, handlers);
    task->start();
    // Stopping before any byte has arrived would test a failed connection instead of a cut answer.
    ASSERT_TRUE(runUntil([&] { return begun; }));

    // TearDown() stops this server again, so stop() has to allow a second call.
    m_secure.stop();
    // The test never opens the gate itself, yet expects it open once stop() has returned.
    EXPECT_TRUE(gate->isOpen());
    // Fatal, because the next line dereferences the result.
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->error.code, TransferErrorCode::Truncated) << result->error.message;
}

} // namespace
} // namespace net

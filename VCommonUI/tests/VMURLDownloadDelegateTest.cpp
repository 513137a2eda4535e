/*
 * Runs real downloads from a loopback server into the temporary folder and checks what the
 * delegate is told. The fixture's start() builds the request, hands over the delegate and starts
 * the transfer; the test then pumps the run loop until the download is no longer active and
 * compares the recorded events. The server must be running before start() asks it for an address.
 */
#include "VCommonUI/VMURLDownloadDelegate.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/Files.h"
#include "base/test/RunLoopWait.h"
#include "net/test/LoopbackServer.h"
#include "ui/test/UITest.h"

namespace {

// Writes down what the download told it, in order.
class RecordingURLDownloadDelegate final : public VMURLDownloadDelegate {
public:
    void downloadDidReceiveResponse(int64_t expectedLength) override { events.push_back("response " + std::to_string(expectedLength)); }
    // Lengths are summed and not logged as events, because the number of pieces depends on the
    // transfer and would make the event list unpredictable.
    void downloadDidReceiveDataOfLength(int64_t length) override { received += length; }
    std::optional<net::Credential> downloadDidReceiveAuthenticationChallenge() override
    {
        events.push_back("challenge");
        // Offers no credential, so a challenge would show up as an event and the transfer would go
        // on without a login.
        return std::nullopt;
    }
    void downloadDidFinish(const std::filesystem::path& path) override { events.push_back("finish " + path.filename().string()); }
    void downloadDidFailWithError(const net::TransferError& error) override
    {
        events.push_back(std::string("fail ") + net::transferErrorName(error.code));
    }

    std::vector<std::string> events;
    int64_t received { 0 };
};

class VMURLDownloadDelegateTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server.start());
    }
    void TearDown() override
    {
        server.stop();
        UITest::TearDown();
    }
    std::shared_ptr<net::Downloader> start(const std::string& path)
    {
        net::HttpRequest request;
        request.url = server.url(path);
        auto download = VMCreateURLDownload(request, tempDir(), delegate);
        download->start();
        return download;
    }

    net::test::LoopbackServer server;
    std::shared_ptr<RecordingURLDownloadDelegate> delegate = std::make_shared<RecordingURLDownloadDelegate>();
};

// Every byte is told once, however the transfer splits them.
TEST_F(VMURLDownloadDelegateTest, TheDelegateHearsTheLengthTheBytesAndTheEnd)
{
    server.serveBody("/f/package.bin", std::string(300000, 'b'));
    auto download = start("/f/package.bin");
    ASSERT_TRUE(base::test::runUntil([&] { return !download->isDownloading(); }));
    // The whole list is compared, so an extra event or a wrong order fails too. The length comes
    // first, then the end with the file's name.
    EXPECT_EQ(delegate->events, (std::vector<std::string> { "response 300000", "finish package.bin" }));
    EXPECT_EQ(delegate->received, 300000);
    EXPECT_EQ(base::test::readFile(tempDir() / "package.bin").size(), 300000u);
}

TEST_F(VMURLDownloadDelegateTest, FailuresAreToldAndAGoneDelegateHearsNothing)
{
    // Nothing is served under this path. The failure must be the sole event, with no response told
    // before it.
    auto download = start("/missing");
    ASSERT_TRUE(base::test::runUntil([&] { return !download->isDownloading(); }));
    EXPECT_EQ(delegate->events, (std::vector<std::string> { "fail HTTP status" }));

    server.serveBody("/f/other.bin", "other");
    auto orphan = start("/f/other.bin");
    // Drops the fixture's reference before the run loop is pumped, so the transfer has to finish
    // with its listener gone. The file on disk is the evidence, since no delegate is left to ask.
    delegate.reset();
    ASSERT_TRUE(base::test::runUntil([&] { return !orphan->isDownloading(); }));
    EXPECT_TRUE(std::filesystem::exists(tempDir() / "other.bin")) << "the download ends on its own";
}

} // namespace

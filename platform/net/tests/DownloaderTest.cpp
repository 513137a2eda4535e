/*
 * Tests Downloader against the loopback server: file names, replacement, failures, progress,
 * cancelling and a missing folder. The fixture's handlers store each progress fraction and the
 * result, and the tests run the main run loop until the awaited value appears. A gate holds some
 * answers halfway, so a test can look at an unfinished download without depending on timing.
 */
#include "net/Downloader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/RunLoop.h"
#include "net/test/LoopbackTest.h"
#include "base/test/Files.h"

namespace net {
namespace {

using base::test::readFile;
using base::test::runUntil;
using base::test::writeFile;

class DownloaderTest : public test::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        m_folder = tempDir() / "Downloads";
        std::filesystem::create_directories(m_folder);
    }

    std::shared_ptr<Downloader> makeDownloader(std::string_view path)
    {
        HttpRequest request;
        request.url = server().url(path);
        DownloaderHandlers handlers;
        handlers.onProgress = [this](double fraction) {
            // Sticky: a single call off the main thread keeps it true for the rest of the test.
            offMainThread |= !base::RunLoop::isMainThread();
            fractions.push_back(fraction);
        };
        handlers.onComplete = [this](const DownloadResult& r) {
            offMainThread |= !base::RunLoop::isMainThread();
            // Noted here so a test can tell whether progress was still reported after the
            // completion.
            fractionsAtCompletion = fractions.size();
            result = r;
        };
        return Downloader::create(request, m_folder, handlers);
    }

    // Waits for result to be set, so a test that downloads twice must reset it first; otherwise
    // the wait ends at once with the earlier answer. On a time-out the test fails and an empty
    // result comes back.
    DownloadResult download(std::string_view path)
    {
        auto downloader = makeDownloader(path);
        downloader->start();
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        return result.value_or(DownloadResult {});
    }

    std::vector<std::string> folderContents() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted to make comparisons stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path m_folder;
    std::vector<double> fractions;
    size_t fractionsAtCompletion { 0 };
    std::optional<DownloadResult> result;
    bool offMainThread { false };
};

TEST_F(DownloaderTest, ASuggestedNameWithAPathLandsAsItsLastComponentInsideTheFolder)
{
    // The folder is tempDir()/Downloads, so obeying even one ".." would place the file outside it.
    // The last check looks for it one level up.
    server().serveBody("/get", "#!/bin/sh\n", "attachment; filename=\"../../x.sh\"");
    DownloadResult done = download("/get");

    ASSERT_FALSE(done.error) << done.error.message;
    EXPECT_EQ(done.path, m_folder / "x.sh");
    EXPECT_EQ(readFile(m_folder / "x.sh"), "#!/bin/sh\n");
    EXPECT_EQ(folderContents(), std::vector<std::string> { "x.sh" });
    EXPECT_FALSE(std::filesystem::exists(tempDir() / "x.sh"));
}

TEST_F(DownloaderTest, NamesComeFromTheAddressOrTheFallbackWhenTheServerGivesNone)
{
    server().serveBody("/client/receiver.zip", "zip");
    EXPECT_EQ(download("/client/receiver.zip").path, m_folder / "receiver.zip");

    result.reset();
    // An address ending in a slash has no last component to use as a name, which leaves the
    // fallback.
    server().serveBody("/folder/", "index");
    auto downloader = makeDownloader("/folder/");
    downloader->setFallbackName("package.bin");
    downloader->start();
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->path, m_folder / "package.bin");
}

TEST_F(DownloaderTest, AFailedDownloadLeavesNoFileAndKeepsTheEarlierOne)
{
    struct Case {
        const char* what;
        std::function<void(test::LoopbackServer&)> serve;
        TransferErrorCode code;
        long status;
    };
    // The first case declares 5000 bytes but sends the 4 of "half": the status is 200, yet the
    // download must fail.
    const Case cases[] = {
        { "truncated body", [](auto& s) { s.serveTruncated("/pkg.zip", "half", 5000); }, TransferErrorCode::Truncated, 200 },
        { "server error", [](auto& s) { s.serveStatus("/pkg.zip", 500, "boom"); }, TransferErrorCode::HttpStatus, 500 },
        { "not found", [](auto& s) { s.serveStatus("/pkg.zip", 404); }, TransferErrorCode::HttpStatus, 404 },
    };
    // Written once, before the loop, so each failure in turn must leave it untouched.
    writeFile(m_folder / "pkg.zip", "earlier version");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, or download() would return the old result and the
        // count of 1.0 would cover earlier cases. Serving the same path again replaces the route.
        result.reset();
        fractions.clear();
        c.serve(server());
        DownloadResult failed = download("/pkg.zip");
        EXPECT_EQ(failed.error.code, c.code);
        EXPECT_EQ(failed.error.statusCode, c.status);
        EXPECT_TRUE(failed.path.empty());
        EXPECT_EQ(readFile(m_folder / "pkg.zip"), "earlier version");
        EXPECT_EQ(folderContents(), std::vector<std::string> { "pkg.zip" }) << "no partial or temporary file";
        // A failed download must never report itself as whole.
        EXPECT_EQ(std::count(fractions.begin(), fractions.end(), 1.0), 0);
    }
}

TEST_F(DownloaderTest, ACompleteDownloadReplacesTheEarlierFile)
{
    writeFile(m_folder / "pkg.zip", "earlier version");
    server().serveBody("/pkg.zip", "new version");
    DownloadResult done = download("/pkg.zip");
    ASSERT_FALSE(done.error);
    EXPECT_EQ(readFile(m_folder / "pkg.zip"), "new version");
    EXPECT_EQ(folderContents(), std::vector<std::string> { "pkg.zip" });
}

TEST_F(DownloaderTest, ProgressRisesBelowOneAndReachesOneExactlyOnceOnTheMainRunLoop)
{
    const std::string body(200'000, 'p');
    // The server sends 50'000 of 200'000 bytes and waits, so progress can reach about 0.25 at most
    // before the gate opens.
    auto gate = server().serveHeld("/held.bin", body, 50'000);
    auto downloader = makeDownloader("/held.bin");
    downloader->start();
    ASSERT_TRUE(runUntil([&] { return !fractions.empty(); }));
    EXPECT_LT(fractions.back(), 1.0);
    EXPECT_FALSE(result) << "held until the gate opens";
    EXPECT_GT(downloader->receivedLength(), 0);
    // The full length is known from the response head while most of the body is still held back.
    EXPECT_EQ(downloader->expectedLength(), 200'000);

    gate->open();
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    ASSERT_FALSE(result->error);
    EXPECT_EQ(std::count(fractions.begin(), fractions.end(), 1.0), 1);
    EXPECT_EQ(fractions.back(), 1.0);
    // Equal counts mean that no fraction arrived after the completion.
    EXPECT_EQ(fractionsAtCompletion, fractions.size()) << "1 comes before the completion";
    // Sorted and, by the next check, without equal neighbours: together they prove that the
    // fractions strictly rise.
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_EQ(std::adjacent_find(fractions.begin(), fractions.end()), fractions.end()) << "no repeats";
    EXPECT_FALSE(offMainThread);
    EXPECT_EQ(readFile(m_folder / "held.bin"), body);
}

TEST_F(DownloaderTest, ABodyOfUnknownLengthReportsOnlyTheWhole)
{
    test::Route unknown;
    unknown.body = std::string(50'000, 'u');
    // Without Content-Length the end of the body is the close of the connection, so no fraction
    // can be worked out before then and 1.0 is the single report.
    unknown.omitLength = true;
    server().route("/unknown.bin", unknown);
    DownloadResult done = download("/unknown.bin");
    ASSERT_FALSE(done.error) << done.error.message;
    EXPECT_EQ(fractions, std::vector<double> { 1.0 });
    EXPECT_EQ(readFile(m_folder / "unknown.bin").size(), 50'000u);
}

TEST_F(DownloaderTest, ACancelledDownloadStopsAndRemovesItsTemporaryFile)
{
    auto gate = server().serveHeld("/held.bin", std::string(100'000, 'c'), 10'000);
    auto downloader = makeDownloader("/held.bin");
    downloader->start();
    ASSERT_TRUE(runUntil([&] { return !fractions.empty(); }));
    // The one entry is the partial file, as the gate still holds the rest of the body.
    ASSERT_EQ(folderContents().size(), 1u);
    EXPECT_EQ(folderContents()[0].front(), '.') << "the partial file is hidden";

    downloader->cancel();
    // Checked before the run loop runs again, so cancel() itself must have removed the file.
    EXPECT_TRUE(folderContents().empty());
    EXPECT_FALSE(downloader->isDownloading());
    // Lets the server send the remaining bytes, then runs pending work and moves the test's clock
    // on, so that a late report or a recreated file would show up.
    gate->open();
    runLoop().runPending();
    advance(120);
    EXPECT_FALSE(result) << "nothing is reported after a cancel";
    EXPECT_TRUE(folderContents().empty());
}

TEST_F(DownloaderTest, AMissingFolderIsReportedThroughTheCompletion)
{
    server().serveBody("/x", "x");
    HttpRequest request;
    request.url = server().url("/x");
    DownloaderHandlers handlers;
    handlers.onComplete = [this](const DownloadResult& r) { result = r; };
    // The parent exists but this folder does not, and the downloader is expected to report that
    // rather than create it.
    auto downloader = Downloader::create(request, tempDir() / "no such folder", handlers);
    downloader->start();
    // The caller may still be setting up when start() returns, so even an immediate failure has to
    // arrive through the run loop.
    EXPECT_FALSE(result) << "never from inside start()";
    ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->error.code, TransferErrorCode::FileError);
    EXPECT_FALSE(result->error.message.empty());
    // The folder problem must be found before any request goes out.
    EXPECT_EQ(server().requestCount("/x"), 0u);
}

} // namespace
} // namespace net

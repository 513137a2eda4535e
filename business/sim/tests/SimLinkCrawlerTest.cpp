/*
 * Checks that a simulated download stays open until the test ends it, and that its end reaches the
 * registered sink once. Starting a download hands back an id, and finishDownload takes that id
 * with a result code and, for a success, the bytes to write. The crawler must have its sink and
 * its answers set before the first download starts.
 */
#include "sim/SimLinkCrawler.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "business/MessengerServiceSinks.h"
#include "sim/CallLog.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

// Notes what the crawler reports to its UI sink.
class RecordingCrawlerSink final : public ns_im_crawler::CrawlerUICallback {
public:
    // Each callback adds one line of text, so a single vector shows both what was reported and in
    // which order.
    void OnURLCrawled(const CrawlResult_s& crawl) override { lines.push_back("crawled " + crawl.messageID.str()); }
    void OnPreviewImageDownloaded(uint32_t result, const QorString& id) override
    {
        lines.push_back("picture " + id.str() + " " + std::to_string(result));
    }
    void OnFaviconDownloaded(uint32_t result, const QorString& id) override
    {
        lines.push_back("icon " + id.str() + " " + std::to_string(result));
    }
    std::vector<std::string> lines;
};

// A download that starts runs until the test ends it: a success writes the
// file where the download was asked to save it; either end is reported once.
class SimLinkCrawlerTest : public test::BusinessTest { };

TEST_F(SimLinkCrawlerTest, DownloadsRunUntilTheTestEndsThem)
{
    // The crawler is given this log when it is built, so the log is declared first and outlives
    // it.
    CallLog log;
    SimLinkCrawler crawler(log);
    RecordingCrawlerSink sink;
    crawler.SetUISink(&sink);
    crawler.setAnswer(&LinkCrawler::DownloadPreviewImage, true);
    crawler.setAnswer(&LinkCrawler::DownloadFavicon, true);
    const std::filesystem::path folder = tempDir();
    QorString picture;
    QorString icon;
    // The last argument is an output: it receives the id by which the download is ended later.
    ASSERT_TRUE(crawler.DownloadPreviewImage(LinkPreview_s {}, QorString((folder / "p.png").string()), picture));
    ASSERT_TRUE(crawler.DownloadFavicon(LinkPreview_s {}, QorString((folder / "i.ico").string()), icon));
    // Running downloads are listed in the order they were started.
    EXPECT_EQ(crawler.runningDownloads(), (std::vector<QorString> { picture, icon }));

    // The icon, started second, ends first, so the ids decide which download ends and not the
    // order of starting. A result other than 0 is a failure.
    EXPECT_TRUE(crawler.finishDownload(icon, 2));
    EXPECT_TRUE(crawler.finishDownload(picture, 0, "png bytes"));
    // The id stopped being valid with the first end, so a second one is refused and adds no line
    // to the sink.
    EXPECT_FALSE(crawler.finishDownload(picture, 0)) << "already ended";
    EXPECT_TRUE(crawler.reportCrawl(CrawlResult_s { QorString("s1"), QorString("m1"), {} }));
    EXPECT_EQ(sink.lines, (std::vector<std::string> { "icon " + icon.str() + " 2", "picture " + picture.str() + " 0",
                                                      "crawled m1" }));
    std::stringstream written;
    // The temporary stream lives until the end of this statement, long enough for its whole buffer
    // to be copied.
    written << std::ifstream(folder / "p.png").rdbuf();
    EXPECT_EQ(written.str(), "png bytes");
    EXPECT_FALSE(std::filesystem::exists(folder / "i.ico")) << "a failed download writes nothing";
    EXPECT_TRUE(crawler.runningDownloads().empty());
}

} // namespace
} // namespace sim

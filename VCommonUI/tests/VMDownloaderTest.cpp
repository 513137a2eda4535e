/*
 * Runs a downloader against a local HTTP server and records what it tells its delegate. A download
 * is started, the run loop is turned until the delegate has heard of a finish or a failure, and
 * then the order of calls, the reported progress and the contents of the target folder are
 * checked. Held responses keep a transfer in the middle so that cancelling and restarting can be
 * tried there. The last group covers the optional dialog: its states, its buttons and how it is
 * shown and closed.
 */
#include "VCommonUI/VMDownloader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/Files.h"
#include "base/test/RunLoopWait.h"
#include "net/test/LoopbackServer.h"
#include "ui/test/UITest.h"

namespace {

using base::test::runUntil;
using Events = std::vector<std::string>;

using base::test::readFile;

// Records every call in order; progress calls as "processing".
class RecordingDownloaderDelegate : public VMDownloaderDelegate {
public:
    std::optional<net::Credential> downloaderRequestCredential(VMDownloader&) override
    {
        events.push_back("credential");
        return credential;
    }
    void downloaderDidBegin(VMDownloader&) override { events.push_back("begin"); }
    void downloaderDidFinished(VMDownloader& downloader) override
    {
        events.push_back("finished");
        // The path is read during the call, which shows that it is already set by then.
        finishedPath = downloader.filePath();
    }
    void downloaderDidFailed(VMDownloader&, const VMDownloaderError& e) override
    {
        events.push_back("failed");
        error = e;
    }
    void downloaderPerformActionOnButton(VMDownloader&, int button) override
    {
        events.push_back("button " + std::to_string(button));
    }
    void downloaderProcessing(VMDownloader&, double progress) override
    {
        // Progress calls in a row count as one entry, because their number depends on how the data
        // arrives. The fractions below keep every value.
        if (events.empty() || events.back() != "processing")
            events.push_back("processing");
        fractions.push_back(progress);
    }

    bool ended() const
    {
        // Either outcome ends the wait, so a test that expects a finish does not hang on a
        // failure.
        return std::any_of(events.begin(), events.end(), [](const auto& e) { return e == "finished" || e == "failed"; });
    }

    Events events;
    std::vector<double> fractions;
    std::filesystem::path finishedPath;
    std::optional<VMDownloaderError> error;
    std::optional<net::Credential> credential;
};

class VMDownloaderTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        ASSERT_TRUE(m_server.start());
        // Only the path is set; the folder is not created, so the downloader has to make it.
        m_folder = tempDir() / "Downloads";
        m_delegate = std::make_shared<RecordingDownloaderDelegate>();
    }
    void TearDown() override
    {
        m_server.stop();
        UITest::TearDown();
    }

    // An empty path gives an empty address, not the server's root. The delegate current at this
    // moment is attached, so a test that wants another one must replace m_delegate first.
    VMDownloaderRef makeDownloader(std::string_view path, bool showIndicatorAlert = false)
    {
        auto downloader = VMDownloader::create(path.empty() ? std::string() : m_server.url(path), m_folder,
                                               showIndicatorAlert);
        downloader->setDelegate(m_delegate);
        return downloader;
    }
    // A failed assertion leaves only this helper and not the calling test, so callers check that
    // there is an error before they read it.
    void runToEnd() { ASSERT_TRUE(runUntil([this] { return m_delegate->ended(); })); }

    // A folder that does not exist reads as empty. The names are sorted because directory
    // iteration has no fixed order.
    std::vector<std::string> folderContents() const
    {
        std::vector<std::string> names;
        if (std::filesystem::exists(m_folder))
            for (const auto& entry : std::filesystem::directory_iterator(m_folder))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    net::test::LoopbackServer m_server;
    std::filesystem::path m_folder;
    std::shared_ptr<RecordingDownloaderDelegate> m_delegate;
};

TEST_F(VMDownloaderTest, ASuggestedNameWithAPathLandsAsItsLastComponentInTheFolder)
{
    // The suggested name tries to climb two levels up. Only its last component, "x.sh", may be
    // used.
    m_server.serveBody("/get", "#!/bin/sh\n", "attachment; filename=\"../../x.sh\"");
    auto downloader = makeDownloader("/get");
    downloader->start();
    runToEnd();

    EXPECT_EQ(m_delegate->events, (Events { "begin", "processing", "finished" }));
    EXPECT_EQ(downloader->filePath(), m_folder / "x.sh");
    EXPECT_EQ(m_delegate->finishedPath, m_folder / "x.sh");
    EXPECT_EQ(readFile(m_folder / "x.sh"), "#!/bin/sh\n");
    EXPECT_EQ(folderContents(), std::vector<std::string> { "x.sh" }) << "the missing folder was made";
    // This is where the file would land if a single "../" were followed out of the Downloads
    // folder.
    EXPECT_FALSE(std::filesystem::exists(tempDir() / "x.sh"));
    EXPECT_FALSE(downloader->isDownloading());
}

TEST_F(VMDownloaderTest, AFailureTellsTheFailingAddressAndLeavesNoFile)
{
    struct Case {
        const char* what;
        std::string path;
        net::TransferErrorCode code;
        long status;
    };
    m_server.serveStatus("/broken.zip", 500, "boom");
    // The response announces 5000 bytes but delivers four, so the status is a good 200 and only
    // the missing bytes make it fail.
    m_server.serveTruncated("/half.zip", "half", 5000);
    // Nothing is registered for the last path, so the server answers 404.
    const Case cases[] = {
        { "server error", "/broken.zip", net::TransferErrorCode::HttpStatus, 500 },
        { "truncated body", "/half.zip", net::TransferErrorCode::Truncated, 200 },
        { "no such path", "/missing.zip", net::TransferErrorCode::HttpStatus, 404 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old delegate has already recorded an end, and with it runToEnd() would return at
        // once.
        m_delegate = std::make_shared<RecordingDownloaderDelegate>();
        auto downloader = makeDownloader(c.path);
        downloader->start();
        runToEnd();
        ASSERT_TRUE(m_delegate->error);
        EXPECT_EQ(m_delegate->events.back(), "failed");
        EXPECT_EQ(m_delegate->error->failingURLString(), m_server.url(c.path));
        // The address is available both through the accessor and under its key in userInfo, and
        // the two must agree.
        EXPECT_EQ(m_delegate->error->userInfo[VMDownloaderError::kFailingURLStringKey].stringValue(), m_server.url(c.path));
        EXPECT_EQ(m_delegate->error->transferError.code, c.code);
        EXPECT_EQ(m_delegate->error->transferError.statusCode, c.status);
        EXPECT_TRUE(downloader->filePath().empty());
        // A fraction of exactly 1 is kept for success, so a failed download must never report it.
        EXPECT_EQ(std::count(m_delegate->fractions.begin(), m_delegate->fractions.end(), 1.0), 0);
        // The cases share one folder, so a file left by any earlier case would show up here as
        // well.
        EXPECT_EQ(folderContents(), std::vector<std::string> {}) << "no partial or temporary file";
    }
}

TEST_F(VMDownloaderTest, AnEmptyAddressFailsThroughTheDelegateWithoutARequest)
{
    auto downloader = makeDownloader("");
    downloader->start();
    // The failure is delivered later by the run loop. A caller can thus finish its own set-up
    // after start() before it hears anything.
    EXPECT_TRUE(m_delegate->events.empty()) << "never from inside start()";
    runToEnd();
    ASSERT_TRUE(m_delegate->error);
    EXPECT_EQ(m_delegate->error->failingURLString(), "");
    EXPECT_TRUE(m_server.requests().empty());
    EXPECT_EQ(folderContents(), std::vector<std::string> {});
}

TEST_F(VMDownloaderTest, ProgressRisesToOneOnceBetweenBeginAndFinish)
{
    const std::string body(200'000, 'p');
    // The server holds the response back until the gate opens, which keeps the transfer part-way
    // while the checks below run.
    auto gate = m_server.serveHeld("/held.bin", body, 50'000);
    auto downloader = makeDownloader("/held.bin", true);
    downloader->start();
    ASSERT_TRUE(runUntil([this] { return !m_delegate->fractions.empty(); }));
    EXPECT_TRUE(downloader->isDownloading());
    EXPECT_EQ(downloader->expectedSize(), 200'000);
    EXPECT_GT(downloader->receivedSize(), 0);
    EXPECT_LT(m_delegate->fractions.back(), 1.0);
    // The bar shows the same fraction the delegate was given last, and it is determinate because
    // the size is known.
    EXPECT_DOUBLE_EQ(downloader->progressIndicator()->doubleValue(), m_delegate->fractions.back());
    EXPECT_FALSE(downloader->progressIndicator()->isIndeterminate());

    gate->open();
    runToEnd();
    const auto& fractions = m_delegate->fractions;
    EXPECT_EQ(m_delegate->events, (Events { "begin", "processing", "finished" }));
    // Reaching 1 exactly once matters to a delegate that treats it as completion; a second report
    // could trigger its work twice.
    EXPECT_EQ(std::count(fractions.begin(), fractions.end(), 1.0), 1);
    EXPECT_EQ(fractions.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_DOUBLE_EQ(downloader->progressIndicator()->doubleValue(), 1.0);
    EXPECT_EQ(readFile(m_folder / "held.bin"), body);
}

TEST_F(VMDownloaderTest, CleanUpStopsTheDownloadRemovesItsTemporaryFileAndTellsNothingMore)
{
    auto gate = m_server.serveHeld("/held.bin", std::string(100'000, 'c'), 10'000);
    auto downloader = makeDownloader("/held.bin", true);
    downloader->showOnWindow(nullptr);
    downloader->start();
    ASSERT_TRUE(runUntil([this] { return !m_delegate->fractions.empty(); }));
    // The count is asserted first, because the next line reads the first entry.
    ASSERT_EQ(folderContents().size(), 1u);
    EXPECT_EQ(folderContents()[0].front(), '.') << "only the hidden partial file";

    // A copy taken before cleanUp(), so even a call made from inside it would show as a
    // difference.
    Events before = m_delegate->events;
    downloader->cleanUp();
    EXPECT_FALSE(downloader->isDownloading());
    EXPECT_EQ(folderContents(), std::vector<std::string> {});
    EXPECT_FALSE(downloader->window()->isVisible());
    // The rest of the body is let go, the pending work is run and the clock moves on by 120, which
    // gives any late callback or timer its chance to reach the delegate.
    gate->open();
    runLoop().runPending();
    advance(120);
    EXPECT_EQ(m_delegate->events, before);
}

TEST_F(VMDownloaderTest, StartingAgainReplacesTheRunningDownload)
{
    auto gate = m_server.serveHeld("/first.bin", std::string(100'000, 'a'), 10'000);
    m_server.serveBody("/second.bin", "second");
    auto downloader = makeDownloader("/first.bin");
    downloader->start();
    ASSERT_TRUE(runUntil([this] { return !m_delegate->fractions.empty(); }));

    // Changing the address does not start anything; the second start() is what drops the first
    // transfer and its partial file.
    downloader->setURL(m_server.url("/second.bin"));
    downloader->start();
    // Opened on purpose: if the first transfer were still alive it could now complete and add a
    // second file or a second "finished".
    gate->open();
    runToEnd();
    EXPECT_EQ(downloader->filePath(), m_folder / "second.bin");
    EXPECT_EQ(folderContents(), std::vector<std::string> { "second.bin" });
    EXPECT_EQ(std::count(m_delegate->events.begin(), m_delegate->events.end(), "finished"), 1);
}

TEST_F(VMDownloaderTest, AProxyChallengeAsksTheDelegateForCredentials)
{
    net::test::LoopbackServer proxy;
    proxy.actAsProxy(net::Credential { "user", "secret" });
    ASSERT_TRUE(proxy.start());
    m_server.serveBody("/via-proxy.bin", "through the proxy");
    // Has to be in place before the start, since the delegate is asked during the transfer and
    // answers with whatever is stored here.
    m_delegate->credential = net::Credential { "user", "secret" };
    auto downloader = makeDownloader("/via-proxy.bin");
    // The proxy is a second local server that demands this user and password; the file itself
    // still comes from the first one.
    downloader->setProxy(net::ProxySettings { proxy.host(), proxy.port() });
    downloader->start();
    runToEnd();
    proxy.stop();
    EXPECT_EQ(m_delegate->events.front(), "begin");
    // One question is enough: with the right credentials the downloader must not ask again.
    EXPECT_EQ(std::count(m_delegate->events.begin(), m_delegate->events.end(), "credential"), 1);
    EXPECT_EQ(m_delegate->events.back(), "finished");
    EXPECT_EQ(readFile(m_folder / "via-proxy.bin"), "through the proxy");
}

// The owner closes the dialog and drops its only reference from inside the
// finish call, as an add-on installer does once the package is unpacked.
class ReleasingDelegate : public RecordingDownloaderDelegate {
public:
    void downloaderDidFinished(VMDownloader& downloader) override
    {
        // The base call reads the path from the downloader, so it has to come before the reference
        // is dropped. After the reset below, the downloader must not be touched here any more.
        RecordingDownloaderDelegate::downloaderDidFinished(downloader);
        held->cleanUp();
        held.reset();
    }
    VMDownloaderRef held;
};

TEST_F(VMDownloaderTest, TheOwnerMayReleaseTheDownloaderFromInsideTheFinish)
{
    m_server.serveBody("/addon.zip", "package");
    auto releasing = std::make_shared<ReleasingDelegate>();
    // Set before makeDownloader(), which attaches whatever m_delegate holds.
    m_delegate = releasing;
    releasing->held = makeDownloader("/addon.zip", true);
    // Watches the object without keeping it alive, so the test can tell whether the downloader was
    // really destroyed.
    std::weak_ptr<VMDownloader> weak = releasing->held;
    releasing->held->showOnWindow(nullptr);
    releasing->held->start();
    runToEnd();
    // Work still queued may hold the downloader for a moment, so it is run before the check.
    runLoop().runPending();
    EXPECT_EQ(releasing->events.back(), "finished");
    EXPECT_TRUE(weak.expired());
    // cleanUp() after a finish removes no result: the downloaded file stays.
    EXPECT_EQ(readFile(m_folder / "addon.zip"), "package");
}

class VMDownloaderDialogTest : public VMDownloaderTest {
protected:
    struct State {
        bool progressHidden;
        bool firstEnabled;
        std::string firstTitle;
        std::string status;
    };
    // Reads the controls through the downloader, so it needs one created with the dialog; without
    // it the buttons are null.
    static State stateOf(const VMDownloader& downloader)
    {
        return State { downloader.progressIndicator()->isHidden(), downloader.firstButton()->isEnabled(),
                       downloader.firstButton()->title(), downloader.statusField()->stringValue() };
    }
};

TEST_F(VMDownloaderDialogTest, EachSetupShowsItsState)
{
    struct Case {
        const char* what;
        void (VMDownloader::*setup)();
        State expected;
    };
    // All rows run on the same downloader in this order. The last one goes back to the initial
    // state after a failure, so the "Retry" title and the status text must be reset and not just
    // set once.
    const Case cases[] = {
        { "initial", &VMDownloader::setupUIForInitial, { true, true, "Download", "" } },
        { "downloading", &VMDownloader::setupUIForDownloading, { false, false, "Download", "Downloading..." } },
        { "failed", &VMDownloader::setupUIForDownloadFailed, { true, true, "Retry", "Download failed" } },
        { "initial again", &VMDownloader::setupUIForInitial, { true, true, "Download", "" } },
    };
    // No address is needed, because the set-up calls only change the dialog and start no transfer.
    auto downloader = makeDownloader("", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ((*downloader).*c.setup)();
        State state = stateOf(*downloader);
        EXPECT_EQ(state.progressHidden, c.expected.progressHidden);
        EXPECT_EQ(state.firstEnabled, c.expected.firstEnabled);
        EXPECT_EQ(state.firstTitle, c.expected.firstTitle);
        EXPECT_EQ(state.status, c.expected.status);
        EXPECT_TRUE(downloader->secondButton()->isEnabled());
        EXPECT_EQ(downloader->secondButton()->title(), "Cancel");
        EXPECT_LT(downloader->firstButton()->frame().maxX(), downloader->secondButton()->frame().minX())
            << "the first button sits left of the second";
    }
}

TEST_F(VMDownloaderDialogTest, ShowsTitleAndMessageAndHandsButtonPressesToTheDelegate)
{
    auto downloader = makeDownloader("", true);
    downloader->showOnWindow(nullptr);
    downloader->setTitle("Code editor");
    downloader->setMessage("The editor is downloaded on first use.");
    ASSERT_TRUE(downloader->window());
    EXPECT_TRUE(downloader->window()->isVisible());
    EXPECT_EQ(downloader->window()->title(), "Code editor");
    EXPECT_EQ(downloader->messageField()->stringValue(), "The editor is downloaded on first use.");

    downloader->setupUIForInitial();
    // A press is only passed on, as 0 for the first button and 1 for the second. The downloader
    // starts nothing by itself, so the event list holds just the two presses.
    downloader->firstButton()->performClick();
    downloader->setFirstButtonEnabled(false);
    downloader->setProgressIndicatorHidden(false);
    EXPECT_FALSE(downloader->firstButton()->isEnabled());
    EXPECT_FALSE(downloader->progressIndicator()->isHidden());
    downloader->secondButton()->performClick();
    EXPECT_EQ(m_delegate->events, (Events { "button 0", "button 1" }));

    downloader->cleanUp();
    EXPECT_FALSE(downloader->window()->isVisible());
    // The dialog's controls still exist after cleanUp() and can be pressed, but the press reaches
    // nobody.
    downloader->secondButton()->performClick();
    EXPECT_EQ(m_delegate->events.size(), 2u) << "the delegate is forgotten";
}

TEST_F(VMDownloaderDialogTest, ADownloaderWithoutIndicatorAlertHasNoWindowAndIgnoresDialogCalls)
{
    // The indicator is off by default. The calls below must then do nothing, so code that drives a
    // downloader need not ask first whether it has a dialog.
    auto downloader = makeDownloader("");
    downloader->showOnWindow(nullptr);
    downloader->setTitle("ignored");
    downloader->setupUIForDownloading();
    downloader->setFirstButtonEnabled(false);
    EXPECT_FALSE(downloader->window());
    EXPECT_FALSE(downloader->firstButton());
    EXPECT_TRUE(app().windows().empty());
}

TEST_F(VMDownloaderDialogTest, ShownOnAWindowItHangsAsASheetUntilCleanUp)
{
    auto parent = makeWindow();
    parent->makeKeyAndOrderFront();
    auto downloader = makeDownloader("", true);
    downloader->showOnWindow(parent);
    // With a parent the dialog is attached to that window; given null, as in the other tests, it
    // stands on its own.
    EXPECT_EQ(parent->attachedSheet(), downloader->window());
    downloader->cleanUp();
    // The parent must be released too, or it would stay blocked by a sheet that is no longer
    // visible.
    EXPECT_FALSE(parent->attachedSheet());
    EXPECT_FALSE(downloader->window()->isVisible());
}

} // namespace

// The mirroring receiver's download window: Install asks once for the
// address, the progress follows an announced length, failures explain
// themselves, and Cancel stops everything.
#include <gtest/gtest.h>

#include "base/CodeBundle.h"
#include "base/UserDefaults.h"
#include "business/IQorConfMgrAPI.h"
#include "net/test/Gate.h"
#include "sharing/tests/CastrelTestSupport.h"
#include "ui/Color.h"

namespace confui::test {
namespace {

// Each test goes through openDownloadWindow, which uses the manager's own installCastrel path, so
// the window under test is the one the manager holds and downloadWindow() finds again. Server
// routes and the conference's update answer have to be set before Install is clicked, since the
// click sends the request.
class VMCastrelDownloadWindowControllerTest : public CastrelTest {
protected:
    // The download window opened as the share-select window opens it.
    std::shared_ptr<VMCastrelDownloadWindowController> openDownloadWindow()
    {
        receiver->installCastrel();
        auto window = downloadWindow();
        // A function with a return value can't use ASSERT_NE, so a null window is only recorded
        // here and each caller asserts again before it dereferences the result.
        EXPECT_NE(window, nullptr);
        return window;
    }
};

TEST_F(VMCastrelDownloadWindowControllerTest, TheWindowExplainsWhatIsNeeded)
{
    auto window = openDownloadWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->window()->isVisible());
    EXPECT_EQ(window->window()->title(), "Share an iPhone/iPad screen");
    EXPECT_EQ(window->contentTextField()->stringValue(), "A plugin is required to share an iPhone/iPad screen.");
    EXPECT_EQ(window->installButton()->title(), "Install");
    EXPECT_EQ(window->cancelButton()->title(), "Cancel");
    const ui::Rect install = window->installButton()->frame();
    const ui::Rect cancel = window->cancelButton()->frame();
    EXPECT_GE(install.size.width, 80);
    // The buttons are laid out from the right: Install ends 10 points before the content's right
    // edge, and Cancel's frame ends exactly where Install's begins, with no gap between the
    // frames.
    EXPECT_EQ(install.origin.x + install.size.width, window->window()->contentView()->frame().size.width - 10);
    EXPECT_EQ(cancel.origin.x + cancel.size.width, install.origin.x);
    EXPECT_EQ(cancel.origin.y, install.origin.y);
    // A null superview means the view exists but isn't in the window. The failure strip and the
    // progress indicator are put in only when there is something to show, so a fresh window has
    // neither.
    EXPECT_EQ(window->installFailView()->superview(), nullptr);
    EXPECT_EQ(window->downloadProgressIndicator()->superview(), nullptr);
}

TEST_F(VMCastrelDownloadWindowControllerTest, InstallClickedTwiceSendsOneUpdateRequest)
{
    answerUpdate("/d/castrel.zip", std::string(64, 'a'));
    auto window = openDownloadWindow();
    ASSERT_NE(window, nullptr);
    clickView(window->installButton());
    // The test runs no pending work between the two clicks, so the second one arrives while the
    // first request is still out. One recorded call and a disabled button show that the click was
    // ignored rather than queued.
    clickView(window->installButton());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::CheckCastrelUpdate), 1u);
    EXPECT_FALSE(window->installButton()->isEnabled());
}

// A refused request, or an answer without an address: "Get URL failed".
TEST_F(VMCastrelDownloadWindowControllerTest, NoAddressShowsGetURLFailed)
{
    for (const bool refused : { true, false }) {
        SCOPED_TRACE(refused ? "refused" : "no address");
        auto window = openDownloadWindow();
        ASSERT_NE(window, nullptr);
        if (refused)
            confApp().setCastrelUpdate(std::nullopt);
        else
            confApp().setCastrelUpdate(sim::SimConfApp::CastrelUpdate { "5.0.2.1", "", "" });
        clickView(window->installButton());
        // The outcome is handled on the run loop, so pending work has to run before the failure
        // text is read.
        runLoop().runPending();
        EXPECT_EQ(failText(), "Get URL failed");
        // This message carries no link, so it is centred and can't be selected. The
        // failed-download message further down has a link and must be selectable.
        EXPECT_EQ(window->downloadFailTextField()->alignment(), ui::TextAlignment::Center);
        EXPECT_FALSE(window->downloadFailTextField()->isSelectable());
        EXPECT_TRUE(window->installButton()->isEnabled());
        // Origin plus height equal to the content's height puts the strip flush with that edge,
        // whatever height its text gives it.
        const ui::Rect strip = window->installFailView()->frame();
        EXPECT_EQ(strip.origin.y + strip.size.height, window->window()->contentView()->frame().size.height);
        // Ends this pass's window, so that the second kind of failure starts again from
        // installCastrel and not from a window that already shows a message.
        receiver->cleanUp();
    }
}

TEST_F(VMCastrelDownloadWindowControllerTest, AFailedDownloadOffersTheInstallerPackage)
{
    // The download fails on the status alone, so the made-up digest of 64 letters is never
    // compared with anything.
    server.serveStatus("/d/castrel.zip", 500);
    answerUpdate("/d/castrel.zip", std::string(64, 'a'));
    auto window = openDownloadWindow();
    ASSERT_NE(window, nullptr);
    clickInstallAndWait();

    const ui::AttributedString text = window->downloadFailTextField()->attributedStringValue();
    // The trailing space belongs to the plain part. That makes failed.size() the index of the "d"
    // in "download manually", the first character that carries the link.
    const std::string failed = "Installation failed, please check your network and try again. Or ";
    ASSERT_EQ(text.string(), failed + "download manually");
    const ui::TextAttributes start = text.attributesAtIndex(0);
    ASSERT_NE(start.font, nullptr);
    EXPECT_EQ(start.font->pointSize(), 13);
    ASSERT_NE(start.foregroundColor, nullptr);
    EXPECT_TRUE(start.foregroundColor->isEqualToColor(*ui::Color::redColor()));
    EXPECT_FALSE(start.link.has_value());
    const ui::TextAttributes link = text.attributesAtIndex(failed.size());
    // The link keeps the archive's folder and swaps the last part of the path: /d/castrel.zip
    // gives /d/castrel.pkg.
    EXPECT_EQ(link.link, server.url("/d/castrel.pkg"));
    EXPECT_EQ(link.underlineStyle, ui::kUnderlineStyleSingle);
    EXPECT_TRUE(window->downloadFailTextField()->isSelectable());
    EXPECT_TRUE(window->installButton()->isEnabled());
    EXPECT_EQ(window->downloadProgressIndicator()->superview(), nullptr);
    const base::Value stored = base::UserDefaults::standardUserDefaults()->objectForKey("AppRunningPath");
    // Null is checked first, so that a missing entry isn't mistaken for an empty path in the
    // comparison below.
    EXPECT_FALSE(stored.isNull()) << "the application's path is kept for the installer";
    EXPECT_EQ(stored.stringValue(), base::CodeBundle::mainBundlePath().string());
    EXPECT_TRUE(std::filesystem::is_empty(downloads())) << "no partial file is left";
}

// A server that wants credentials of its own gets none: the download fails
// at once rather than waiting, and no proxy credentials are asked for.
TEST_F(VMCastrelDownloadWindowControllerTest, AServerAskingForCredentialsGetsNone)
{
    net::test::Route route;
    route.status = 401;
    route.headers = { { "WWW-Authenticate", "Basic realm=\"files\"" } };
    server.route("/d/castrel.zip", route);
    answerUpdate("/d/castrel.zip", std::string(64, 'a'));
    // Proxy credentials are made available on purpose. If the window mistook the server's 401 for
    // a proxy's question, the call count below would rise and an Authorization header could reach
    // the server.
    confApp().setProxyCredential(sim::SimConfApp::ProxyCredential { "user", "secret" });
    auto window = openDownloadWindow();
    ASSERT_NE(window, nullptr);
    clickInstallAndWait();
    EXPECT_EQ(failText(), "Installation failed, please check your network and try again. Or download manually");
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::GetProxyCredentialForURL), 0u);
    // Guards back() on an empty list, and proves that the download reached the server and wasn't
    // given up earlier.
    ASSERT_FALSE(server.requests().empty());
    EXPECT_FALSE(server.requests().back().header("Authorization").has_value());
}

// Through a proxy that asks for credentials: the conference's answer them;
// without any the download fails instead of waiting.
TEST_F(VMCastrelDownloadWindowControllerTest, TheProxyGetsTheConferencesCredentials)
{
    net::test::LoopbackServer proxy;
    proxy.actAsProxy(net::Credential { "proxy-user", "proxy-pass" });
    ASSERT_TRUE(proxy.start());
    const std::string bytes = archiveBytes(receiverArchive("5.0.2.1"));
    server.serveBody("/d/castrel.zip", bytes);
    answerUpdate("/d/castrel.zip", sha256Of(bytes));
    // The pass without credentials has to come first. Credentials stay set once given, and a
    // receiver installed by the other pass would make the expected "none" impossible.
    for (const bool known : { false, true }) {
        SCOPED_TRACE(known ? "credentials known" : "no credentials");
        if (known)
            confApp().setProxyCredential(sim::SimConfApp::ProxyCredential { "proxy-user", "proxy-pass" });
        auto window = openDownloadWindow();
        ASSERT_NE(window, nullptr);
        // The proxy is set after the window opens and before Install, so the whole download goes
        // through the loopback proxy.
        window->setProxy(net::ProxySettings { proxy.host(), proxy.port() });
        clickInstallAndWait();
        EXPECT_EQ(installedVersion(), known ? "5.0.2.1" : "none");
        EXPECT_EQ(failText().empty(), known);
        // The call log isn't cleared between passes and one download may ask more than once, so
        // only a lower bound is checked.
        ASSERT_GE(calls().count(&IQorConfMgrAPI::GetProxyCredentialForURL), 1u);
        // The credentials are asked for with the archive's address, not with the proxy's own host
        // and port.
        EXPECT_EQ(std::string(calls().last(&IQorConfMgrAPI::GetProxyCredentialForURL).template arg<0>().view()),
                  server.url("/d/castrel.zip"));
        receiver->cleanUp();
    }
    proxy.stop();
}

TEST_F(VMCastrelDownloadWindowControllerTest, TheProgressMovesOnlyWithAnAnnouncedLength)
{
    struct Case {
        int64_t announced;
        std::vector<double> progress;
    };
    // Four chunks of 250 bytes against 1000 give 250/1000 = 0.25, then 0.5, 0.75 and 1.0. A length
    // of -1 means that none was announced, so there is nothing to divide by and the indicator
    // stays at 0.
    const Case cases[] = { { 1000, { 0.25, 0.5, 0.75, 1.0 } }, { -1, { 0, 0, 0, 0 } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.announced);
        auto window = openDownloadWindow();
        ASSERT_NE(window, nullptr);
        // The download's callbacks are called directly, without a server, so the chunk sizes are
        // exact. The response has to come before the data because it brings the length.
        window->downloadDidReceiveResponse(c.announced);
        EXPECT_TRUE(window->isDownloading());
        std::vector<double> seen;
        for (int chunk = 0; chunk < 4; ++chunk) {
            window->downloadDidReceiveDataOfLength(250);
            seen.push_back(window->downloadProgressIndicator()->doubleValue());
        }
        // Comparing doubles exactly works here because quarters have an exact binary form. Other
        // chunk sizes may need a tolerance.
        EXPECT_EQ(seen, c.progress);
        receiver->cleanUp();
    }
}

TEST_F(VMCastrelDownloadWindowControllerTest, TheSuggestedNameStaysInsideDownloads)
{
    const std::string bytes = archiveBytes(receiverArchive("5.0.2.1"));
    // The server suggests a name that climbs two folders up. Only its last part, x.zip, is used,
    // and the file lands directly in the downloads folder.
    server.serveBody("/d/castrel.zip", bytes, "attachment; filename=\"../../x.zip\"");
    answerUpdate("/d/castrel.zip", sha256Of(bytes));
    auto window = openDownloadWindow();
    ASSERT_NE(window, nullptr);
    clickInstallAndWait();
    EXPECT_TRUE(std::filesystem::exists(downloads() / "x.zip"));
    EXPECT_FALSE(std::filesystem::exists(tempDir() / "x.zip"));
    EXPECT_FALSE(std::filesystem::exists(tempDir() / "home" / "x.zip"));
    // The archive is unpacked under the name it was stored with, so a suggested name other than
    // castrel.zip still installs.
    EXPECT_EQ(installedVersion(), "5.0.2.1");
}

TEST_F(VMCastrelDownloadWindowControllerTest, CancelStopsTheDownloadAndClosesTheWindow)
{
    const std::string bytes(4096, 'z');
    // The gate holds the response back, so the download is certain to be unfinished when Cancel is
    // clicked.
    auto gate = server.serveHeld("/d/castrel.zip", bytes, 1024);
    answerUpdate("/d/castrel.zip", sha256Of(bytes));
    auto window = openDownloadWindow();
    ASSERT_NE(window, nullptr);
    clickView(window->installButton());
    runLoop().runPending();
    // The response comes from a real loopback server at its own pace, so the test waits for the
    // state instead of assuming that one turn of the run loop is enough.
    ASSERT_TRUE(base::test::runUntil([&] { return window->isDownloading(); }));
    EXPECT_NE(window->downloadProgressIndicator()->superview(), nullptr);
    clickView(window->cancelButton());
    // Opened only after the cancel, to let the server finish its held reply. The checks that
    // follow need the window to be back in its idle state: no download, no progress, Install
    // enabled.
    gate->open();
    EXPECT_FALSE(window->window()->isVisible());
    EXPECT_EQ(window->downloadProgressIndicator()->superview(), nullptr);
    EXPECT_EQ(window->installFailView()->superview(), nullptr);
    EXPECT_EQ(window->download(), nullptr);
    EXPECT_TRUE(window->installButton()->isEnabled());
    EXPECT_TRUE(std::filesystem::is_empty(downloads())) << "a cancelled download leaves no file";
    EXPECT_EQ(downloadWindow(), window) << "the window stays with the manager for the next time";
}

// Closing the share-select window closes the download sheet with it.
TEST_F(VMCastrelDownloadWindowControllerTest, TheSheetClosesWithTheShareSelectWindow)
{
    // The share-select window has to be open first, because the download window becomes a sheet of
    // it.
    open();
    auto window = openDownloadWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->window()->isSheet());
    controller()->close();
    EXPECT_FALSE(window->window()->isVisible());
    // Checked from the parent's side too: a hidden sheet that was still attached would pass the
    // check above.
    EXPECT_EQ(controller()->window()->attachedSheet(), nullptr);
}

} // namespace
} // namespace confui::test

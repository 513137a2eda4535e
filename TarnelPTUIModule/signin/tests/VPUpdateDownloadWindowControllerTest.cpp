/*
 * Follows the update download window from the choice of the package through the download and the
 * digest check to the hand-over to an installer. The fixture points the configured web address,
 * the temporary folder and the main bundle at places of its own, and records the programs and
 * pages that would be started. A typical test serves a package, announces its SHA-256, runs
 * downloadWith and then reads the window's texts, the recorded launches and the files left over.
 * Version, digest and call status come from the simulated application and are set before the
 * download starts. The call status decides whether the install begins at once or waits for the
 * button.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SignInTestSupport.h"
#include "base/CodeBundle.h"
#include "base/test/NotificationRecorder.h"
#include "base/test/RunLoopWait.h"
#include "base/test/ScopedEnvironment.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "net/PackageVerifier.h"
#include "net/test/LoopbackServer.h"
#include "qorlib/QorSettings.h"
#include "signin/VPUpdateDownloadWindowController.h"
#include "sim/SimPTApp.h"
#include "ui/Application.h"
#include "ui/Workspace.h"

namespace signin::test {
namespace {

namespace fs = std::filesystem;
using QorText = Qor::CStringT<char>;

// The download window with the SIP add-on's answer in place of the add-on
// manager, which this module does not build yet.
class SipInstalledDownloadWindow final : public VPUpdateDownloadWindowController {
public:
    // Hides the base class's create(), which would make a window without the changed answer.
    // window() is called so that the controls exist before a test reads them.
    static std::shared_ptr<SipInstalledDownloadWindow> create()
    {
        std::shared_ptr<SipInstalledDownloadWindow> controller(new SipInstalledDownloadWindow());
        controller->window();
        return controller;
    }
    bool isSipInstalled() override { return true; }
};

// Program and arguments are kept apart, so a test can see that a path with spaces reached the
// installer as one argument.
struct Launch {
    fs::path program;
    std::vector<std::string> arguments;
};

// The installer download on the module brought up as the host does, against
// a loopback web site, into a temporary folder of the test's own; programs
// and pages the window would start are recorded instead.
class VPUpdateDownloadWindowControllerTest : public SignInTest {
protected:
    void SetUp() override
    {
        // The base brings up the module and the test's folder, which everything below builds on.
        SignInTest::SetUp();
        // The server must run before its address is written to the settings below.
        ASSERT_TRUE(server.start());
        fs::create_directories(temporary());
        // Set once the folder exists, and held in a member so that TearDown can give the old value
        // back at a chosen moment.
        m_tmpdir = std::make_unique<base::test::ScopedEnvironment>("TMPDIR", temporary().string());
        Qor::GetAppContext()->WriteString("conf.webserver", QorText(server.url("")), QorText("PT"));
        base::CodeBundle::setMainBundlePath(bundle());
        fs::create_directories(bundle() / "Contents" / "Frameworks");
        ui::Workspace::sharedWorkspace()->setLauncher(
            [this](const fs::path& program, const std::vector<std::string>& arguments, const std::string&) {
                launches.push_back({ program, arguments });
                // An empty reference means that no program was started. The window therefore takes
                // each recorded launch for a failed install, which the tests below count on.
                return ui::RunningApplicationRef();
            });
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            // Opening counts as done, unlike a recorded launch.
            return true;
        });
    }
    void TearDown() override
    {
        // Both recorders hold this fixture's address, so they have to go before it does. The
        // base's teardown comes last, after the bundle path, the environment and the server are
        // given up.
        ui::Workspace::sharedWorkspace()->setLauncher(nullptr);
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        base::CodeBundle::resetMainBundlePath();
        m_tmpdir.reset();
        server.stop();
        SignInTest::TearDown();
    }

    fs::path temporary() const { return tempDir() / "system-tmp"; }
    fs::path bundle() const { return tempDir() / "Vela.app"; }
    // The Contents folder must exist already; SetUp makes it. The stream is closed at the end of
    // the statement, so the text is on disk for the next reader.
    void writeInfo(const std::string& json) { std::ofstream(bundle() / "Contents" / "Info.json") << json; }
    // A package served at the version's address, announced with its digest.
    void servePackage(const std::string& path, const std::string& bytes, const std::string& disposition = {})
    {
        server.serveBody(path, bytes, disposition);
        announceDigestOf(bytes);
    }
    void announceDigestOf(const std::string& bytes)
    {
        // The scratch file lies beside the temporary folder and not in it, so temporaryFiles()
        // does not count it.
        const fs::path file = tempDir() / "digest.bin";
        std::ofstream(file, std::ios::binary) << bytes;
        // The digest is worked out by the verifier's own function, so a served package and its
        // announcement agree unless a test makes them differ.
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::GetLatestVersionPackageSha256,
                          QorText(net::PackageVerifier::sha256OfFile(file)->hex()));
    }
    void setLatestVersion(const std::string& version)
    {
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::GetLatestVersionString, QorText(version));
    }
    // Status 2 and status 1 make the window wait for its button in the tests below; without either
    // the install starts by itself.
    void setCallStatus(uint32_t status) { ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, status); }
    // A download started and awaited to its end.
    void downloadWith(VPUpdateDownloadWindowController& controller)
    {
        // download() becomes empty on success and on failure alike, so a test still has to check
        // which it was. The run loop turns while this waits. A failed ASSERT leaves just this
        // helper, and the test goes on.
        controller.startDownload();
        controller.window()->makeKeyAndOrderFront();
        ASSERT_TRUE(base::test::runUntil([&] { return !controller.download(); }));
    }
    // Bare names, since the tests ask only whether anything was left in the folder.
    std::vector<fs::path> temporaryFiles() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(temporary()))
            files.push_back(entry.path().filename());
        return files;
    }
    std::vector<std::string> requestedTargets() const
    {
        std::vector<std::string> targets;
        for (const auto& request : server.requests())
            targets.push_back(request.target);
        return targets;
    }

    net::test::LoopbackServer server;
    // Both lists grow over a whole test and are not cleared between the rounds of a loop.
    std::vector<Launch> launches;
    std::vector<std::string> opened;

private:
    std::unique_ptr<base::test::ScopedEnvironment> m_tmpdir;
};

TEST_F(VPUpdateDownloadWindowControllerTest, ThePackageFollowsTheEditionAndTheAddOns)
{
    struct Case {
        const char* edition;
        bool itPackage, sip, castrel;
        const char* package;
    };
    // The first match decides: the IT flag wins over the SIP add-on, and that over castrel.app in
    // the bundle. With none of them the plain PeltoInstaller.pkg is left, and the base edition
    // gets it even with all three present. VelaUs with the flag off, no SIP and castrel.app there
    // gives velausInstallerFull.pkg.
    const Case cases[] = {
        { "VelaUs", true, true, true, "VelaInstallerIT.pkg" },
        { "REVodurud", false, true, true, "velausInstallerFull_Sip.pkg" },
        { "VelaUs", false, false, true, "velausInstallerFull.pkg" },
        { "VelaUs", false, false, false, "PeltoInstaller.pkg" },
        { "base", true, true, true, "PeltoInstaller.pkg" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.package);
        ASSERT_TRUE(VMProductBuildMgr::setEdition(c.edition));
        writeInfo(c.itPackage ? R"({"VITPackage": true})" : R"({"VITPackage": false})");
        // All cases share one bundle, so the add-on's folder has to be taken away again where a
        // case does without it.
        if (c.castrel)
            fs::create_directories(bundle() / "Contents" / "Frameworks" / "castrel.app");
        else
            fs::remove_all(bundle() / "Contents" / "Frameworks" / "castrel.app");
        auto controller = c.sip ? std::shared_ptr<VPUpdateDownloadWindowController>(SipInstalledDownloadWindow::create())
                                : VPUpdateDownloadWindowController::create();
        // Only the file name is compared; the version folder in front of it has its own test.
        EXPECT_EQ(fs::path(controller->getPackageURLPath()).filename().string(), c.package);
    }
}

TEST_F(VPUpdateDownloadWindowControllerTest, TheVersionNamesTheFolderAndNoVersionMeansLatest)
{
    // One controller does both downloads, so the version is seen to be read at each start and not
    // once at creation.
    auto controller = VPUpdateDownloadWindowController::create();
    setLatestVersion("5.1.0");
    downloadWith(*controller);
    setLatestVersion("");
    downloadWith(*controller);
    // The server records requests it has no page for, which is enough to read the address.
    EXPECT_EQ(requestedTargets(), (std::vector<std::string> { "/client/5.1.0/PeltoInstaller.pkg", "/client/latest/PeltoInstaller.pkg" }));
    EXPECT_EQ(controller->infoString()->stringValue(), "Download failed") << "the site serves nothing there";
}

TEST_F(VPUpdateDownloadWindowControllerTest, SizesReadInKilobytesAndMegabytes)
{
    struct Case {
        int32_t bytes;
        const char* text;
    };
    // Kilobytes are cut, not rounded, but anything other than 0 shows at least 1: 1025 gives 1 KB
    // and 1048575 gives 1023 KB. From 1048576 on the text changes to megabytes with two decimals,
    // 5767168 / 1048576 being 5.50. A negative count also ends at 1 KB.
    const Case cases[] = { { 0, "0 KB" },          { 1, "1 KB" },          { 1024, "1 KB" },
                           { 1025, "1 KB" },       { 1048575, "1023 KB" }, { 1048576, "1.00 MB" },
                           { 5767168, "5.50 MB" }, { -3, "1 KB" } };
    for (const Case& c : cases)
        EXPECT_EQ(VPUpdateDownloadWindowController::formattedSizeString(c.bytes), c.text) << c.bytes;
}

TEST_F(VPUpdateDownloadWindowControllerTest, TheProgressMovesOnlyWithAnAnnouncedLength)
{
    auto controller = VPUpdateDownloadWindowController::create();
    controller->startDownload();
    // The length and the data are handed to the controller directly, so the figures are exact:
    // 1536 of 2048 is 0.75, and 1.5 KB is cut to "1 KB".
    controller->downloadDidReceiveResponse(2048);
    controller->downloadDidReceiveDataOfLength(1536);
    EXPECT_DOUBLE_EQ(controller->progress()->doubleValue(), 0.75);
    EXPECT_EQ(controller->sizeString()->stringValue(), "1 KB / 2 KB");
    // A new start has to clear the bar, which stood at 0.75.
    controller->startDownload();
    // A length of -1 means the server announced none. There is nothing to divide by, so the bar
    // stays at 0 and no sizes are shown.
    controller->downloadDidReceiveResponse(-1);
    controller->downloadDidReceiveDataOfLength(1536);
    EXPECT_EQ(controller->progress()->doubleValue(), 0);
    EXPECT_EQ(controller->sizeString()->stringValue(), "");
}

// With no meeting the verified package goes at once to the system's package
// installer through pkexec (which asks the user to authenticate), its path
// one argument however it is named. An installer that cannot start (the
// recorded launch starts nothing) is a failure the window shows: the meeting
// is not asked to leave.
TEST_F(VPUpdateDownloadWindowControllerTest, AVerifiedPackageGoesToThePackageInstallerAtOnceWithoutAMeeting)
{
    // 3072 bytes make the "3 KB / 3 KB" below. The announced name has spaces and a semicolon,
    // which a shell would split into a second command.
    servePackage("/client/latest/PeltoInstaller.pkg", std::string(3072, 'p'), "attachment; filename=\"Vela Setup; rm -rf ~.pkg\"");
    base::test::NotificationRecorder asks({ "Noti_PTAskConfToLeaveBeforeTerm" });
    auto controller = VPUpdateDownloadWindowController::create();
    downloadWith(*controller);
    const fs::path saved = temporary() / "Vela Setup; rm -rf ~.pkg";
    EXPECT_EQ(controller->savePath(), saved);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].program, fs::path("/usr/bin/pkexec"));
    EXPECT_EQ(launches[0].arguments, (std::vector<std::string> { "/usr/bin/dpkg", "--install", saved.string() }));
    // The download itself was complete, so the bar stays full although the install fails. A failed
    // download sets it back to 0.
    EXPECT_DOUBLE_EQ(controller->progress()->doubleValue(), 1.0);
    EXPECT_EQ(controller->sizeString()->stringValue(), "3 KB / 3 KB");

    EXPECT_EQ(controller->infoString()->stringValue(), "Update failed to install");
    EXPECT_TRUE(controller->window()->isVisible());
    EXPECT_FALSE(controller->retryButton()->isHidden());
    EXPECT_FALSE(controller->manualButton()->isHidden());
    EXPECT_EQ(asks.count(), 0u) << "the meeting stays";
    EXPECT_TRUE(fs::exists(saved)) << "kept for another try";
}

// The installer runs as a child process (a stand-in program here) and the
// window follows it to its end: while it runs it says so; a failure shows and
// keeps the meeting, the package and "Install"; a success shows, removes the
// package and only then asks the meeting to leave.
TEST_F(VPUpdateDownloadWindowControllerTest, WithAStandInInstallerTheInstallsResultIsShown)
{
    // Takes the recorder away, so the program named below really runs and has an exit status.
    ui::Workspace::sharedWorkspace()->setLauncher(nullptr);
    servePackage("/client/latest/PeltoInstaller.pkg", "package");
    // Keeps the install from starting by itself, so the state before and after the click can be
    // looked at.
    setCallStatus(2);
    struct Case {
        const char* installer;
        bool installed;
    };
    // /bin/false ends with a failure status and /bin/true with success, whatever arguments they
    // get.
    for (const Case& c : { Case { "/bin/false", false }, Case { "/bin/true", true } }) {
        SCOPED_TRACE(c.installer);
        base::test::NotificationRecorder asks({ "Noti_PTAskConfToLeaveBeforeTerm" });
        auto controller = VPUpdateDownloadWindowController::create();
        // Set before the download, so that the tool is in place whenever the install begins.
        controller->setInstallerTool(c.installer);
        downloadWith(*controller);
        // Read before the install, because a success removes the file and the path is needed for
        // the check afterwards.
        const fs::path saved = controller->savePath();
        clickView(controller->button());
        ASSERT_TRUE(controller->installer()) << "the installer started";
        EXPECT_EQ(controller->infoString()->stringValue(), "Installing update");
        EXPECT_FALSE(controller->button()->isEnabled()) << "one install at a time";
        // Waits for the process without turning the run loop. The program has ended by the next
        // line, but the window has not looked yet.
        controller->installer()->waitUntilExit();
        EXPECT_EQ(controller->infoString()->stringValue(), "Installing update") << "seen on the run loop";

        // Moves on by one check interval, at which the window notices the end and shows the
        // result.
        advance(VPUpdateDownloadWindowController::kInstallCheckInterval);
        EXPECT_FALSE(controller->installer());
        EXPECT_TRUE(controller->window()->isVisible());
        EXPECT_TRUE(controller->button()->isEnabled());
        EXPECT_EQ(controller->infoString()->stringValue(), c.installed ? "Update installed" : "Update failed to install");
        EXPECT_EQ(controller->retryButton()->isHidden(), c.installed);
        // The meeting is asked to leave only when there is an installed update to leave for.
        EXPECT_EQ(asks.count(), c.installed ? 1u : 0u);
        EXPECT_EQ(fs::exists(saved), !c.installed);
        EXPECT_EQ(controller->button()->title(), c.installed ? "OK" : "Install");
        if (c.installed) {
            clickView(controller->button());
            EXPECT_FALSE(controller->window()->isVisible()) << "OK closes the window";
        }
    }
}

TEST_F(VPUpdateDownloadWindowControllerTest, InAMeetingTheInstallWaitsForTheButton)
{
    // This edition together with the flag picks the IT package, which is opened as a document and
    // not run through pkexec.
    VMProductBuildMgr::setEdition("VelaUs");
    writeInfo(R"({"VITPackage": true})");
    servePackage("/client/latest/VelaInstallerIT.pkg", "it-package");
    setCallStatus(2);
    auto controller = VPUpdateDownloadWindowController::create();
    downloadWith(*controller);
    EXPECT_EQ(controller->button()->title(), "Install");
    EXPECT_TRUE(controller->window()->isVisible());
    EXPECT_TRUE(opened.empty());
    clickView(controller->button());
    EXPECT_EQ(opened, (std::vector<std::string> { (temporary() / "VelaInstallerIT.pkg").string() }));
    EXPECT_TRUE(launches.empty()) << "the IT package goes to the system's installer application";
    // The opener reported success, so the window has nothing left to follow and closes. The child
    // installer's window stays to show the result.
    EXPECT_FALSE(controller->window()->isVisible());
}

// Nothing that failed, and nothing that does not match the digest announced
// with the version, is kept or installed.
TEST_F(VPUpdateDownloadWindowControllerTest, FailedOrUnverifiedDownloadsInstallNothing)
{
    struct Case {
        const char* name;
        int status;
        // Empty when the version comes without a digest.
        std::optional<std::string> announcedBytes;
    };
    // In the first two cases the digest matches the body, so the status alone must cause the
    // failure. In the third the status is good but the digest belongs to other bytes, and in the
    // fourth there is nothing to compare with, which must count as a failure too.
    const Case cases[] = {
        { "not found", 404, std::string("page") },
        { "server error", 500, std::string("page") },
        { "digest of other bytes", 200, std::string("other") },
        { "no digest", 200, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.serveStatus("/client/latest/PeltoInstaller.pkg", c.status, "page");
        // An answer set by an earlier case would last, so the case without a digest has to empty
        // it explicitly.
        if (c.announcedBytes)
            announceDigestOf(*c.announcedBytes);
        else
            ptApp().setAnswer(&ITNPTAppPrimaryAPI::GetLatestVersionPackageSha256, QorText());
        auto controller = VPUpdateDownloadWindowController::create();
        downloadWith(*controller);
        EXPECT_EQ(controller->infoString()->stringValue(), "Download failed");
        EXPECT_FALSE(controller->retryButton()->isHidden());
        EXPECT_FALSE(controller->manualButton()->isHidden());
        EXPECT_TRUE(controller->sizeString()->isHidden());
        EXPECT_EQ(controller->progress()->doubleValue(), 0);
        // "Install" must not be offered here, since no verified file is there to install.
        EXPECT_EQ(controller->button()->title(), "Cancel");
        EXPECT_TRUE(launches.empty());
        // The body did arrive in some of the cases, so this shows that the rejected file was
        // removed again.
        EXPECT_TRUE(temporaryFiles().empty());
    }
}

TEST_F(VPUpdateDownloadWindowControllerTest, RetryDownloadsAgainAndManualOpensTheDownloadPage)
{
    auto controller = VPUpdateDownloadWindowController::create();
    // Nothing is served yet, so this first download fails and brings up the two buttons.
    downloadWith(*controller);
    ASSERT_EQ(controller->infoString()->stringValue(), "Download failed");
    servePackage("/client/latest/PeltoInstaller.pkg", "package");
    // Makes the retried download stop at "Install" and not go straight on to the installer.
    setCallStatus(1);
    clickView(controller->retryButton());
    EXPECT_TRUE(controller->retryButton()->isHidden());
    EXPECT_EQ(controller->infoString()->stringValue(), "Downloading file");
    ASSERT_TRUE(base::test::runUntil([&] { return !controller->download(); }));
    EXPECT_EQ(controller->button()->title(), "Install");

    // Reports a failure directly, which brings the manual button back without another transfer.
    controller->downloadDidFailWithError({});
    clickView(controller->manualButton());
    // The page is built on the same configured web address as the packages.
    EXPECT_EQ(opened, (std::vector<std::string> { server.url("/support/down4j") }));
    EXPECT_FALSE(controller->window()->isVisible());
}

TEST_F(VPUpdateDownloadWindowControllerTest, TheSuggestedNameStaysInTheTemporaryFolder)
{
    // The server's name tries to climb one folder up. Just its last part is used, so the file
    // becomes x.pkg inside the temporary folder.
    servePackage("/client/latest/PeltoInstaller.pkg", "package", "attachment; filename=\"../x.pkg\"");
    auto controller = VPUpdateDownloadWindowController::create();
    downloadWith(*controller);
    EXPECT_EQ(controller->savePath(), temporary() / "x.pkg");
    EXPECT_TRUE(fs::exists(temporary() / "x.pkg"));
    // The temporary folder lies directly in tempDir(), so this is where "../x.pkg" would have
    // landed.
    EXPECT_FALSE(fs::exists(tempDir() / "x.pkg"));
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].arguments.back(), (temporary() / "x.pkg").string());
}

TEST_F(VPUpdateDownloadWindowControllerTest, CancelStopsTheDownloadAndLeavesNoFile)
{
    const std::string bytes(8192, 'z');
    // The server sends 1024 of the 8192 bytes and holds the rest until the gate opens, which keeps
    // the download half done for as long as the test needs.
    auto gate = server.serveHeld("/client/latest/PeltoInstaller.pkg", bytes, 1024);
    announceDigestOf(bytes);
    auto controller = VPUpdateDownloadWindowController::create();
    // Not through downloadWith, which would wait for an end that the gate holds back.
    controller->startDownload();
    controller->window()->makeKeyAndOrderFront();
    // Some data must have arrived first, or there would be no partial file whose removal could be
    // checked.
    ASSERT_TRUE(base::test::runUntil([&] { return controller->downloadSize() > 0; }));
    EXPECT_FALSE(temporaryFiles().empty()) << "the partial file is on disk";
    clickView(controller->button());
    // Opened after the cancel, so the rest of the body is let go when nobody is waiting for it any
    // more.
    gate->open();
    EXPECT_EQ(controller->download(), nullptr);
    EXPECT_FALSE(controller->window()->isVisible());
    EXPECT_TRUE(temporaryFiles().empty());
    EXPECT_TRUE(launches.empty());
}

// A proxy that asks for credentials gets the stored ones; without any the
// download goes on without and fails, rather than waiting.
TEST_F(VPUpdateDownloadWindowControllerTest, TheProxyGetsTheStoredCredentials)
{
    net::test::LoopbackServer proxy;
    proxy.actAsProxy(net::Credential { "proxy-user", "proxy-pass" });
    ASSERT_TRUE(proxy.start());
    servePackage("/client/latest/PeltoInstaller.pkg", "package");
    // The round without credentials has to come first: once set they stay, and the list of
    // launches grows from 0 to 1 over the two rounds.
    for (const bool stored : { false, true }) {
        SCOPED_TRACE(stored ? "stored" : "none");
        if (stored)
            ptApp().setProxyCredential(std::pair(QorText("proxy-user"), QorText("proxy-pass")));
        auto controller = VPUpdateDownloadWindowController::create();
        // Set on the controller before the download starts, so the request goes through the proxy.
        controller->setProxy(net::ProxySettings { proxy.host(), proxy.port() });
        downloadWith(*controller);
        EXPECT_EQ(launches.size(), stored ? 1u : 0u);
        // The recorded installer starts nothing: a stored credential gets as far as a failed install.
        EXPECT_EQ(controller->infoString()->stringValue(), stored ? "Update failed to install" : "Download failed");
    }
    proxy.stop();
}

// The running client's main window makes the real download window.
TEST_F(VPUpdateDownloadWindowControllerTest, TheMainWindowsUpdateDownloadsThePackage)
{
    servePackage("/client/latest/PeltoInstaller.pkg", "package");
    login().createMainWindow();
    ASSERT_NE(login().mainWindowController(), nullptr);
    // Starts the download too, so the test has only to wait for its end.
    login().mainWindowController()->startUpdate();
    std::shared_ptr<VPUpdateDownloadWindowController> download;
    // The window is looked for among the application's windows by the type of its controller, as
    // the test made none itself. Finding the type also shows that the real class is used.
    for (const ui::WindowRef& window : ui::Application::sharedApplication()->windows())
        if (auto controller = std::dynamic_pointer_cast<VPUpdateDownloadWindowController>(window->windowController()))
            download = controller;
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(download->window()->level(), ui::WindowLevel::Floating);
    ASSERT_TRUE(base::test::runUntil([&] { return !download->download(); }));
    EXPECT_EQ(requestedTargets(), (std::vector<std::string> { "/client/latest/PeltoInstaller.pkg" }));
    // No meeting was set, so the package went on to the installer without a click.
    EXPECT_EQ(launches.size(), 1u);
}

} // namespace
} // namespace signin::test

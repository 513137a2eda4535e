/*
 * Checks how add-ons are found, downloaded, verified and installed, from the version comparison up
 * to the retry for the retina images. The fixtures run a loopback server, sign packages with a key
 * that the settings are told to trust, and point HOME at a temporary folder. A test announces a
 * version and address, presses the dialog's button and turns the run loop until the chat manager
 * hears a result. Administrator requests go to a recorder, so their order and prompts can be
 * compared. The images tests add an application version and an older installed bundle on top of
 * the same set-up.
 */
#include "emoji/VMDownloadMgr.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMAuthenticationRecorder.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/CodeBundle.h"
#include "base/Strings.h"
#include "base/test/Files.h"
#include "base/test/RunLoopWait.h"
#include "base/test/ScopedEnvironment.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "emoji/tests/CodeSnippetTestSupport.h"
#include "messaging/VMChatMgr.h"
#include "net/test/LoopbackServer.h"
#include "net/test/SigningKey.h"
#include "net/test/ZipBuilder.h"
#include "PTSettingsKeys.h"
#include "ptui/test/PTRootStandIn.h"
#include "qorlib/QorSettings.h"
#include "sim/SimPTApp.h"
#include "sim/SimWebService.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;

TEST(VMDownloadMgrVersionTest, OnlyALaterVersionInTheFirstThreeOfFourPartsIsDownloaded)
{
    struct Case {
        std::optional<std::string> latest;
        std::optional<std::string> current;
        bool download;
    };
    const Case cases[] = {
        { "4.2.0.1", "4.1.9.9", true },  { "4.1.9", "1.0.0.0", false },    { "5.0.0.0", "4.1.9", false },
        { "4.1.1.5", "4.1.1.2", false }, { "4.1.0.1", "4.2.0.0", false },  { "10.0.0.0", "9.9.9.9", true },
        { "", "4.1.1.2", false },        { std::nullopt, "4.1.1.2", false }, { "4.2.0.1", std::nullopt, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(VMDownloadMgr::needDownloadWithLatestVersion(c.latest, c.current), c.download)
            << c.latest.value_or("nil") << " against " << c.current.value_or("nil");
}

// The chat manager, reduced to what it hears of the add-on's download.
class AddOnChatMgr final : public VMChatMgr {
public:
    // Each outcome is stored in order. The tests wait for the first entry to know that a download
    // has ended, whether well or badly.
    void onCodeSnippetBundleDownload(bool success) override { heard.push_back(success); }
    std::vector<bool> heard;
};

// The user asks for the editor; the service names the add-on on a loopback
// server; the package is signed by the key the settings trust.
class CodeSnippetAddOnTest : public CodeSnippetEditorTest {
protected:
    void SetUp() override
    {
        CodeSnippetEditorTest::SetUp();
        // HOME is moved before the manager is fetched and used, so the Downloads folder these
        // tests inspect lies under the temporary directory and not in the user's own home.
        m_home = std::make_unique<base::test::ScopedEnvironment>("HOME", (tempDir() / "home").string());
        fs::create_directories(tempDir() / "home");
        ASSERT_TRUE(server.start());
        // Makes the test's own key the trusted one. Packages signed with signingKey pass from here
        // on, as long as the signature fits their bytes.
        base::UserDefaults::standardUserDefaults()->setString(hex(signingKey.publicKey().bytes), VMDownloadMgr::kAddOnSigningKeySetting);
        // Only the chat manager is supplied and the other places are left null. The add-on manager
        // is then taken from this root, so it has to be installed first.
        installRootWith({ nullptr, nullptr, chats, nullptr, nullptr });
        downloads = ptmanagers::downloadMgr();
        ASSERT_TRUE(downloads) << "the running client makes the add-on manager";
        // The recorder stands in for the system's authorization, so a test never brings up a real
        // administrator prompt.
        VMAuthentication::sharedAuthentication()->setBackend(authentication);
    }
    void TearDown() override
    {
        // The fixture lets go of the manager before the backend and the root are taken away. HOME
        // is given back last, after the base fixture has ended.
        downloads = nullptr;
        VMAuthentication::sharedAuthentication()->setBackend(nullptr);
        VPLoader::setSharedInstance(nullptr);
        server.stop();
        CodeSnippetEditorTest::TearDown();
        m_home.reset();
    }

    template <size_t N>
    static std::string hex(const std::array<uint8_t, N>& bytes)
    {
        static constexpr char digits[] = "0123456789abcdef";
        std::string text;
        // Each byte gives two digits, the high half first, so 0x0f becomes "0f". The leading zero
        // is kept and the text is twice as long as the key.
        for (uint8_t byte : bytes)
            text += { digits[byte >> 4], digits[byte & 15] };
        return text;
    }
    std::string packageBytes(const std::string& version)
    {
        const fs::path path = tempDir() / "package.zip";
        // The package has both pieces of the add-on, the framework and its properties file. The
        // library is a real one, because a test goes on to load it from the installed copy.
        EXPECT_TRUE(net::test::ZipBuilder()
                        .file("Scintilla.framework/Scintilla", base::test::readFile(VELA_SCINTILLA_LIBRARY), 0755)
                        .file("Scintilla.framework/Versions/A/Resources/Info.plist", codeSnippetPropertyList(version))
                        .file("Embedded.properties", "menu.language=Text|txt||C++|cpp\n")
                        .write(path));
        return base::test::readFile(path);
    }
    // Serves the package at /addons/Scintilla.zip with the signature of `signedBytes`.
    std::string servePackage(const std::string& bytes, const std::string& signedBytes)
    {
        // The package and its signature are served separately, and the signature may be made over
        // other bytes. Passing the same bytes twice gives a good package, anything else one that
        // fails the check.
        server.serveBody("/addons/Scintilla.zip", bytes);
        // The signature is 64 raw bytes, sent as base64 under the package's address with .sig
        // added. The pointer refers to a temporary, which lives until the end of this statement,
        // and the encoding is finished by then.
        server.serveBody("/addons/Scintilla.zip.sig", base::base64EncodedString(std::string_view(
                                                          reinterpret_cast<const char*>(signingKey.sign(signedBytes).bytes.data()), 64)));
        return server.url("/addons/Scintilla.zip");
    }
    // The service's answer to the editor's add-on checks.
    void announce(const std::string& version, const std::string& url)
    {
        ptApp().setAddOnRelease(sim::SimWebService::kCodeSnippetAddOnPackage,
                                { Qor::CStringT<char>(version), Qor::CStringT<char>(url) });
    }
    // The user asks for the editor and presses the dialog's Download button;
    // the service answers; the run loop turns until the chat manager hears.
    bool askForTheEditorAndDownload()
    {
        // Checking again while the dialog is already open is allowed, as one test does so before
        // coming here.
        downloads->checkUpdateForType(VMDownloadMgr::kCheckCodeSnippet);
        if (!downloads->codeSnippetDownloader())
            return false;
        downloads->codeSnippetDownloader()->firstButton()->performClick();
        // The simulated service answers only after this delay, so the time has to be advanced
        // before there is a download to wait for.
        advance(sim::SimPTApp::kReportDelay);
        // An entry left from an earlier download would end the wait at once, so heard must be
        // cleared before this is used again in the same test.
        return base::test::runUntil([this] { return !chats->heard.empty(); });
    }
    std::vector<std::string> downloadsFolderContents() const
    {
        std::vector<std::string> names;
        // With the error code, a Downloads folder that does not exist gives an empty list instead
        // of an exception. The set-up creates only the home folder above it.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(tempDir() / "home" / "Downloads", error))
            names.push_back(entry.path().filename().string());
        return names;
    }

    net::test::LoopbackServer server;
    net::test::SigningKey signingKey;
    std::shared_ptr<AddOnChatMgr> chats { std::make_shared<AddOnChatMgr>() };
    std::shared_ptr<VMAuthenticationRecorder> authentication { std::make_shared<VMAuthenticationRecorder>() };
    std::shared_ptr<VMDownloadMgr> downloads;

private:
    std::unique_ptr<base::test::ScopedEnvironment> m_home;
};

TEST_F(CodeSnippetAddOnTest, AGoodPackageInstallsBothPiecesAndTheEditorLoadsIt)
{
    const std::string bytes = packageBytes("4.2.0.1");
    // The bytes are signed as they are served, so the signature matches.
    announce("4.2.0.1", servePackage(bytes, bytes));

    downloads->checkUpdateForType(VMDownloadMgr::kCheckCodeSnippet);
    ASSERT_TRUE(downloads->codeSnippetDownloader());
    EXPECT_TRUE(downloads->codeSnippetDownloader()->window()->isVisible());
    EXPECT_EQ(downloads->codeSnippetDownloader()->window()->title(), VPBundleHelper::localizedString("LN_Code_Snippet_Download_Title_31934"));
    EXPECT_EQ(downloads->codeSnippetDownloader()->messageField()->stringValue(),
              VPBundleHelper::localizedString("LN_Code_Snippet_Download_Msg_31934"));
    ASSERT_TRUE(askForTheEditorAndDownload());

    EXPECT_EQ(chats->heard, std::vector<bool> { true });
    EXPECT_TRUE(VMDownloadMgr::isInstalledForType(VMDownloadMgr::kCodeSnippetAddon));
    EXPECT_EQ(downloads->codeSnippetDownloader(), nullptr) << "the dialog closes";
    EXPECT_TRUE(downloadsFolderContents().empty()) << "the package and its folder are deleted";
    // The package itself is the first thing fetched from the server, before its signature.
    EXPECT_EQ(server.requests().front().target, "/addons/Scintilla.zip");
    VMCodeEditMgr* editor = VMCodeEditMgr::sharedInstance();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->scintillaViewClass());
    // The installed property is split at the double bars only, so the single bar inside "Text|txt"
    // stays and two entries result.
    EXPECT_EQ(editor->supportLanguageArray(), (std::vector<std::string> { "Text|txt", "C++|cpp" }));
    EXPECT_TRUE(authentication->log.empty()) << "the user's own folders need no administrator";
}

// A package whose signature does not match, a package from an address that
// is not a web address, or a failed download: nothing is installed.
TEST_F(CodeSnippetAddOnTest, ARefusedPackageInstallsNothingAndTheDialogShowsTheFailure)
{
    const std::string bytes = packageBytes("4.2.0.1");
    struct Case {
        const char* name;
        std::string url;
    };
    // The first address serves a package whose signature was made over longer bytes, the second
    // has nothing to serve. One fails at the check and the other at the download.
    const Case cases[] = {
        { "tampered", servePackage(bytes, bytes + "changed") },
        { "missing", server.url("/addons/none.zip") },
    };
    for (const Case& c : cases) {
        chats->heard.clear();
        announce("4.2.0.1", c.url);
        ASSERT_TRUE(askForTheEditorAndDownload()) << c.name;
        EXPECT_EQ(chats->heard, std::vector<bool> { false }) << c.name;
        EXPECT_FALSE(VMDownloadMgr::isCodeSnippetInstalled()) << c.name;
        EXPECT_TRUE(downloadsFolderContents().empty()) << c.name;
        ASSERT_TRUE(downloads->codeSnippetDownloader()) << c.name;
        EXPECT_EQ(downloads->codeSnippetDownloader()->statusField()->stringValue(), "Download failed") << c.name;
        // The second button closes the dialog after the failure, so the next round starts with a
        // new one and not with the old status text.
        downloads->codeSnippetDownloader()->secondButton()->performClick();
        EXPECT_EQ(downloads->codeSnippetDownloader(), nullptr);
    }

    // The count is taken before the three addresses are tried, so any request they cause would
    // show. The last of them is a bare path without a scheme.
    const size_t fetched = server.requests().size();
    for (const char* url : { "file:///etc/passwd", "ftp://127.0.0.1/addons/Scintilla.zip", "/addons/Scintilla.zip" }) {
        chats->heard.clear();
        announce("4.2.0.1", url);
        ASSERT_TRUE(askForTheEditorAndDownload()) << url << ": the chat hears of the failure";
        EXPECT_EQ(chats->heard, std::vector<bool> { false }) << url;
        EXPECT_EQ(downloads->codeSnippetDownloader()->statusField()->stringValue(), "Download failed") << url;
        EXPECT_FALSE(downloads->codeSnippetDownloader()->isDownloading()) << url;
        EXPECT_FALSE(VMDownloadMgr::isCodeSnippetInstalled()) << url;
        downloads->codeSnippetDownloader()->secondButton()->performClick();
    }
    EXPECT_EQ(server.requests().size(), fetched) << "an address that is not a web address is never fetched";
}

// Only the answer to the latest check is acted upon; an installed add-on
// of the same version is not fetched again.
TEST_F(CodeSnippetAddOnTest, AnAnswerToAnEarlierCheckOrForTheInstalledVersionDownloadsNothing)
{
    // The first check is answered without an address: the dialog offers to try again.
    announce("4.2.0.1", "");
    downloads->checkUpdateForType(VMDownloadMgr::kCheckCodeSnippet);
    downloads->codeSnippetDownloader()->firstButton()->performClick();
    // The id of the first request is kept, so that an answer to it can be delivered by hand after
    // a second request has been sent.
    const auto earlier = ptApp().webService().lastRequestId();
    ASSERT_TRUE(earlier);
    advance(sim::SimPTApp::kReportDelay);
    // The button can be pressed again after the answer without an address, which is what allows
    // the second request below.
    ASSERT_TRUE(downloads->codeSnippetDownloader()->firstButton()->isEnabled());
    downloads->codeSnippetDownloader()->firstButton()->performClick();
    ASSERT_NE(ptApp().webService().lastRequestId()->str(), earlier->str());
    // The version and address would do for a download, and result 0 reports no error, so the old
    // request id is the only reason for ignoring this answer.
    downloads->checkUpdateReturn("4.2.0.1", server.url("/addons/Scintilla.zip"), std::nullopt, earlier->str(), 0);
    EXPECT_FALSE(downloads->codeSnippetDownloader()->isDownloading());

    installCodeSnippetAddOnFiles("a=1\n", "4.2.0.0");
    downloads->checkUpdateReturn("4.2.0.1", server.url("/addons/Scintilla.zip"), std::nullopt,
                                 ptApp().webService().lastRequestId()->str(), 0);
    EXPECT_FALSE(downloads->codeSnippetDownloader()->isDownloading());
    downloads->checkUpdateReturn("4.3.0.0", server.url("/addons/Scintilla.zip"), std::nullopt,
                                 ptApp().webService().lastRequestId()->str(), 0);
    EXPECT_TRUE(downloads->codeSnippetDownloader()->isDownloading());
}

// Replacing a framework the user may not change asks twice (removal, then
// copy) with the code-snippet prompt.
class ReadOnlyFolderDownloadMgr final : public VMDownloadMgr {
public:
    static std::shared_ptr<ReadOnlyFolderDownloadMgr> make() { return std::shared_ptr<ReadOnlyFolderDownloadMgr>(new ReadOnlyFolderDownloadMgr()); }

protected:
    // Removal and copying both report that permission is denied and leave the disk alone, which
    // pushes copyFile onto the route with administrator rights.
    std::error_code removeItem(const std::filesystem::path&) override { return std::make_error_code(std::errc::permission_denied); }
    std::error_code copyItem(const std::filesystem::path&, const std::filesystem::path&) override
    {
        return std::make_error_code(std::errc::permission_denied);
    }
};

TEST_F(CodeSnippetAddOnTest, ReplacingAReadOnlyFrameworkAsksTwiceWithTheCodeSnippetPrompt)
{
    // A framework has to be installed already, otherwise there would be nothing to remove before
    // the copy.
    installCodeSnippetAddOnFiles("a=1\n");
    const fs::path source = tempDir() / "new" / VMDownloadMgr::kCodeSnippetFramework;
    fs::create_directories(source);
    auto readOnly = ReadOnlyFolderDownloadMgr::make();
    EXPECT_TRUE(readOnly->copyFile(source, VMDownloadMgr::privateFrameworksFolder(), VMDownloadMgr::kPromptCodeSnippet));
    const fs::path target = VMDownloadMgr::privateFrameworksFolder() / VMDownloadMgr::kCodeSnippetFramework;
    const std::string prompt = VPBundleHelper::localizedString("LN_Install_CodeSnippet_With_AdminPrivileges_43112");
    // The order matters as well as the texts. The old framework is removed before the new one is
    // copied, and each step is authorized just before it runs. copyFile is given the folder, and
    // the framework's own name is added to form the target.
    EXPECT_EQ(authentication->log, (std::vector<std::string> {
                                       "authorize /bin/rm | " + prompt,
                                       "execute /bin/rm -rf " + target.string(),
                                       "authorize /bin/cp | " + prompt,
                                       "execute /bin/cp -R " + source.string() + " " + target.string() }));
    EXPECT_EQ(VMAuthentication::sharedAuthentication()->delegate(), nullptr) << "the delegate is cleared again";

    authentication->log.clear();
    // The user cancels the first prompt. The log then ends with that one request, so neither the
    // removal nor the copy was run.
    authentication->authorizeAnswers["/bin/rm"] = VMAuthentication::kErrAuthorizationCanceled;
    EXPECT_FALSE(readOnly->copyFile(source, VMDownloadMgr::privateFrameworksFolder(), VMDownloadMgr::kPromptCodeSnippet));
    EXPECT_EQ(authentication->log.size(), 1u) << "a refused removal copies nothing";
    // A source that does not exist is refused too.
    EXPECT_FALSE(readOnly->copyFile(tempDir() / "missing", VMDownloadMgr::privateFrameworksFolder(), VMDownloadMgr::kPromptCodeSnippet));
}

TEST_F(CodeSnippetAddOnTest, PromptTextsFollowTheTypeOfTheRunningOperation)
{
    struct Case {
        int type;
        const char* prompt;
    };
    // Types 1 to 4 each have their own prompt. Type 5 has none, and the request is still made,
    // with an empty text after the bar.
    const Case cases[] = {
        { 1, "LN_Install_CodeSnippet_With_AdminPrivileges_43112" }, { 2, "LN_Install_ScreenShot_With_AdminPrivileges_43112" },
        { 3, "LN_Install_SipCall_With_AdminPrivileges_43112" },     { 4, "LN_Install_RetainaRes_With_AdminPrivileges_43112" },
        { 5, "" },
    };
    const fs::path piece = tempDir() / "piece";
    fs::create_directories(piece);
    for (const Case& c : cases) {
        authentication->log.clear();
        downloads->authRemovePath(piece, c.type);
        // The log is checked first, since front() on an empty one would be undefined.
        ASSERT_FALSE(authentication->log.empty());
        EXPECT_EQ(authentication->log.front(), "authorize /bin/rm | " + (*c.prompt ? VPBundleHelper::localizedString(c.prompt) : std::string()))
            << c.type;
    }
    // An empty path and a missing source are both refused, although type 1 is a valid one.
    EXPECT_FALSE(downloads->authRemovePath("", 1));
    EXPECT_FALSE(downloads->authCopyPath(tempDir() / "missing", piece, 1));
}

// The application at version 5.2.1.9 with images of 5.1.0.0 installed, its
// product domain the loopback server.
class RetinaImagesAddOnTest : public CodeSnippetAddOnTest {
protected:
    void SetUp() override
    {
        CodeSnippetAddOnTest::SetUp();
        const fs::path bundle = tempDir() / "Vela.app";
        fs::create_directories(bundle / "Contents");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the bundle path is set.
        std::ofstream(bundle / "Contents" / "Info.json") << R"({"CFBundleVersion": "5.2.1.9"})";
        base::CodeBundle::setMainBundlePath(bundle);
        fs::create_directories(installedImagesPropertyList().parent_path());
        // The installed images are older than the application, 5.1 against 5.2, so a check finds
        // something to download.
        std::ofstream(installedImagesPropertyList()) << codeSnippetPropertyList("5.1.0.0");
        auto* context = Qor::GetAppContext();
        ASSERT_TRUE(context);
        // The images' address is formed from the product domain, so this setting sends those
        // requests to the loopback server.
        context->WriteString(kProductDomainKey, Qor::CStringT<char>(server.url("")), Qor::CStringT<char>("PT"));
    }
    void TearDown() override
    {
        // The main bundle path is shared by the whole process and is reset before the base fixture
        // removes the rest.
        base::CodeBundle::resetMainBundlePath();
        CodeSnippetAddOnTest::TearDown();
    }
    static fs::path installedImagesPropertyList()
    {
        return VMDownloadMgr::privateFrameworksFolder() / VMDownloadMgr::kRetinaImagesBundle / "Contents" / "Info.plist";
    }
    static std::string installedImagesPropertyListText() { return base::test::readFile(installedImagesPropertyList()); }
};

// A failed images download is tried once more with "latest" in place of
// the application's version, never again.
TEST_F(RetinaImagesAddOnTest, AFailedImagesDownloadIsRetriedOnceWithLatest)
{
    downloads->checkUpdateForType(VMDownloadMgr::kCheckRetinaImages);
    // Nothing is served at either address, so both attempts fail. The wait needs two requests and
    // an idle downloader, as the downloader alone may not show that the second attempt was made.
    ASSERT_TRUE(base::test::runUntil([this] { return server.requests().size() >= 2 && !downloads->retinaImagesDownloader()->isDownloading(); }));
    std::vector<std::string> targets;
    for (const auto& request : server.requests())
        targets.push_back(request.target);
    // The list is compared as a whole, so the order, the two versions and the absence of a third
    // attempt are all checked at once.
    EXPECT_EQ(targets, (std::vector<std::string> { "/client/5.2.1.9/MacRetinaRes.zip", "/client/latest/MacRetinaRes.zip" }));
}

// The images' signature check is still pending (the server holds its
// answer) while the user deals with the editor's add-on: whatever happens to
// the editor's download, the images install once their check answers.
TEST_F(RetinaImagesAddOnTest, TheImagesCheckSurvivesWhatHappensToTheEditorsDownloadMeanwhile)
{
    struct Case {
        const char* meanwhile;
        bool installEditor;
    };
    for (const Case& c : { Case { "the editor's dialog closed", false }, Case { "the editor installed", true } }) {
        SCOPED_TRACE(c.meanwhile);
        std::ofstream(installedImagesPropertyList()) << codeSnippetPropertyList("5.1.0.0");
        const fs::path zip = tempDir() / "images.zip";
        ASSERT_TRUE(net::test::ZipBuilder()
                        .file(std::string(VMDownloadMgr::kRetinaImagesBundle) + "/Contents/Info.plist",
                              codeSnippetPropertyList("5.2.1.9"))
                        .write(zip));
        const std::string images = base::test::readFile(zip);
        server.serveBody("/client/5.2.1.9/MacRetinaRes.zip", images);
        // The answer with the signature is held until open() is called, which keeps the images'
        // check pending for as long as the test needs.
        const auto signature = server.serveHeld(
            "/client/5.2.1.9/MacRetinaRes.zip.sig",
            base::base64EncodedString(std::string_view(
                reinterpret_cast<const char*>(signingKey.sign(images).bytes.data()), 64)),
            0);
        // The count includes requests from the first round, so the wait below looks for one more
        // than before and not for a fixed number.
        const size_t asked = server.requestCount("/client/5.2.1.9/MacRetinaRes.zip.sig");
        downloads->checkUpdateForType(VMDownloadMgr::kCheckRetinaImages);
        // Once the signature has been asked for, the package has arrived and only the check is
        // open. The editor's part has to begin in that state.
        ASSERT_TRUE(base::test::runUntil(
            [&] { return server.requestCount("/client/5.2.1.9/MacRetinaRes.zip.sig") > asked; }));

        if (c.installEditor) {
            const std::string editor = packageBytes("4.2.0.1");
            announce("4.2.0.1", servePackage(editor, editor));
            chats->heard.clear();
            // A complete installation of the editor runs here while the images wait, with its own
            // package, signature and result.
            ASSERT_TRUE(askForTheEditorAndDownload());
            EXPECT_EQ(chats->heard, std::vector<bool> { true });
        } else {
            downloads->checkUpdateForType(VMDownloadMgr::kCheckCodeSnippet);
            ASSERT_TRUE(downloads->codeSnippetDownloader());
            // The dialog is closed before any download has begun, which must not end the images'
            // pending check.
            downloads->codeSnippetDownloader()->secondButton()->performClick();
            EXPECT_EQ(downloads->codeSnippetDownloader(), nullptr);
        }
        // The old version is still in place, so neither course of events installed the images
        // before their signature was known.
        EXPECT_NE(installedImagesPropertyListText().find("5.1.0.0"), std::string::npos) << "not yet checked";
        signature->open();
        // Installation follows the answer only after the run loop has turned, so the test waits
        // for the new version to appear in the property list.
        EXPECT_TRUE(base::test::runUntil(
            [] { return installedImagesPropertyListText().find("5.2.1.9") != std::string::npos; }))
            << "the images install once their signature checks";
    }
}

} // namespace
} // namespace ptui::test

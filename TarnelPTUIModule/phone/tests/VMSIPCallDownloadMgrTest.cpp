#include "phone/VMSIPCallDownloadMgr.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/CodeBundle.h"
#include "base/Strings.h"
#include "base/UserDefaults.h"
#include "base/test/Files.h"
#include "base/test/RunLoopWait.h"
#include "base/test/ScopedEnvironment.h"
#include "core/PTManagers.h"
#include "emoji/VMDownloadMgr.h"
#include "net/test/Gate.h"
#include "net/test/LoopbackServer.h"
#include "net/test/SigningKey.h"
#include "net/test/ZipBuilder.h"
#include "phone/VMSIPCallHelper.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimPTApp.h"
#include "sim/SimWebService.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;

std::string sipPropertyList(const std::string& version)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "  <key>CFBundleVersion</key>\n  <string>" + version + "</string>\n</dict>\n</plist>\n";
}

const char* const kFrameworkParts[] = { "vSipCallApp.bundle", "vSIPSDK.bundle", "VelaAssistant" };
const char* const kResourceParts[] = { "vela.us.crt.pem", "vela.us.key.pem", "root_cert_.pem", "dtmf_a.wav", "Hangup.WAV", "ring_pstn.wav" };

// What the download tells its owner.
class DownloadEars final : public VMSIPCallDownloadDelegate {
public:
    void sipDownloadDidFinished() override { heard.push_back("finished"); }
    void sipDownloadDidFailed() override { heard.push_back("failed"); }
    std::vector<std::string> heard;
};

// The add-on manager whose copy of one part fails (a full disk).
class FailingCopyDownloadMgr final : public VMSIPCallDownloadMgr {
public:
    static std::shared_ptr<FailingCopyDownloadMgr> create() { return std::shared_ptr<FailingCopyDownloadMgr>(new FailingCopyDownloadMgr()); }

protected:
    std::error_code copyItem(const fs::path& source, const fs::path& target) override
    {
        if (source.filename() == "ring_pstn.wav")
            return std::make_error_code(std::errc::no_space_on_device);
        return VMSIPCallDownloadMgr::copyItem(source, target);
    }
};

// The module up; the user's home in the test's folder; the service's
// packages on a loopback server, signed by the key the settings trust.
class SIPAddOnTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        fs::create_directories(home());
        m_home = std::make_unique<base::test::ScopedEnvironment>("HOME", home().string());
        ASSERT_TRUE(server.start());
        base::UserDefaults::standardUserDefaults()->setString(hex(signingKey.publicKey().bytes), VMDownloadMgr::kAddOnSigningKeySetting);
        manager = VMSIPCallDownloadMgr::create();
        manager->setSipDelegate(ears);
    }
    void TearDown() override
    {
        manager = nullptr;
        server.stop();
        m_home.reset();
        PreMeetingTest::TearDown();
    }

    fs::path home() const { return tempDir() / "home"; }
    static fs::path frameworks() { return VMSIPCallDownloadMgr::installFrameworksFolder(); }
    static fs::path resources() { return VMSIPCallDownloadMgr::installResourcesFolder(); }

    static std::string hex(const std::array<uint8_t, 32>& bytes)
    {
        static constexpr char digits[] = "0123456789abcdef";
        std::string text;
        for (uint8_t byte : bytes)
            text += { digits[byte >> 4], digits[byte & 15] };
        return text;
    }
    // The add-on's package of that version, with extra members when asked.
    std::string packageBytes(const std::string& version, const std::vector<std::string>& extra = {})
    {
        net::test::ZipBuilder zip;
        zip.file("sipcall/vSipCallApp.bundle/Contents/Info.plist", sipPropertyList(version))
            .file("sipcall/vSIPSDK.bundle/Contents/Info.plist", sipPropertyList(version))
            .file("sipcall/VelaAssistant", "#!/bin/sh\n", 0755);
        for (const char* part : kResourceParts)
            zip.file(std::string("sipcall/") + part, std::string(part) + " " + version);
        for (const std::string& name : extra)
            zip.file(name, "escaped");
        const fs::path path = tempDir() / "built.zip";
        EXPECT_TRUE(zip.write(path));
        return base::test::readFile(path);
    }
    // Serves the package at `path` with the signature of `signedBytes`.
    std::string serve(const std::string& path, const std::string& bytes, const std::string& signedBytes)
    {
        server.serveBody(path, bytes);
        const auto signature = signingKey.sign(signedBytes);
        server.serveBody(path + ".sig", base::base64EncodedString(std::string_view(reinterpret_cast<const char*>(signature.bytes.data()), 64)));
        return server.url(path);
    }
    std::string serveSigned(const std::string& version)
    {
        const std::string bytes = packageBytes(version);
        return serve("/addons/sipcall.zip", bytes, bytes);
    }
    // Downloads and waits until the delegate hears.
    void download(const std::string& url)
    {
        manager->requestDownloadWithURL(url);
        ASSERT_TRUE(base::test::runUntil([this] { return !ears->heard.empty(); }));
    }
    // An earlier add-on, 4.1.10.0, in the per-user folders.
    static void installOldAddOn()
    {
        for (const char* part : kFrameworkParts)
            fs::create_directories(frameworks() / part / "Contents");
        std::ofstream(frameworks() / "vSIPSDK.bundle" / "Contents" / "Info.plist") << sipPropertyList("4.1.10.0");
        fs::create_directories(resources());
        for (const char* part : kResourceParts)
            std::ofstream(resources() / part) << "old";
    }
    static void expectOldAddOn()
    {
        EXPECT_EQ(VMSIPCallDownloadMgr::getCurrentSipVersion(), "4.1.10.0");
        for (const char* part : kResourceParts)
            EXPECT_EQ(base::test::readFile(resources() / part), "old") << part;
        for (const fs::path& folder : { frameworks(), resources() })
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_NE(entry.path().filename().string().front(), '.') << "left beside: " << entry.path();
    }
    // The folders the downloads were saved in: none stays.
    static std::vector<fs::path> privateFolders()
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
            if (entry.path().filename().string().starts_with("vela-sipcall-"))
                found.push_back(entry.path());
        return found;
    }

    net::test::LoopbackServer server;
    net::test::SigningKey signingKey;
    std::shared_ptr<VMSIPCallDownloadMgr> manager;
    std::shared_ptr<DownloadEars> ears = std::make_shared<DownloadEars>();

private:
    std::unique_ptr<base::test::ScopedEnvironment> m_home;
};

TEST_F(SIPAddOnTest, OnlyALaterVersionInTheFirstThreePartsOfAnInstalledAddOnIsFetched)
{
    EXPECT_TRUE(manager->needDownloadSipWithLatestVersion("4.1.2.3")) << "not installed";
    EXPECT_TRUE(manager->needDownloadSipWithLatestVersion(std::nullopt)) << "not installed, no latest version";
    installOldAddOn();
    struct Case {
        std::optional<std::string> latest;
        bool download;
    };
    const Case cases[] = {
        { "4.1.2.3", false }, { "4.2.0.0", true }, { "4.1.10.9", false }, { "4.1.11.0", true }, { "5.0.0.0", true },
        { "4.2.0", false },   { "", false },       { std::nullopt, false }, { "4.1.10.0", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager->needDownloadSipWithLatestVersion(c.latest), c.download) << c.latest.value_or("nil");
    fs::remove(frameworks() / "vSIPSDK.bundle" / "Contents" / "Info.plist");
    EXPECT_FALSE(manager->needDownloadSipWithLatestVersion("9.0.0.0")) << "installed without a readable version";
}

TEST_F(SIPAddOnTest, ASignedPackageInstallsEveryPartAndLeavesNoDownloadBehind)
{
    download(serveSigned("4.2.0.0"));
    EXPECT_EQ(ears->heard, std::vector<std::string> { "finished" });
    for (const char* part : kFrameworkParts)
        EXPECT_TRUE(fs::exists(frameworks() / part)) << part;
    for (const char* part : kResourceParts)
        EXPECT_EQ(base::test::readFile(resources() / part), std::string(part) + " 4.2.0.0");
    EXPECT_TRUE((fs::status(frameworks() / "VelaAssistant").permissions() & fs::perms::owner_exec) != fs::perms::none);
    EXPECT_TRUE(VMSIPCallDownloadMgr::isSipInstalled());
    EXPECT_EQ(VMSIPCallDownloadMgr::getSipPath(), frameworks() / "vSIPSDK.bundle");
    EXPECT_EQ(VMSIPCallDownloadMgr::getCurrentSipVersion(), "4.2.0.0");
    EXPECT_TRUE(privateFolders().empty()) << "the archive and its unpacked folder are removed";
    EXPECT_TRUE(manager->downloadPath().empty());
}

// The six named parts make an install; the sounds do not.
TEST_F(SIPAddOnTest, InstalledNeedsTheSixNamedPartsButNotTheSounds)
{
    std::vector<fs::path> parts;
    for (const char* part : kFrameworkParts)
        parts.push_back(frameworks() / part);
    for (const char* part : kResourceParts)
        parts.push_back(resources() / part);
    for (const fs::path& missing : parts) {
        installOldAddOn();
        fs::remove_all(missing);
        const bool sound = missing.extension() == ".wav" || missing.extension() == ".WAV";
        EXPECT_EQ(VMSIPCallDownloadMgr::isSipInstalled(), sound) << "without " << missing.filename();
    }
}

// The user's own "sipcall" folder and a file named like the package in the
// Downloads folder are neither replaced nor removed.
TEST_F(SIPAddOnTest, TheUsersDownloadsFolderIsNotTouched)
{
    const fs::path downloads = home() / "Downloads";
    fs::create_directories(downloads / "sipcall");
    std::ofstream(downloads / "sipcall" / "notes.txt") << "mine";
    std::ofstream(downloads / "sipcall.zip") << "mine too";
    download(serveSigned("4.2.0.0"));
    EXPECT_EQ(ears->heard, std::vector<std::string> { "finished" });
    EXPECT_EQ(base::test::readFile(downloads / "sipcall" / "notes.txt"), "mine");
    EXPECT_EQ(base::test::readFile(downloads / "sipcall.zip"), "mine too");
}

// An altered package, a member escaping the folder and a failed copy
// install nothing: the earlier add-on stays whole and the owner hears of it.
TEST_F(SIPAddOnTest, ARefusedPackageOrAFailedCopyKeepsTheEarlierAddOn)
{
    installOldAddOn();
    const std::string good = packageBytes("4.2.0.0");
    const std::string altered = packageBytes("4.2.0.1");
    const std::string escaping = packageBytes("4.2.0.0", { "../x", "sipcall/../../y" });
    struct Case {
        const char* name;
        std::string url;
        bool failingCopy;
    };
    const Case cases[] = {
        { "altered", serve("/altered.zip", altered, good), false },
        { "escaping", serve("/escaping.zip", escaping, escaping), false },
        { "failing copy", serve("/good.zip", good, good), true },
        { "unsigned", server.url("/unsigned.zip"), false },
    };
    server.serveBody("/unsigned.zip", good);
    for (const Case& c : cases) {
        ears->heard.clear();
        if (c.failingCopy) {
            manager = FailingCopyDownloadMgr::create();
            manager->setSipDelegate(ears);
        }
        download(c.url);
        EXPECT_EQ(ears->heard, std::vector<std::string> { "failed" }) << c.name;
        expectOldAddOn();
        EXPECT_TRUE(privateFolders().empty()) << c.name;
    }
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "x"));
    EXPECT_FALSE(fs::exists(tempDir() / "y"));
}

TEST_F(SIPAddOnTest, AFailedDownloadTellsTheOwnerAndInstallsNothing)
{
    server.serveStatus("/missing.zip", 404);
    download(server.url("/missing.zip"));
    EXPECT_EQ(ears->heard, std::vector<std::string> { "failed" });
    EXPECT_FALSE(VMSIPCallDownloadMgr::isSipInstalled());
    EXPECT_TRUE(privateFolders().empty());
}

// A second request cancels the first: only the second package is installed
// and the owner hears once.
TEST_F(SIPAddOnTest, ASecondRequestCancelsTheFirst)
{
    auto gate = std::make_shared<net::test::Gate>();
    const std::string first = packageBytes("4.2.0.0");
    server.route("/first.zip", net::test::Route { 200, {}, first, std::nullopt, false, 10, gate });
    manager->requestDownloadWithURL(server.url("/first.zip"));
    EXPECT_TRUE(manager->isDownloading());
    download(serveSigned("4.3.0.0"));
    gate->open();
    base::test::runUntil([] { return true; });
    EXPECT_EQ(ears->heard, std::vector<std::string> { "finished" });
    EXPECT_EQ(VMSIPCallDownloadMgr::getCurrentSipVersion(), "4.3.0.0");
}

// Only a web address is fetched; the owner hears nothing of a refused one.
TEST_F(SIPAddOnTest, AnEmptyOrNonWebAddressIsIgnored)
{
    for (const char* url : { "", "file:///etc/passwd", "ftp://example.org/sipcall.zip", "sipcall.zip" }) {
        manager->requestDownloadWithURL(url);
        EXPECT_FALSE(manager->isDownloading()) << url;
    }
    EXPECT_TRUE(ears->heard.empty());
    EXPECT_TRUE(privateFolders().empty());
}

// The running client's phone helper makes the manager as its owner; the
// service's answer to its add-on check fetches and installs the package.
TEST_F(SIPAddOnTest, ThePhoneHelperFetchesTheAddOnTheServiceNames)
{
    auto helper = ptmanagers::sipCallHelper();
    ASSERT_TRUE(helper);
    ASSERT_TRUE(helper->sipCallDownloadMgr()) << "the running client makes the add-on's download";
    ptApp().setAddOnRelease(sim::SimWebService::kPhoneAddOnPackage, { Qor::CStringT<char>("4.2.0.0"), Qor::CStringT<char>(serveSigned("4.2.0.0")) });
    helper->checkSIPCallUpdate();
    advance(sim::SimPTApp::kReportDelay);
    ASSERT_TRUE(base::test::runUntil([] { return VMSIPCallDownloadMgr::isSipInstalled(); }));
    EXPECT_EQ(VMSIPCallDownloadMgr::getCurrentSipVersion(), "4.2.0.0");
}

} // namespace
} // namespace ptui::test

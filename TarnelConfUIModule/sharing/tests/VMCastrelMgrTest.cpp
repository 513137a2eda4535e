// The mirroring receiver's manager: when the receiver must be downloaded,
// where its installer package is, and its installation from a verified
// download, after which the waiting AirPlay share starts.
#include <gtest/gtest.h>

#include "VCommonUI/VMProductBuildMgr.h"
#include "XmlElementTags.h"
#include "business/IQorConfContext.h"
#include "base/DistributedNotificationCenter.h"
#include "business/IQorConfMgrAPI.h"
#include "sharing/tests/CastrelTestSupport.h"

namespace confui::test {
namespace {

// The fixture puts three things in place that the manager compares or joins: the version installed
// on disk, the latest version the conference names, and the archive the server offers. Tests then
// reach the installation through the share button, the download window or a direct call to
// castrelDidInstalled.
class VMCastrelMgrTest : public CastrelTest {
protected:
    void TearDown() override
    {
        // The flag belongs to the class and not to an object, so it outlives a test. Without the
        // reset, a test that ends with it set would change what needDownloadCastrel answers in
        // later ones.
        VMProductBuildMgr::setITPackage(false);
        CastrelTest::TearDown();
    }
    void setLatest(const std::string& version)
    {
        // The manager reads this through the conference context, so it can be changed between
        // cases without making a new manager.
        confApp().confContext().answers().set(&IQorConfContext::GetLatestCastrelVersion, Qor::CStringT<char>(version));
    }
    // The AirPlay item chosen in the visible share-select window.
    void chooseAirPlay()
    {
        // The window has to be open before an item can be chosen. This only selects AirPlay; the
        // share starts later, by the share button or by the end of an installation.
        open();
        choose(indexOfType(ShareTypeAirPlay));
    }
    // The receiver's archive served and announced with its digest (or another).
    void serveReceiver(const std::string& bytes, std::string announced = {}, std::string disposition = {})
    {
        server.serveBody("/d/castrel.zip", bytes, std::move(disposition));
        // Without a digest from the caller, the one of the served bytes is announced, so the
        // download verifies. A test that wants a mismatch passes its own.
        answerUpdate("/d/castrel.zip", announced.empty() ? sha256Of(bytes) : announced);
    }
};

TEST_F(VMCastrelMgrTest, TheReceiverIsDownloadedWhenMissingOrOlderInItsFirstThreeParts)
{
    struct Case {
        const char* installed;
        const char* latest;
        bool itPackage;
        bool download;
    };
    const Case cases[] = {
        { "5.0.1.12", "5.0.2.1", false, true },
        { "5.0.1.1", "5.0.1.9", false, false },
        { "5.1", "5.2.0.0", false, false },
        { "5.0.10.1", "5.0.9.7", false, false },
        { "5.0.9.7", "5.0.10.1", false, true },
        { "5.0.1.12", "", false, false },
        { nullptr, "5.0.2.1", false, true },
        { nullptr, "5.0.2.1", true, true },
        { "5.0.1.12", "5.0.2.1", true, false },
        { "x.0.1.1", "1.0.1.1", false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.installed ? c.installed : "missing") + " / " + c.latest);
        // Each case starts with nothing installed; otherwise the rows with a null version would
        // find the receiver of the row before.
        std::filesystem::remove_all(VMCastrelMgr::getCastrelInstallFolder());
        if (c.installed)
            installReceiver(c.installed);
        setLatest(c.latest);
        VMProductBuildMgr::setITPackage(c.itPackage);
        // Being installed depends on the receiver's presence alone, whatever its version or the IT
        // package flag.
        EXPECT_EQ(receiver->isCastrelInstalled(), c.installed != nullptr);
        EXPECT_EQ(receiver->needDownloadCastrel(), c.download);
    }
}

TEST_F(VMCastrelMgrTest, TheInstallerPackageLiesBesideTheArchive)
{
    struct Case {
        const char* url;
        const char* manual;
    };
    // For the first address the query is dropped and castrel.zip replaced, which gives
    // /d/castrel.pkg. An address that ends in a slash has no name to replace, so the package's
    // name is appended.
    const Case cases[] = {
        { "https://h/d/castrel.zip?x=1", "https://h/d/castrel.pkg" },
        { "https://h/d/", "https://h/d/castrel.pkg" },
        { "", "castrel.pkg" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The conference's answer is handed over directly, so no request or server takes part.
        receiver->checkUpdateReceivedWithLatestVersion(std::string("5.0.2.1"), std::string(c.url), std::nullopt);
        // The automatic address is kept exactly as received, query included; only the manual one
        // is derived.
        EXPECT_EQ(receiver->getAutoDownloadCastrelURLString(), c.url);
        EXPECT_EQ(receiver->getMunualDownloadCastrelURLString(), c.manual);
    }
}

// A property list that is not one, has no text version, or nests more deeply
// than the parser can follow (whatever it holds), gives no version.
TEST_F(VMCastrelMgrTest, AnUnreadablePropertyListGivesNoVersion)
{
    const auto plist = VMCastrelMgr::getCastrelPath() / "Contents" / "Info.plist";
    std::filesystem::create_directories(plist.parent_path());
    // The version is complete and readable before the nesting starts, so a parser that stopped
    // early and kept what it had would wrongly report 9.9.9.9.
    std::string deep = "<plist><dict><key>CFBundleVersion</key><string>9.9.9.9</string></dict>";
    for (int i = 0; i < 5000; ++i)
        deep += "<a>";
    const std::string bodies[] = { "not xml at all <", "<plist><dict><key>CFBundleVersion</key><integer>5</integer></dict></plist>",
                                   "<plist><array/></plist>", "", deep };
    for (const auto& body : bodies) {
        // The deep body has more than 15,000 characters, so only its start goes into the trace.
        SCOPED_TRACE(body.substr(0, 80));
        // The stream is a temporary: it truncates the old body and is closed at the end of the
        // statement, so the text is on disk before the version is read.
        std::ofstream(plist) << body;
        EXPECT_FALSE(receiver->getCurrentCastrelVersion().has_value());
        setLatest("9.0.0.0");
        EXPECT_FALSE(receiver->needDownloadCastrel()) << "an installed receiver of unknown version stays";
    }
}

// The property list is outside text: an element with more attributes than
// outside XML may hold is refused before parsing (one of 40,000 took two
// minutes to parse); at the bound the version is read.
TEST_F(VMCastrelMgrTest, APropertyListPastTheAttributeBoundGivesNoVersion)
{
    const auto plist = VMCastrelMgr::getCastrelPath() / "Contents" / "Info.plist";
    std::filesystem::create_directories(plist.parent_path());
    // The sizes are the last one accepted, the first one refused and one far beyond, so a shift of
    // the bound by a single attribute shows up.
    for (const size_t attributes : { kMaxXmlAttributesPerElement, kMaxXmlAttributesPerElement + 1, size_t { 40'000 } }) {
        std::string dict = "<dict";
        // Every attribute gets its own name, k0, k1 and so on. XML forbids repeated names in one
        // element, and a refusal for that reason would hide the bound being tested.
        for (size_t i = 0; i < attributes; ++i)
            dict += " k" + std::to_string(i) + "='v'";
        std::ofstream(plist) << "<plist>" << dict << "><key>CFBundleVersion</key><string>9.9.9.9</string></dict></plist>";
        EXPECT_EQ(receiver->getCurrentCastrelVersion().has_value(), attributes <= kMaxXmlAttributesPerElement)
            << attributes;
    }
}

TEST_F(VMCastrelMgrTest, AVerifiedDownloadReplacesTheReceiverAndStartsTheAirPlayShare)
{
    // The third part, 1 against 2, makes this receiver too old, so the share button opens the
    // download window instead of starting the share.
    installReceiver("5.0.1.12");
    setLatest("5.0.2.1");
    serveReceiver(archiveBytes(receiverArchive("5.0.2.1")));
    chooseAirPlay();
    clickView(controller()->screenShareButton());
    ASSERT_NE(downloadWindow(), nullptr) << "an old receiver opens the download window";
    EXPECT_TRUE(downloadWindow()->window()->isSheet());
    // This reference keeps the window alive after the manager lets go of it, so that its
    // visibility can still be checked at the end.
    auto window = downloadWindow();
    clickInstallAndWait();

    EXPECT_EQ(installedVersion(), "5.0.2.1");
    // The whole list is compared: exactly one start was sent, and it came from the finished
    // installation without a second click on the share button.
    EXPECT_EQ(sentWith("start"), ShareLog { "start 0 0 4" });
    EXPECT_EQ(downloadWindow(), nullptr) << "the manager drops the window once installed";
    EXPECT_FALSE(window->window()->isVisible());
    EXPECT_EQ(base::test::readFile(downloads() / "castrel.zip").empty(), false) << "the archive stays where it was downloaded";
    std::vector<std::string> leftInFolder;
    // Lists the folder that holds the install folder, where a leftover unpacking directory or a
    // set-aside old receiver would show.
    for (const auto& entry : std::filesystem::directory_iterator(VMCastrelMgr::getCastrelInstallFolder().parent_path()))
        leftInFolder.push_back(entry.path().filename().string());
    EXPECT_EQ(leftInFolder, std::vector<std::string> { "castrel" }) << "nothing unpacked is left beside the receiver";
}

// While a share is received with one sharer at a time, the installation
// ends without starting the share; with several sharers it starts.
TEST_F(VMCastrelMgrTest, AReceivedShareHoldsTheAirPlayShareBackUnlessSeveralMayShare)
{
    struct Case {
        int32_t settingType;
        size_t starts;
    };
    for (const Case& c : { Case { 0, 0u }, Case { 3, 1u } }) {
        SCOPED_TRACE(c.settingType);
        // Clears the log so that starts are counted for this pass alone; the second pass would
        // otherwise include whatever the first one sent.
        calls().clear();
        share().setShareSettingType(c.settingType);
        share().addReceivedSource(9);
        chooseAirPlay();
        // Calls the end of the installation directly, since only the decision to start is tested
        // and not the download.
        receiver->castrelDidInstalled();
        EXPECT_EQ(sentWith("start").size(), c.starts);
        // Takes the source away again, so that the next pass can add the same user's share afresh.
        share().removeReceivedSource(9);
    }
}

TEST_F(VMCastrelMgrTest, ARefusedArchiveKeepsTheReceiverAndStartsNothing)
{
    const std::string good = archiveBytes(receiverArchive("5.0.2.1"));
    struct Case {
        const char* what;
        std::string bytes;
        std::string announced;
    };
    // The first archive has bytes added after its digest was taken, so the digests differ. The
    // next two are announced with their own correct digest and are refused for what they contain.
    // The last is a good archive whose announced text can't be a digest at all.
    const Case cases[] = {
        { "tampered", good + "tail", sha256Of(good) },
        { "an entry outside its folder", archiveBytes(receiverArchive("5.0.2.1").file("../evil", "x")), "" },
        { "no receiver inside", archiveBytes(net::test::ZipBuilder().file("readme.txt", "hello")), "" },
        { "no digest announced", good, "not a digest" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls().clear();
        // Emptied for each case, so that the check for a deleted castrel.zip concerns this case's
        // download only.
        std::filesystem::remove_all(downloads());
        // An older version than the one served is put in place, so the version read afterwards
        // tells whether the archive was installed or the old receiver kept.
        installReceiver("5.0.1.12");
        setLatest("5.0.2.1");
        serveReceiver(c.bytes, c.announced.empty() ? sha256Of(c.bytes) : c.announced);
        chooseAirPlay();
        receiver->installCastrel();
        clickInstallAndWait();
        EXPECT_EQ(installedVersion(), "5.0.1.12");
        EXPECT_TRUE(sentWith("start").empty());
        EXPECT_EQ(failText(), "Installation failed, please check your network and try again. Or download manually");
        EXPECT_FALSE(std::filesystem::exists(downloads() / "castrel.zip")) << "a refused download is deleted";
        EXPECT_FALSE(std::filesystem::exists(tempDir() / "home" / "evil"));
        EXPECT_FALSE(std::filesystem::exists(downloads() / "evil"));
        receiver->cleanUp();
    }
}

// The receiver's own installer finished: with the share-select window
// closed nothing happens.
TEST_F(VMCastrelMgrTest, TheReceiversOwnInstallNoticeStartsTheShareOnlyWhileTheWindowShows)
{
    // No share-select window is open in this half. The same call to castrelDidInstalled is
    // repeated after chooseAirPlay, so the visible window with AirPlay chosen is the only
    // difference between the two outcomes.
    receiver->installCastrel();
    receiver->castrelDidInstalled();
    EXPECT_TRUE(sentWith("start").empty());
    EXPECT_NE(downloadWindow(), nullptr) << "without the select window the download window stays";
    chooseAirPlay();
    receiver->castrelDidInstalled();
    EXPECT_EQ(sentWith("start").size(), 1u);
}

// The notice the receiver's own installer posts to every process of the user.
TEST_F(VMCastrelMgrTest, TheReceiversInstallNoticeStartsTheWaitingShare)
{
    chooseAirPlay();
    auto* center = base::DistributedNotificationCenter::defaultCenter();
    ASSERT_NE(center, nullptr);
    ASSERT_TRUE(center->postNotification("com.velaus.castrel.notification.installation-finished"));
    // A distributed notification is delivered later through the run loop, not inside
    // postNotification, so the test has to wait for the start.
    EXPECT_TRUE(base::test::runUntil([&] { return !sentWith("start").empty(); }));
    EXPECT_EQ(sentWith("start"), ShareLog { "start 0 0 4" });
}

TEST_F(VMCastrelMgrTest, TheUpdateRequestAndTheProxyCredentialsComeFromTheConference)
{
    EXPECT_FALSE(receiver->checkCastrelUpdate()) << "refused until the conference has an answer";
    answerUpdate("/d/castrel.zip", std::string(64, 'a'));
    EXPECT_TRUE(receiver->checkCastrelUpdate());
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::CheckCastrelUpdate).template arg<0>(), 0);

    // A marker value: when no credentials are known, getProxyName returns false and must leave the
    // caller's text untouched.
    std::string user = "kept";
    std::string password;
    EXPECT_FALSE(receiver->getProxyName(user, password));
    EXPECT_EQ(user, "kept");
    confApp().setProxyCredential(sim::SimConfApp::ProxyCredential { "proxy-user", "" });
    EXPECT_TRUE(receiver->getProxyName(user, password));
    EXPECT_EQ(user, "proxy-user");
    EXPECT_EQ(password, "") << "an empty value leaves the text as it was";
    // With the conference context gone the manager answers that it knows no version, so callers
    // have to handle an empty optional.
    confApp().setPartAvailable(sim::ConfPart::ConfContext, false);
    EXPECT_FALSE(receiver->getLatestCastrelVersion().has_value());
}

} // namespace
} // namespace confui::test

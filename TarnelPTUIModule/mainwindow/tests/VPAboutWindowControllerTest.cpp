// The About window as the sign-in controller makes and shows it: the update
// check's tabs, the texts and their places, and "Update now".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUtil.h"
#include "base/NotificationCenter.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "mainwindow/VPAboutWindowController.h"
#include "ptui/test/LoopbackProductSite.h"
#include "ptui/test/PreMeetingTest.h"
#include "signin/VPLoginWindowController.h"
#include "signin/VPNewVersionUpdateWindowController.h"
#include "signin/VPUpdateDownloadWindowController.h"
#include "base/test/RunLoopWait.h"
#include "ui/Application.h"
#include "ui/AttributedString.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

// Opens the About window through the sign-in controller and follows its tabs, texts and buttons.
// The update check runs during the show, so answerUpdateCheck comes before showAbout when its
// result matters. A positive answer selects the new-version tab at once; otherwise the tab stays
// on "checking" until a notification reports the outcome. The controller is kept between shows, so
// a reference from showAbout stays good through a test. Links go to a recording opener instead of
// a browser.
class VPAboutWindowControllerTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
    }
    // The opener captures this fixture and must go before it does. The edition is static state, so
    // a test that changes it would otherwise alter the window in the tests that follow.
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setOpener(nullptr);
        PreMeetingTest::TearDown();
        VMProductBuildMgr::setEdition("base");
    }

    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    // The controller is dereferenced only after the show, which makes it the first time and reuses
    // it later.
    VPAboutWindowController& showAbout()
    {
        login().showAboutDialog();
        return *login().aboutWindowController();
    }
    // The update flag and the check's return value are set together, so both tell the same story.
    void answerUpdateCheck(bool newVersion)
    {
        ptApp().setUpdateAvailable(newVersion ? 1 : 0);
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::CheckForUpdates, newVersion);
    }
    static void post(const std::string& name) { base::NotificationCenter::defaultCenter()->post(name); }

    // Download windows on screen, whoever made them.
    static size_t downloadWindowsOnScreen()
    {
        size_t count = 0;
        // Walks from each window to its controller, so it also finds downloads that the sign-in or
        // About controller did not make. A window without a controller casts to null and is
        // skipped, as are hidden ones.
        for (const ui::WindowRef& window : ui::Application::sharedApplication()->windows())
            if (window->isVisible() && std::dynamic_pointer_cast<VPUpdateDownloadWindowController>(window->windowController()))
                ++count;
        return count;
    }

    std::vector<std::string> opened;
};

TEST_F(VPAboutWindowControllerTest, EachShowChecksAgainAndTheAnswerPicksTheTab)
{
    answerUpdateCheck(false);
    VPAboutWindowController& about = showAbout();
    EXPECT_TRUE(about.isWindowVisible());
    EXPECT_EQ(about.selectedTab(), "checking") << "waiting for the sign-in controller's report";
    post("Noti_PT_No_NewVersion");
    EXPECT_EQ(about.selectedTab(), "nonewversion");

    answerUpdateCheck(true);
    // Counted just before the show, so earlier checks do not matter. The next line evaluates
    // showAbout() once, which must add exactly one check.
    const size_t checks = calls().count(&ITNPTAppPrimaryAPI::CheckForUpdates);
    EXPECT_EQ(&showAbout(), &about) << "made once and kept";
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::CheckForUpdates), checks + 1);
    EXPECT_EQ(about.selectedTab(), "newversion");

    answerUpdateCheck(false);
    showAbout();
    EXPECT_EQ(about.selectedTab(), "checking") << "each show starts over";
    post("Noti_PT_AutoUpdate_CheckFailed");
    EXPECT_EQ(about.selectedTab(), "error");
    about.close();
    // A window still listening would move to "nonewversion", so staying on "error" shows that the
    // report was ignored.
    post("Noti_PT_No_NewVersion");
    EXPECT_EQ(about.selectedTab(), "error") << "a closed About is left alone";
}

TEST_F(VPAboutWindowControllerTest, TextsAndTheirPlacesInTheBaseEdition)
{
    VPAboutWindowController& about = showAbout();
    EXPECT_EQ(about.window()->title(), "About Vela");
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // version number free.
    EXPECT_EQ(about.versionTextField()->stringValue().rfind("Version:", 0), 0u);
    EXPECT_EQ(about.checkUpdateString()->stringValue(), "Checking for updates...");
    EXPECT_EQ(about.updatedInfo()->stringValue(), "Vela is up to date.");
    EXPECT_EQ(about.avaibleString()->stringValue(), "New version available!");
    EXPECT_EQ(about.updateButton()->title(), "Update now");
    EXPECT_EQ(about.newButton()->title(), "What's new?");
    // The row is laid out from the widths of its texts, with gaps of 5: if the text ends at 150
    // the update button starts at 155, and if that ends at 235 the next starts at 240.
    EXPECT_DOUBLE_EQ(about.updateButton()->frame().minX(), about.avaibleString()->frame().maxX() + 5);
    EXPECT_DOUBLE_EQ(about.newButton()->frame().minX(), about.updateButton()->frame().maxX() + 5);
    EXPECT_EQ(about.window()->level(), VMUtil::getNormalWindowLevel());
    EXPECT_EQ(about.window()->frame().origin, ptmanagers::loader()->calcWindowInitialRect(about.window()).origin);

    EXPECT_EQ(about.allRightReserved()->stringValue(), " All rights reserved.");
    EXPECT_FALSE(about.allRightReserved()->isHidden());
    const double areaWidth = about.copyrightInfo()->superview()->bounds().size.width;
    // Centred in its area, then moved 10 to the left: in an area 400 wide, a label of 120 starts
    // at (400 - 120) / 2 - 10 = 130.
    EXPECT_DOUBLE_EQ(about.allRightReserved()->frame().minX(), (areaWidth - about.allRightReserved()->frame().size.width) / 2 - 10);
    // The buttons and the separator differ in type, so each is converted to a view reference to
    // share one list.
    for (const ui::ViewRef& link : { ui::ViewRef(about.privacyPolicyButton()), ui::ViewRef(about.copyrightTermsButton()),
                                     ui::ViewRef(about.copyrightSeparator()) })
        EXPECT_TRUE(link->isHidden());
}

TEST_F(VPAboutWindowControllerTest, TheKWMEditionLinksToThePartnersLegalPages)
{
    // Set before the first show, because the window is made then and kept.
    VMProductBuildMgr::setEdition("KWM");
    ASSERT_TRUE(VMProductBuildMgr::isBuildForKWM());
    VPAboutWindowController& about = showAbout();
    const double linkY = about.allRightReserved()->frame().minY() - 8;
    for (const ui::ButtonRef& link : { about.privacyPolicyButton(), about.copyrightTermsButton() }) {
        EXPECT_FALSE(link->isHidden());
        EXPECT_DOUBLE_EQ(link->frame().minY(), linkY);
        EXPECT_EQ(link->attributedTitle().attributesAtIndex(0).underlineStyle, ui::kUnderlineStyleSingle) << "link-styled";
    }
    EXPECT_FALSE(about.copyrightSeparator()->isHidden());
    EXPECT_FALSE(about.allRightReserved()->isHidden());

    clickView(about.privacyPolicyButton());
    clickView(about.copyrightTermsButton());
    // Comparing the whole list checks the order too, and that each click opened one page only.
    EXPECT_EQ(opened, (std::vector<std::string> { "http://www.kwm.example/legal/privacy", "http://www.kwm.example/legal/kwm-tos" }));
}

// The download fetches the installer from the service's site, here a
// loopback one that serves nothing.
TEST_F(VPAboutWindowControllerTest, UpdateNowRaisesARunningDownloadOrStartsItsOwnOnceFromALoopbackProductSite)
{
    // Declared first so that it outlives the download controllers made below, which are destroyed
    // before it.
    LoopbackProductSite site;
    answerUpdateCheck(true);
    auto running = VPUpdateDownloadWindowController::create();
    running->showWindow();
    // Sent to the back so that being key afterwards can only come from the click.
    running->window()->orderBack();
    VPAboutWindowController& about = showAbout();

    clickView(about.updateButton());
    EXPECT_TRUE(running->window()->isKeyWindow()) << "the running download comes forward";
    EXPECT_EQ(downloadWindowsOnScreen(), 1u) << "no second download";
    EXPECT_FALSE(about.isWindowVisible());

    // With this one closed there is no running download to raise, so the next click has to make
    // its own.
    running->close();
    showAbout();
    clickView(about.updateButton());
    ASSERT_EQ(downloadWindowsOnScreen(), 1u);
    // The search asks for a visible window, so the closed download cannot be returned. The count
    // asserted above guarantees there is one to dereference.
    const ui::WindowRef own = VPUpdateDownloadWindowController::findWindow(&ui::Window::isVisible);
    auto download = std::dynamic_pointer_cast<VPUpdateDownloadWindowController>(own->windowController());
    // `running` is still held here, so its address cannot be reused and the inequality means a
    // second controller.
    EXPECT_NE(download, running);
    EXPECT_EQ(own->level(), VMUtil::getFloatingWindowLevel());
    EXPECT_FALSE(about.isWindowVisible());
    // The request goes through the run loop, so the test has to turn the loop until the failed
    // download is released; only then are the request count and the message final.
    ASSERT_TRUE(base::test::runUntil([&] { return !download->download(); }));
    EXPECT_EQ(site.requestCount(), 1u) << "its own download started once, the one brought forward never";
    EXPECT_EQ(download->infoString()->stringValue(), "Download failed");
}

TEST_F(VPAboutWindowControllerTest, WhatsNewClosesAboutAndOffersTheNewVersion)
{
    answerUpdateCheck(true);
    // The report gives the sign-in controller its version window. It is closed again at once, so
    // that its being visible at the end is due to the button alone.
    base::NotificationCenter::defaultCenter()->post("Noti_PT_NewVersionReady", {}, base::Dictionary { { "param", base::Value(false) } });
    login().versionUpdateWindowController()->close();
    VPAboutWindowController& about = showAbout();
    clickView(about.newButton());
    EXPECT_FALSE(about.isWindowVisible());
    EXPECT_TRUE(login().versionUpdateWindowController()->isWindowVisible());
}

} // namespace
} // namespace ptui::test

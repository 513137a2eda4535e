// Which update prompt shows and when, and what the prompts do.
#include <gtest/gtest.h>

#include "SignInEventsTestSupport.h"
#include "VCommonUI/VPAlert.h"
#include "VCommonUI/VMUtil.h"
#include "base/UserDefaults.h"
#include "base/test/RunLoopWait.h"
#include "ptui/test/LoopbackProductSite.h"
#include "core/PTManagers.h"
#include "core/VPPTUtilHelper.h"
#include "qorlib/QorSettings.h"
#include "core/VMPTAlertMgr.h"
#include "mainwindow/VPAboutWindowController.h"
#include "signin/VMMeetingExitUpdateWindowController.h"
#include "signin/VPNewVersionUpdateWindowController.h"
#include "signin/VPUpdateDownloadWindowController.h"
#include "ui/Window.h"

namespace signin::test {
namespace {

using ptui::test::LoopbackProductSite;

// Gives the three update prompts short names: the optional window and the exit prompt belong to
// the sign-in controller, the forced window to the module's root. report() posts the new-version
// notification, where true asks for the forced kind and false for the optional one. The accessors
// dereference without a check, so tests that expect no forced window ask the loader's
// isUpdateWindowExist() instead of calling forced().
class UpdatePromptsTest : public SignInEventsTest {
protected:
    VPNewVersionUpdateWindowController& optional() { return *login().versionUpdateWindowController(); }
    VMMeetingExitUpdateWindowController& exitPrompt() { return *login().exitAndUpdateWindow(); }
    VPNewVersionUpdateWindowController& forced() { return *ptmanagers::updateWindowController(); }
    static void report(bool forced) { postParam("Noti_PT_NewVersionReady", base::Value(forced)); }
};

TEST_F(UpdatePromptsTest, AnOptionalReportInAMeetingWaitsForTheUserToLeave)
{
    // Status 2 puts the user in a meeting, where an optional report is remembered through
    // isNewVersionAvailable() but opens no window.
    setCallStatus(2);
    report(false);
    EXPECT_TRUE(login().isNewVersionAvailable());
    EXPECT_FALSE(optional().isWindowVisible());
    EXPECT_FALSE(exitPrompt().isWindowVisible());
    EXPECT_FALSE(ptmanagers::loader()->isUpdateWindowExist());

    // The call has to be over before leave() runs. Reason 0x02 then produces the "You have left
    // this meeting." text in the exit prompt.
    setCallStatus(0);
    leave(0x02);
    ASSERT_TRUE(exitPrompt().isWindowVisible());
    EXPECT_EQ(exitPrompt().window()->title(), "Leave Meeting");
    EXPECT_EQ(exitPrompt().meetingInfo()->stringValue(), "You have left this meeting.");
    EXPECT_EQ(exitPrompt().updateInfo()->stringValue(), "A new version of Vela is available!");
    EXPECT_FALSE(optional().isWindowVisible());
}

TEST_F(UpdatePromptsTest, AForcedReportInAMeetingOpensTheRootsWindowAndClosesTheSignInWindow)
{
    setCallStatus(2);
    ASSERT_TRUE(login().window()->isVisible());
    // A forced report does not wait for the meeting to end: the root's window opens at once and
    // takes the place of the sign-in window.
    report(true);
    EXPECT_TRUE(ptmanagers::loader()->isUpdateWindowExist());
    EXPECT_TRUE(forced().isNewVersionAvailable() || forced().isWindowVisible());
    EXPECT_FALSE(login().window()->isVisible());
    EXPECT_FALSE(optional().isWindowVisible());

    // Closed first, so that a visible forced window afterwards can only come from the call below.
    // After an optional report that call would have opened the exit prompt.
    forced().close();
    login().showUpdateWindowWithInfo("This meeting has been ended by host");
    EXPECT_TRUE(forced().isWindowVisible()) << "after a forced report every prompt is the forced one";
    EXPECT_FALSE(exitPrompt().isWindowVisible());
}

TEST_F(UpdatePromptsTest, WithAboutOpenAReportOnlySwitchesItsTab)
{
    // An open About window takes over the reporting. The three notifications below select its
    // new-version, no-new-version and error tabs in turn, and even the forced report opens no
    // window and leaves the sign-in window alone.
    login().showAboutDialog();
    const VPAboutWindowController& about = *login().aboutWindowController();
    ASSERT_TRUE(login().aboutWindowController()->isWindowVisible());
    report(true);
    EXPECT_EQ(about.selectedTab(), VPAboutWindowController::kNewVersionTab);
    post("Noti_PT_No_NewVersion", {});
    EXPECT_EQ(about.selectedTab(), VPAboutWindowController::kNoNewVersionTab);
    post("Noti_PT_AutoUpdate_CheckFailed", {});
    EXPECT_EQ(about.selectedTab(), VPAboutWindowController::kErrorTab);
    EXPECT_FALSE(ptmanagers::loader()->isUpdateWindowExist());
    EXPECT_TRUE(login().window()->isVisible());
    // The later "no new version" and "check failed" notifications do not clear what the first
    // report recorded.
    EXPECT_TRUE(login().isNewVersionAvailable());
}

TEST_F(UpdatePromptsTest, DontRemindMeStoresTheChoiceAndLaterEndsShowThePlainAlert)
{
    report(false);
    ASSERT_TRUE(optional().isWindowVisible());
    EXPECT_EQ(optional().updateTitle()->stringValue(), "Vela Update");
    // Leaving the meeting swaps prompts: the optional window closes as the exit prompt opens.
    leave(0x02);
    ASSERT_TRUE(exitPrompt().isWindowVisible());
    EXPECT_FALSE(optional().isWindowVisible()) << "one prompt at a time";

    // The sign-in window came back in front of it: the user brings the prompt forward first.
    exitPrompt().window()->makeKeyAndOrderFront();
    // The choice is stored in the user defaults as soon as the control is clicked, before the
    // prompt is closed. True means the exit prompt stays away from now on.
    clickView(exitPrompt().notRemindMe());
    EXPECT_TRUE(base::UserDefaults::standardUserDefaults()->boolForKey("ExitMeetingRemindKey"));
    // Later merely closes the prompt here; compare the web join test at the end, where the same
    // button quits.
    clickView(exitPrompt().laterButton());
    EXPECT_FALSE(exitPrompt().isWindowVisible());
    EXPECT_FALSE(login().inTerminateProcess());

    // With the choice stored, reason 0x04 shows its text in the plain alert in place of the
    // prompt. Reason 0x02 below opens neither prompt, although the new version is still available.
    leave(0x04);
    EXPECT_EQ(alertText(), "This meeting has been ended by host");
    EXPECT_FALSE(exitPrompt().isWindowVisible());
    leave(0x02);
    EXPECT_FALSE(exitPrompt().isWindowVisible());
    EXPECT_FALSE(optional().isWindowVisible());
}

TEST_F(UpdatePromptsTest, TheReleaseNoteShowsWhenItArrives)
{
    report(false);
    // Until the note arrives the loading indicator stands in for the text field; the notification
    // fills the field and swaps the two.
    EXPECT_TRUE(optional().updateNoteField()->isHidden());
    EXPECT_FALSE(optional().loadingIndicator()->isHidden());
    post("Noti_ReleaseNoteForLatestVersion", base::Dictionary { { "Param_ReleaseNoteForLatestNote", base::Value("Faster joins") } });
    EXPECT_EQ(optional().updateNoteField()->string(), "Faster joins");
    EXPECT_FALSE(optional().updateNoteField()->isHidden());
    EXPECT_TRUE(optional().loadingIndicator()->isHidden());
}

TEST_F(UpdatePromptsTest, TheButtonsFitTheirTitlesAndLaterEndsWhereUpdateNowBegins)
{
    report(false);
    const auto yes = optional().okButton();
    const auto no = optional().cancelButton();
    EXPECT_EQ(yes->title(), "Update now");
    EXPECT_EQ(no->title(), "Later");
    // Each button is as wide as its title plus 35, so a title 60 wide gives a button of 95. The
    // frames touch: the right edge of Later is the left edge of Update now.
    EXPECT_DOUBLE_EQ(yes->frame().size.width, yes->getTitleStringWidth() + 35);
    EXPECT_DOUBLE_EQ(no->frame().size.width, no->getTitleStringWidth() + 35);
    EXPECT_DOUBLE_EQ(no->frame().maxX(), yes->frame().minX());
}

// The download fetches the installer from the service's site, here a
// loopback one that serves nothing.
TEST_F(UpdatePromptsTest, UpdateNowWithoutAMainWindowStartsOneDownloadAtTheFloatingLevelFromALoopbackProductSite)
{
    // The site must be up before the click, since the click starts the download, and it stays in
    // scope until its requests have been counted.
    LoopbackProductSite site;
    report(false);
    clickView(optional().okButton());
    EXPECT_FALSE(optional().isWindowVisible());
    const ui::WindowRef shown = VPUpdateDownloadWindowController::findWindow(&ui::Window::isVisible);
    ASSERT_NE(shown, nullptr);
    auto download = std::dynamic_pointer_cast<VPUpdateDownloadWindowController>(shown->windowController());
    EXPECT_EQ(shown->level(), VMUtil::getFloatingWindowLevel());
    // This handle identifies the running download, so the second round can tell the same download
    // from a fresh one.
    const auto started = download->download();
    ASSERT_NE(started, nullptr) << "the download runs";

    report(false);
    clickView(optional().okButton());
    EXPECT_EQ(download->download(), started) << "a running download is brought forward, never started twice";
    EXPECT_EQ(VPUpdateDownloadWindowController::findWindow(&ui::Window::isVisible), shown);
    EXPECT_FALSE(optional().isWindowVisible());
    // download() turns null when the download ends. Waiting for that makes the request count
    // final: two clicks, one request.
    ASSERT_TRUE(base::test::runUntil([&] { return !download->download(); }));
    EXPECT_EQ(site.requestCount(), 1u);

    // Checked before the clean-up, so that the missing action afterwards shows that cleanUp()
    // removed it.
    ASSERT_TRUE(download->button()->hasAction());
    login().cleanUp();
    EXPECT_FALSE(download->button()->hasAction()) << "the download window was cleaned up with the sign-in controller";
}

TEST_F(UpdatePromptsTest, LaterAfterAWebJoinWithoutSignInQuits)
{
    // The launch action "join", written to the "PT" section, is what makes isPTJoinByWeb() true;
    // the assertion guards that link.
    Qor::GetVelaAppPropData()->WriteString("com.vela.client.launchAction", "join", Qor::CStringT<char>("PT"), 0);
    ASSERT_TRUE(VPPTUtilHelper::sharedHelper()->isPTJoinByWeb());
    // Without web service access the user counts as not signed in. Together with the web join,
    // this turns Later from closing the prompt into ending the application.
    ptApp().setCanAccessVelaWebservice(false);
    report(false);
    login().showUpdateWindowWithInfo("You have left this meeting.");
    clickView(exitPrompt().laterButton());
    EXPECT_TRUE(login().inTerminateProcess());
}

} // namespace
} // namespace signin::test

// Which update prompt shows and when, and what the prompts do.
#include <gtest/gtest.h>

#include "SignInEventsTestSupport.h"
#include "VCommonUI/VPAlert.h"
#include "VCommonUI/VMUtil.h"
#include "base/UserDefaults.h"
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

// The real download window, counting the downloads asked of it: the tests
// here are about the prompt, not the download.
class RecordingDownload final : public VPUpdateDownloadWindowController {
public:
    void startDownload() override { ++starts; }
    void cleanUp() override
    {
        ++cleanUps;
        VPUpdateDownloadWindowController::cleanUp();
    }
    int starts { 0 };
    int cleanUps { 0 };
};

class UpdatePromptsTest : public SignInEventsTest {
protected:
    VPNewVersionUpdateWindowController& optional() { return *login().versionUpdateWindowController(); }
    VMMeetingExitUpdateWindowController& exitPrompt() { return *login().exitAndUpdateWindow(); }
    VPNewVersionUpdateWindowController& forced() { return *ptmanagers::updateWindowController(); }
    static void report(bool forced) { postParam("Noti_PT_NewVersionReady", base::Value(forced)); }
};

TEST_F(UpdatePromptsTest, AnOptionalReportInAMeetingWaitsForTheUserToLeave)
{
    setCallStatus(2);
    report(false);
    EXPECT_TRUE(login().isNewVersionAvailable());
    EXPECT_FALSE(optional().isWindowVisible());
    EXPECT_FALSE(exitPrompt().isWindowVisible());
    EXPECT_FALSE(ptmanagers::loader()->isUpdateWindowExist());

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
    report(true);
    EXPECT_TRUE(ptmanagers::loader()->isUpdateWindowExist());
    EXPECT_TRUE(forced().isNewVersionAvailable() || forced().isWindowVisible());
    EXPECT_FALSE(login().window()->isVisible());
    EXPECT_FALSE(optional().isWindowVisible());

    forced().close();
    login().showUpdateWindowWithInfo("This meeting has been ended by host");
    EXPECT_TRUE(forced().isWindowVisible()) << "after a forced report every prompt is the forced one";
    EXPECT_FALSE(exitPrompt().isWindowVisible());
}

TEST_F(UpdatePromptsTest, WithAboutOpenAReportOnlySwitchesItsTab)
{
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
    EXPECT_TRUE(login().isNewVersionAvailable());
}

TEST_F(UpdatePromptsTest, DontRemindMeStoresTheChoiceAndLaterEndsShowThePlainAlert)
{
    report(false);
    ASSERT_TRUE(optional().isWindowVisible());
    EXPECT_EQ(optional().updateTitle()->stringValue(), "Vela Update");
    leave(0x02);
    ASSERT_TRUE(exitPrompt().isWindowVisible());
    EXPECT_FALSE(optional().isWindowVisible()) << "one prompt at a time";

    // The sign-in window came back in front of it: the user brings the prompt forward first.
    exitPrompt().window()->makeKeyAndOrderFront();
    clickView(exitPrompt().notRemindMe());
    EXPECT_TRUE(base::UserDefaults::standardUserDefaults()->boolForKey("ExitMeetingRemindKey"));
    clickView(exitPrompt().laterButton());
    EXPECT_FALSE(exitPrompt().isWindowVisible());
    EXPECT_FALSE(login().inTerminateProcess());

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
    EXPECT_DOUBLE_EQ(yes->frame().size.width, yes->getTitleStringWidth() + 35);
    EXPECT_DOUBLE_EQ(no->frame().size.width, no->getTitleStringWidth() + 35);
    EXPECT_DOUBLE_EQ(no->frame().maxX(), yes->frame().minX());
}

TEST_F(UpdatePromptsTest, UpdateNowWithoutAMainWindowStartsOneDownloadAtTheFloatingLevel)
{
    auto download = std::make_shared<RecordingDownload>();
    login().setDownloadWindowMaker([download] { return download; });
    report(false);
    clickView(optional().okButton());
    EXPECT_FALSE(optional().isWindowVisible());
    EXPECT_EQ(download->starts, 1);
    EXPECT_TRUE(download->window()->isVisible());
    EXPECT_EQ(download->window()->level(), VMUtil::getFloatingWindowLevel());

    report(false);
    clickView(optional().okButton());
    EXPECT_EQ(download->starts, 1) << "a running download is brought forward, never started twice";
    EXPECT_FALSE(optional().isWindowVisible());

    login().cleanUp();
    EXPECT_EQ(download->cleanUps, 1);
}

TEST_F(UpdatePromptsTest, LaterAfterAWebJoinWithoutSignInQuits)
{
    Qor::GetVelaAppPropData()->WriteString("com.vela.client.launchAction", "join", Qor::CStringT<char>("PT"), 0);
    ASSERT_TRUE(VPPTUtilHelper::sharedHelper()->isPTJoinByWeb());
    ptApp().setCanAccessVelaWebservice(false);
    report(false);
    login().showUpdateWindowWithInfo("You have left this meeting.");
    clickView(exitPrompt().laterButton());
    EXPECT_TRUE(login().inTerminateProcess());
}

} // namespace
} // namespace signin::test

// The meeting error prompts, the conference binding that follows the host's
// conference object, and the clean quit at power off.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TNPTUI/CTNPTUI.h"
#include "base/NotificationCenter.h"
#include "base/Subscriptions.h"
#include "base/UserDefaults.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "core/PTManagers.h"
#include "core/VMMeetingErrorWindowController.h"
#include "core/VPLoader.h"
#include "core/system/VPPTSystemHelper.h"
#include "core/alerts/VPTNPTUIHelper.h"
#include "ptui/test/PreMeetingTest.h"
#include "signin/VMMeetingExitUpdateWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "ui/Application.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

class VPTNPTUIHelperTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        helper = ptmanagers::ptTNUIHelper();
        // The callback writes to this fixture through its captured pointer, so it must not outlive
        // the fixture; TearDown cancels it.
        subscriptions.observe("Noti_PTForceToLeaveCurConf", nullptr,
                              [this](const base::Notification&) { posted.push_back("Noti_PTForceToLeaveCurConf"); });
    }
    void TearDown() override
    {
        // Cancelled first, so that no notice posted during the rest of the teardown reaches the
        // fixture. The helper reference is then dropped, so the fixture does not keep the helper
        // alive past the base teardown.
        subscriptions.cancelAll();
        helper.reset();
        PreMeetingTest::TearDown();
    }

    // Passing nullopt posts a notice with no dictionary at all, which is a different case from a
    // dictionary that lacks a key.
    static void postFailure(std::optional<base::Dictionary> info)
    {
        base::NotificationCenter::defaultCenter()->post("Noti_Conf_Fail", base::Value(), std::move(info));
    }
    VMMeetingErrorWindowController& errorWindow() { return *helper->errorWindowController(); }
    bool errorWindowShown() { return errorWindow().window()->isVisible(); }

    VPLoginWindowController& login() { return *ptmanagers::loginController(); }
    bool updateWindowShown() { return ptmanagers::loader()->isUpdateWindowExist(); }
    // The sign-in controller may have no exit prompt yet; a null one counts as not shown.
    bool exitPromptShown()
    {
        auto* prompt = login().exitAndUpdateWindow();
        return prompt && prompt->isWindowVisible();
    }

    // The leave requests posted.
    std::vector<std::string> posted;
    // The root's own.
    std::shared_ptr<VPTNPTUIHelper> helper;
    // Declared after posted, so it is destroyed before the vector its callback fills.
    base::Subscriptions subscriptions;
};

TEST_F(VPTNPTUIHelperTest, MessagesByErrorCode)
{
    // Code 9 shows the participant limit and leaves out errNo 7. Code 1 appends errNo only when it
    // is not zero: 42 appears, 0 does not. Codes 7 and 61 have no text of their own and get the
    // general message, which quotes the code and not errNo, so { 7, 0, 3 } ends in 7.
    const struct {
        int code;
        int maxCount;
        int errNo;
        std::string expected;
    } cases[] = {
        { 9, 100, 7, "This meeting has reached a maximum of 100 participants. Please try again later." },
        { 1, 0, 0, "Can't connect to our service, please check your network connection and try again." },
        { 1, 0, 42, "Can't connect to our service, please check your network connection and try again. Error code 42" },
        { 11, 0, 0, "Our service is currently busy. Please try again later." },
        { 22, 0, 0, "The host has declined your webinar registration" },
        { 3027, 0, 0, "Someone has tried to use the host\u2019s email to register for the webinar" },
        { 23, 0, 0, "You need to be signed in with the specified Vela account to join this meeting. Please contact the "
                    "host for more information." },
        { 7, 0, 3, "The meeting has an unexpected error. Error code : 7" },
        { 61, 0, 0, "The meeting has an unexpected error. Error code : 61" },
    };
    for (const auto& c : cases) {
        // Names the code in a failure message, since all rows share the one expectation below.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(helper->getInfoFromErrorCode(c.code, c.maxCount, c.errNo), c.expected);
    }
    // Only the help article's path is matched, so the words around the link may change without
    // failing this check.
    EXPECT_NE(helper->getInfoFromErrorCode(104203, 0, 0).find("/hc/en-us/articles/201362683"), std::string::npos);
}

TEST_F(VPTNPTUIHelperTest, CodeTenOpensOnlyTheUpdateWindow)
{
    // Checked beforehand, so that the window found afterwards can only come from the notice.
    ASSERT_FALSE(updateWindowShown());
    // Both codes are present, so the notice is not dropped as incomplete. Code 10 leads to the
    // update window alone: no leave request is posted and the error window stays hidden.
    postFailure(base::Dictionary { { "Noti_Conf_Param", 10 }, { "Noti_Conf_ErrorNumber", 0 } });
    EXPECT_TRUE(updateWindowShown());
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(errorWindowShown());
}

TEST_F(VPTNPTUIHelperTest, AFailureGoesToTheErrorWindowUnlessAnUpdateIsTheCure)
{
    // The participant count travels in the notice under its own key, and the 100 in the expected
    // text comes from there.
    postFailure(base::Dictionary { { "Noti_Conf_Param", 9 }, { "Noti_Conf_ErrorNumber", 0 }, { "Param_MaxParticipantCount", 100 } });
    EXPECT_TRUE(errorWindowShown());
    EXPECT_EQ(errorWindow().contentTextField()->stringValue(),
              "This meeting has reached a maximum of 100 participants. Please try again later.");
    // Closed so that the next check of the error window speaks only of the second failure.
    errorWindow().window()->close();

    // A new version was reported during the meeting.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, uint32_t { 2 });
    // The call status is set before this notice, so the new version is noted as available while
    // the exit prompt stays hidden. Both asserts below confirm that starting point.
    base::NotificationCenter::defaultCenter()->post("Noti_PT_NewVersionReady", base::Value(),
                                                    base::Dictionary { { "param", false } });
    ASSERT_TRUE(login().isNewVersionAvailable());
    ASSERT_FALSE(exitPromptShown());
    // Code 23 would get the error window if no update were waiting. Here it posts one leave
    // request and opens the exit prompt instead.
    postFailure(base::Dictionary { { "Noti_Conf_Param", 23 }, { "Noti_Conf_ErrorNumber", 0 } });
    EXPECT_FALSE(errorWindowShown());
    // The expected text is taken from the helper itself, so the check ties the prompt to the usual
    // message for code 23 whatever its wording.
    const std::string text = helper->getInfoFromErrorCode(23, 0, 0);
    EXPECT_EQ(posted, (std::vector<std::string> { "Noti_PTForceToLeaveCurConf" }));
    ASSERT_TRUE(exitPromptShown()) << "the update prompt says why the meeting ended";
    EXPECT_EQ(login().exitAndUpdateWindow()->meetingInfo()->stringValue(), text);
    login().exitAndUpdateWindow()->window()->close();

    // The prompt was closed and the list is emptied, so the checks below see only what the
    // repeated failure does.
    posted.clear();
    // The new version is still available; the key is the only thing that changes before the same
    // failure is posted again.
    base::UserDefaults::standardUserDefaults()->setBool(true, VPTNPTUIHelper::kExitMeetingRemindKey);
    postFailure(base::Dictionary { { "Noti_Conf_Param", 23 }, { "Noti_Conf_ErrorNumber", 0 } });
    EXPECT_TRUE(posted.empty());
    EXPECT_FALSE(exitPromptShown());
    EXPECT_TRUE(errorWindowShown()) << "with the reminder key set the error window is used";
}

TEST_F(VPTNPTUIHelperTest, AFailureNoticeWithoutBothCodesIsIgnored)
{
    // The first two notices each carry one of the two required keys, and the third has no
    // dictionary.
    postFailure(base::Dictionary { { "Noti_Conf_Param", 9 } });
    postFailure(base::Dictionary { { "Noti_Conf_ErrorNumber", 9 } });
    postFailure(std::nullopt);
    EXPECT_FALSE(errorWindowShown());
    // Still 0, so the 9 from either partial notice did not reach the error window.
    EXPECT_EQ(errorWindow().errorCode(), 0);
}

TEST_F(VPTNPTUIHelperTest, AnEndedMeetingSaysWhy)
{
    // Unlike a failure notice, an end notice needs no error number: the reason alone is enough,
    // and 2 gives the text for a host who ended the meeting.
    base::NotificationCenter::defaultCenter()->post("Noti_Conf_End", base::Value(), base::Dictionary { { "Noti_Conf_Param", 2 } });
    EXPECT_TRUE(errorWindowShown());
    EXPECT_EQ(errorWindow().contentTextField()->stringValue(), "Host ended the meeting.");
}

TEST_F(VPTNPTUIHelperTest, TheConferenceBindingFollowsTheHostsConferenceObject)
{
    ASSERT_NE(g_pPTUI, nullptr);
    ASSERT_NE(g_pPTUI->GetConfMgrAPI(), nullptr);
    // Setup may already have registered a sink, so later counts are measured from this baseline.
    const size_t before = calls().count(&IQorConfMgrAPI::RegisterDeviceUISink);

    base::NotificationCenter::defaultCenter()->post("Noti_ConferenceObjectWillDestroy");
    EXPECT_EQ(g_pPTUI->GetConfMgrAPI(), nullptr);
    ASSERT_EQ(calls().count(&IQorConfMgrAPI::RegisterDeviceUISink), before + 1);
    // Unbinding means registering a null sink, and it happens exactly once while a binding exists.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::RegisterDeviceUISink).arg<0>(), nullptr);
    base::NotificationCenter::defaultCenter()->post("Noti_ConferenceObjectWillDestroy");
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RegisterDeviceUISink), before + 1) << "nothing left to unbind";

    base::NotificationCenter::defaultCenter()->post("Noti_ConferenceObjectDidCreate");
    EXPECT_NE(g_pPTUI->GetConfMgrAPI(), nullptr);
    // The cast compares through the IQorDeviceUIAPI base, the pointer type the recorded argument
    // has, since a base subobject may lie at another address than the whole object.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::RegisterDeviceUISink).arg<0>(), static_cast<IQorDeviceUIAPI*>(g_pPTUI));
}

class VPPTSystemHelperTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // The sign-in controller's invite window, which a clean quit releases.
        auto login = ptmanagers::loginController();
        // The invite window serves as a probe. Without it inviteWindow() could be null from the
        // start, and the tests below could not tell a clean quit from none.
        login->setHangoutWindow2Controller(VPHangoutWindow2Controller::initWithLoginController(login));
    }
    // Posted to the workspace's own notification center, not to the default center the meeting
    // notices use.
    static void powerOff()
    {
        ui::Workspace::sharedWorkspace()->notificationCenter().post(ui::kWorkspaceWillPowerOffNotification);
    }

    static VPHangoutWindow2Controller* inviteWindow() { return ptmanagers::loginController()->hangoutWindow2Controller(); }
};

TEST_F(VPPTSystemHelperTest, PowerOffDuringAMeetingLeavesTheDecisionToTheMeeting)
{
    // Set before the notice goes out, because the response to power off depends on the call status
    // at that moment.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, uint32_t { 2 });
    powerOff();
    EXPECT_FALSE(ptmanagers::systemHelper()->isSystemShuttingDown());
    EXPECT_FALSE(ui::Application::sharedApplication()->isTerminated());
    // Closing still asks for confirmation, since the system helper has not entered its
    // shutting-down state.
    EXPECT_TRUE(ptmanagers::loader()->needsConfirmWhenClosingPT());
    EXPECT_NE(inviteWindow(), nullptr) << "nothing cleaned before the meeting decides";
}

TEST_F(VPPTSystemHelperTest, PowerOffOutsideAMeetingQuitsWithoutConfirmation)
{
    powerOff();
    EXPECT_TRUE(ptmanagers::systemHelper()->isSystemShuttingDown());
    EXPECT_EQ(inviteWindow(), nullptr) << "the sign-in controller cleaned before shutting down";
    EXPECT_TRUE(ui::Application::sharedApplication()->isTerminated());
    // The same call status made needsConfirmWhenClosingPT() true in the test above. Here the
    // shutdown already under way takes precedence, so no confirmation can hold up the quit.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, uint32_t { 2 });
    EXPECT_FALSE(ptmanagers::loader()->needsConfirmWhenClosingPT());
}

} // namespace
} // namespace ptui::test

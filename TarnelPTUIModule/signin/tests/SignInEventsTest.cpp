// The sign-in controller's process-wide events: quitting, the end of a
// meeting, sign-in results, sign-out and pop-up tips.
#include <gtest/gtest.h>

#include "SignInEventsTestSupport.h"
#include "VCommonUI/VMBlockAlert.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPAlert.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "business/ITTNPTUserProfile.h"
#include "business/IVelaWebService.h"
#include "chatlists/VPHUDWindowManager.h"
#include "chatlists/VPHUDWindowModel.h"
#include "chatlists/VPHUDWindowController.h"
#include "core/PTManagers.h"
#include "core/VMPTAlertMgr.h"
#include "core/VPPTSinkEventHandler.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "scheduling/VMCalendarProvider.h"
#include "business/IVelaMessenger.h"
#include "sim/SimMessenger.h"
#include "ui/Image.h"

namespace signin::test {
namespace {

// Dismisses the warning on show, so that the next case reads alertText() without a leftover from
// the one before. It does nothing when there is no alert manager.
void closeAlert()
{
    if (auto alerts = ptmanagers::alertMgr())
        alerts->closeAlert();
}

// The models of the pop-ups the shared pop-up manager shows.
std::vector<std::shared_ptr<VPHUDWindowModel>> shownTips()
{
    // Hidden windows are left out, so the result counts what the user can see at this moment. The
    // models keep the order of the manager's controller list, which the tip test relies on to
    // match each tip with its request. A missing manager or a missing list gives an empty result.
    std::vector<std::shared_ptr<VPHUDWindowModel>> models;
    if (VPHUDWindowManager* hud = VPHUDWindowManager::sharedInstance(); hud && hud->controllers())
        for (const auto& controller : *hud->controllers())
            if (controller->window()->isVisible())
                models.push_back(controller->model());
    return models;
}

class SignInEventsTestCase : public SignInEventsTest { };

// Follows quitting through its two steps: the request to terminate only asks the meeting to leave,
// and the teardown starts when the meeting answers with leave reason 0x01. The settings window,
// the main window and the recorded notifications all write to the same notes, so one list shows
// their order.
TEST_F(SignInEventsTestCase, QuittingInAMeetingAsksTheMeetingToLeaveThenTearsDownInOrder)
{
    useRecordingNeighbours();
    observeMainWindow();
    // Call status 2 is what makes the question carry "need confirm" as true. The next test leaves
    // the status alone and gets false.
    setCallStatus(2);
    login().createMainWindow();
    login().setSettingWindowController(std::make_shared<EventSettingsWindow>(notes));
    base::test::NotificationRecorder posted({ "Noti_PTAskConfToLeaveBeforeTerm", "Noti_StopPreLoadingConference",
                                              "Noti_ConfirmPTProcessShouldTerminate" });
    // Starts at 1, not 0, so that the final check for 0 can't pass if the callback never ran.
    size_t noticesAtConfirm = 1;
    // Runs while the notification is being recorded, so the number of notices is the one at the
    // moment of the confirmation and not the one after the test has moved on.
    posted.setOnRecord([this, &noticesAtConfirm](const base::Notification& n) {
        notes->push_back(n.name());
        if (n.name() == "Noti_ConfirmPTProcessShouldTerminate")
            noticesAtConfirm = deliveredNotices();
    });
    deliverChatNotice();
    ASSERT_EQ(deliveredNotices(), 1u);

    post("Noti_PTProcessShouldTerminate", {});
    ASSERT_EQ(posted.count("Noti_PTAskConfToLeaveBeforeTerm"), 1u);
    EXPECT_TRUE((*posted.last()->userInfo())["Param_PTAskConfForLeaveNeedConfirm"].boolValue());
    // Drops the note of the question just asked, so that the next comparison holds the teardown
    // alone.
    notes->clear();

    // The exact list fixes the order: the settings window hears of quitting while the main window
    // still exists, the main window is cleaned up next, then the settings window, and the
    // preloaded meeting is stopped last.
    leave(0x01);
    EXPECT_EQ(*notes, (std::vector<std::string> { "settings onVelaQuitting", "main cleanUp", "settings cleanUp",
                                                   "Noti_StopPreLoadingConference" }));
    EXPECT_EQ(login().mainWindowController(), nullptr);
    EXPECT_TRUE(ptmanagers::loader()->isPTStartQuiting());
    EXPECT_TRUE(login().inTerminateProcess());

    postParam("Noti_IPC_CallStatusChange", base::Value(1));
    EXPECT_FALSE(login().window()->isMiniaturized()) << "a call status while quitting changes nothing";

    // 0.09 and 0.02 seconds add up to 0.11, so the two checks stand on either side of a delay of a
    // tenth of a second between the teardown and the confirmation.
    advance(0.09);
    EXPECT_EQ(posted.count("Noti_ConfirmPTProcessShouldTerminate"), 0u);
    advance(0.02);
    ASSERT_EQ(posted.count("Noti_ConfirmPTProcessShouldTerminate"), 1u);
    const base::Notification confirm = *posted.last("Noti_ConfirmPTProcessShouldTerminate");
    // The confirmation names the controller as its sender and carries no dictionary at all, not
    // even an empty one.
    EXPECT_EQ(confirm.object().object().get(), &login());
    EXPECT_FALSE(confirm.userInfo().has_value());
    EXPECT_EQ(notes->back(), "Noti_ConfirmPTProcessShouldTerminate");
    EXPECT_EQ(noticesAtConfirm, 0u) << "the chat manager's sign-out took the chat notices off first";
    // The terminating flag holds from the leave until the confirmation is out, then drops again.
    EXPECT_FALSE(login().inTerminateProcess());
}

TEST_F(SignInEventsTestCase, NoMeetingMeansNoConfirmationAndAGoogleSignInSignsOutOnQuitting)
{
    base::test::NotificationRecorder asked({ "Noti_PTAskConfToLeaveBeforeTerm" });
    post("Noti_PTProcessShouldTerminate", {});
    EXPECT_FALSE((*asked.last()->userInfo())["Param_PTAskConfForLeaveNeedConfirm"].boolValue());
    // The type is set in the business layer alone; the controller's own current type is not
    // touched. Quitting with type 2 there must call Logout with 1.
    ptApp().setLoginType(2);
    login().startQuittingPT();
    EXPECT_EQ(std::get<0>(calls().last(&ITNPTAppPrimaryAPI::Logout).arguments), 1);
}

TEST_F(SignInEventsTestCase, TheLeaveReasonChoosesTheWarning)
{
    useRecordingNeighbours();
    // Opens the feedback window once up front, so that the first case also has to close it. Half a
    // second passes before its visibility is relied on.
    ptmanagers::loader()->showFeedbackWindowWithString("");
    advance(0.5);
    struct Case {
        int reason;
        bool feedbackShowing;
        const char* warning;
    };
    // The reason is a set of bits, and the mixed rows fix which one wins. 0x08 | 0x10 warns of the
    // removal and not of the missing host, and 0x02 | 0x04 warns of nothing because the user left
    // by choice. An open feedback window silences the end by the host (0x04) but not the removal
    // (0x08).
    const Case cases[] = {
        { 0x04, false, "This meeting has been ended by host" },
        { 0x04, true, "" },
        { 0x08, true, "The host has removed you from this meeting." },
        { 0x10, false, "The meeting has ended because the host doesn't show up." },
        { 0x40, false, "This meeting has ended as someone has started a new meeting with this account" },
        { 0x80, false, "The meeting has ended after 40 minutes idle time." },
        { 0x08 | 0x10, false, "The host has removed you from this meeting." },
        { 0x02 | 0x04, false, "" },
        { 0, false, "" },
    };
    for (const Case& c : cases) {
        // The window keeps its state from row to row, so it is opened only when a row needs it and
        // it is not already there. Rows that need it gone close it whether or not it is open.
        if (c.feedbackShowing && !feedbackWindow->isWindowVisible()) {
            ptmanagers::loader()->showFeedbackWindowWithString("");
            advance(0.5);
        } else if (!c.feedbackShowing) {
            feedbackWindow->close();
        }
        // Stops the test if the window is not in the state the row asks for, since the warning
        // would then be judged under the wrong condition.
        ASSERT_EQ(feedbackWindow->isWindowVisible(), c.feedbackShowing);
        leave(c.reason);
        EXPECT_EQ(alertText(), VPBundleHelper::localizedString(c.warning)) << c.reason << " " << c.feedbackShowing;
        // Without this, the warning of the first row would still be read in the second, which
        // expects none.
        closeAlert();
    }
}

TEST_F(SignInEventsTestCase, AWarningClosesAfterFiveSecondsAndANetworkFailureWithoutAMeetingSaysMinusOne)
{
    // Announces the end of the meeting object first, so that there is no meeting to ask for an
    // error code and the text falls back to -1.
    base::NotificationCenter::defaultCenter()->post("Noti_ConferenceObjectWillDestroy");
    leave(0x100);
    EXPECT_EQ(alertText(), "Can't connect to our service, please check your network connection and try again. Error code -1");
    // 4.9 seconds leave the warning up and 5.1 seconds find it gone, which holds the delay close
    // to five seconds from both sides.
    advance(4.9);
    EXPECT_NE(alertText(), "");
    advance(0.2);
    EXPECT_EQ(alertText(), "");
}

TEST_F(SignInEventsTestCase, AnyLeaveResetsTheInviteWindowAndAStringNumberTellsTheMessenger)
{
    // Later counts are compared with this one, so calls made while the module came up don't
    // matter.
    const size_t before = calls().count(&IVelaMessenger::OnMeetingLeft);
    login().hangoutWindow2Controller()->showHangoutWindow();
    ASSERT_TRUE(login().hangoutWindow2Controller()->window()->isVisible());
    // Reason 0 sets no bit and so brings no warning, yet the invite window is still hidden and the
    // messenger is still told. The string "123" reaches it as the number 123.
    leave(0, base::Value("123"));
    EXPECT_FALSE(login().hangoutWindow2Controller()->window()->isVisible());
    ASSERT_EQ(calls().count(&IVelaMessenger::OnMeetingLeft), before + 1);
    EXPECT_EQ(calls().last(&IVelaMessenger::OnMeetingLeft).arg<0>(), 123);
    // The same number as an integer, and then an empty string, must both leave the count where it
    // was.
    leave(0, base::Value(123));
    leave(0, base::Value(""));
    EXPECT_EQ(calls().count(&IVelaMessenger::OnMeetingLeft), before + 1) << "only a non-empty string is a meeting number";
    EXPECT_EQ(alertText(), "");
}

TEST_F(SignInEventsTestCase, LeavingForQuittingWinsOverTheUserLeaving)
{
    base::test::NotificationRecorder stopped({ "Noti_StopPreLoadingConference" });
    // 0x01 | 0x02 sets both bits. The stop of the preloaded meeting shows that the quitting path
    // ran. No time is advanced, so the confirmation has not yet cleared the terminating flag.
    leave(0x01 | 0x02);
    EXPECT_EQ(stopped.count(), 1u);
    EXPECT_TRUE(login().inTerminateProcess());
}

TEST_F(SignInEventsTestCase, TheUserLeavingBringsBackTheSignInWindowUnlessAWebJoinQuits)
{
    // Hides the window first, so that finding it visible afterwards proves that the leave brought
    // it back.
    login().window()->orderOut();
    leave(0x02);
    EXPECT_TRUE(login().window()->isVisible());
    EXPECT_FALSE(login().inTerminateProcess());
}

TEST_F(SignInEventsTestCase, ALockedAccountAndBlockedWebSignInsAnswerTheSignInResult)
{
    // Result 1019 is answered inside the form, with its text in the error label. Result 2025 below
    // also goes to the form but puts up a separate alert with a title, no content and a single OK
    // button.
    post(kNotiLoginTN, base::Dictionary { { "wparam", base::Value(1019) } });
    EXPECT_EQ(tab(), "login");
    EXPECT_EQ(outlets().loginErrorMessage->stringValue(), "Your account has been locked due to multiple failed login attempts");
    EXPECT_FALSE(outlets().loginErrorMessage->isHidden());

    // The list of block alerts is shared by the whole process. It is emptied here so that the
    // count of one belongs to this result, and again at the end for the tests that follow.
    VMBlockAlert::forceCloseAllAlerts();
    post(kNotiLoginTN, base::Dictionary { { "wparam", base::Value(2025) } });
    EXPECT_EQ(tab(), "login");
    const auto alerts = VMBlockAlert::shownAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->alert().alertTitle(), VPBundleHelper::localizedString("LN_Alert_Diable_GoogleFacebook_Login_19082"));
    EXPECT_EQ(alerts[0]->alert().alertContent(), "");
    ASSERT_EQ(alerts[0]->alert().buttons().size(), 1u);
    EXPECT_EQ(alerts[0]->alert().buttons()[0]->title(), "OK");
    VMBlockAlert::forceCloseAllAlerts();
}

TEST_F(SignInEventsTestCase, ACompletedSignInTellsThePhoneAndChatsAndChoosesTheCalendar)
{
    useRecordingNeighbours();
    std::vector<int32_t> calendarTypes;
    // Notes the type asked for and returns no provider, so the choice can be checked without a
    // calendar behind it.
    VMCalendarProvider::setFactory([&calendarTypes](int32_t type, IVelaCalendarSinkInterface*) {
        calendarTypes.push_back(type);
        return std::unique_ptr<VMCalendarProvider>();
    });
    // Both calendars are allowed here, and the expected single 2 shows that Outlook is preferred.
    // When Outlook is refused further down, the same choice gives 1 for Google.
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::CanAccessOutlookCalendar, int32_t { 1 });
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::CanAccessGoogleCalendar, int32_t { 1 });
    post(kNotiLoginTN, base::Dictionary { { "wparam", base::Value(0) } });
    EXPECT_EQ(*notes, (std::vector<std::string> { "chat settings registerUICallBack" }));
    // The check depends on the SIP account that useRecordingNeighbours() gives the user before the
    // root is installed.
    ASSERT_EQ(calls().count(&IVelaWebService::CheckPackageUpdate), 1u) << "the phone checks its add-on for the user's SIP account";
    EXPECT_EQ(calls().last(&IVelaWebService::CheckPackageUpdate).arg<0>(), VMSIPCallHelper::kSipPackageCode);
    EXPECT_EQ(calendarTypes, std::vector<int32_t> { 2 });

    notes->clear();
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::CanAccessOutlookCalendar, int32_t { 0 });
    // Result 5 is a failure, so neither the chat settings nor the phone hears of it, but the
    // calendar is still chosen anew: the list grows from { 2 } to { 2, 1 }.
    post(kNotiLoginTN, base::Dictionary { { "wparam", base::Value(5) } });
    EXPECT_TRUE(notes->empty()) << "only a success tells them";
    EXPECT_EQ(calls().count(&IVelaWebService::CheckPackageUpdate), 1u);
    EXPECT_EQ(calendarTypes, (std::vector<int32_t> { 2, 1 }));
    // The factory is shared and holds a reference to the local vector, so it has to go before the
    // vector does.
    VMCalendarProvider::setFactory(nullptr);
}

TEST_F(SignInEventsTestCase, AMessengerAuthFailureRetriesSSOWithoutAMainWindowAndAnExpiredTokenStartsOver)
{
    observeMainWindow();
    login().setCurrentLoginType(std::string("sso"));
    const size_t ssoSignIns = calls().count(&ITNPTAppPrimaryAPI::LoginSSOWithLocalToken);
    // There is no main window yet, which is the condition for the silent retry with the local SSO
    // token.
    postParam("Noti_Login_IM", base::Value(2));
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::LoginSSOWithLocalToken), ssoSignIns + 1) << "the SSO sign-in runs again";

    login().createMainWindow();
    notes->clear();
    // Value 3 takes the other path: instead of trying again, the controller cleans up the main
    // window and lets it go.
    postParam("Noti_Login_IM", base::Value(3));
    EXPECT_EQ(login().mainWindowController(), nullptr) << "starting over drops the main window";
    EXPECT_NE(std::find(notes->begin(), notes->end(), "main cleanUp"), notes->end());

    login().setCurrentLoginType(std::string("larkspan"));
    // With a current type other than "sso", value 9 ends on the error tab with the network text.
    postParam("Noti_Login_IM", base::Value(9));
    EXPECT_EQ(tab(), "error");
    EXPECT_EQ(outlets().errorLabel->stringValue(), "Please check your network connection. Then click Retry to re-connect.");
}

TEST_F(SignInEventsTestCase, SignOutSignsTheBusinessLayerOutAndFillsTheForm)
{
    // The saved address has to win over the one typed into the field, and an empty saved address
    // further down has to clear the field instead of leaving the old text.
    ptApp().setSavedVelaUser("", "saved@x.com");
    outlets().loginUserNameField->setStringValue("typed@x.com");
    postParam("Noti_SignOut", base::Value(false));
    EXPECT_EQ(std::get<0>(calls().last(&ITNPTAppPrimaryAPI::Logout).arguments), 0);
    EXPECT_EQ(outlets().loginUserNameField->stringValue(), "saved@x.com");
    EXPECT_EQ(tab(), "login");

    ptApp().setSavedVelaUser("", "");
    postParam("Noti_SignOut", base::Value(false));
    EXPECT_EQ(outlets().loginUserNameField->stringValue(), "");

    outlets().loginUserNameField->setStringValue("kept@x.com");
    // The notification's flag is passed on to Logout as a number: false gave 0 above, and true
    // gives 1.
    postParam("Noti_SignOut", base::Value(true));
    EXPECT_EQ(std::get<0>(calls().last(&ITNPTAppPrimaryAPI::Logout).arguments), 1);
}

TEST_F(SignInEventsTestCase, TheInactivityMessageShowsOnceOnly)
{
    // The flag and the minutes together produce the message; 15 appears in the text as given.
    login().setShowE2EInfo(true);
    login().setLogoutMinutes(15);
    postParam("Noti_SignOut", base::Value(false));
    EXPECT_EQ(outlets().loginErrorMessage->stringValue(), "You've been automatically signed out for being inactive 15 minutes due "
                                                          "to your account security policy.");
    EXPECT_FALSE(outlets().loginErrorMessage->isHidden());
    // The first sign-out used up the flag, so the second puts the standard error text back into
    // the label and hides it.
    postParam("Noti_SignOut", base::Value(false));
    EXPECT_EQ(outlets().loginErrorMessage->stringValue(), "Email or password error!");
    EXPECT_TRUE(outlets().loginErrorMessage->isHidden());
}

TEST_F(SignInEventsTestCase, SignOutFinishedTellsEveryoneAndSignsOutWhenAsked)
{
    useRecordingNeighbours();
    login().setSettingWindowController(std::make_shared<EventSettingsWindow>(notes));
    base::test::NotificationRecorder signOuts({ "Noti_SignOut" });
    deliverChatNotice();
    // Checks that the notice and the phone's account exist beforehand, so that finding them gone
    // later means that the end of the sign-out removed them.
    ASSERT_EQ(deliveredNotices(), 1u);
    ASSERT_TRUE(ptmanagers::sipCallHelper()->isWebSIPConfigurationEnabled());
    // A wparam of 1 asks for a full sign-out to follow, posted with the flag false. The 0 at the
    // end of the test must not add another, so the count stays at one.
    post(kNotiLogOut, base::Dictionary { { "wparam", base::Value(1) } });
    ASSERT_EQ(signOuts.count(), 1u);
    EXPECT_FALSE((*signOuts.last()->userInfo())["param"].boolValue());
    EXPECT_EQ(*notes, (std::vector<std::string> { "settings closeSettingsWindow", "settings disableStereo",
                                                   "settings logoutDidFinished" }));
    EXPECT_EQ(ptmanagers::sipCallHelper()->sipConfig(), nullptr) << "the phone dropped the account";
    EXPECT_EQ(deliveredNotices(), 0u) << "the chat manager took the chat notices off";
    post(kNotiLogOut, base::Dictionary { { "wparam", base::Value(0) } });
    EXPECT_EQ(signOuts.count(), 1u);
}

TEST_F(SignInEventsTestCase, AClaimHostWhileSignedInSwitchesAccount)
{
    base::test::NotificationRecorder signOuts({ "Noti_SignOut" });
    // Access to the web service is what counts as signed in here. With it, claiming the host signs
    // out with the flag true, and Logout receives 1.
    ptApp().setCanAccessVelaWebservice(true);
    postParam("Noti_IPC_ClaimHost", base::Value(2));
    ASSERT_EQ(signOuts.count(), 1u);
    EXPECT_TRUE((*signOuts.last()->userInfo())["param"].boolValue());
    EXPECT_EQ(std::get<0>(calls().last(&ITNPTAppPrimaryAPI::Logout).arguments), 1);

    ptApp().setCanAccessVelaWebservice(false);
    signOuts.clear();
    // Moves to another tab first, so that ending on "login" is the work of the claim and not the
    // tab left by the sign-out above.
    login().switchToPreLoginTab();
    postParam("Noti_IPC_ClaimHost", base::Value(77));
    EXPECT_EQ(signOuts.count(), 0u);
    EXPECT_EQ(tab(), "login");
}

TEST_F(SignInEventsTestCase, APopUpTipTakesTheIconOfItsTypeAndIsSpoken)
{
    // The spoken strings are kept for the whole process, so those of earlier tests are removed
    // before the exact comparison below.
    VMSpeecher::clearSpokenStrings();
    struct Case {
        int type;
        const char* icon;
    };
    // Types 0, 1 and 2 have icons of their own. 7 stands for a value outside them and falls to the
    // red error icon.
    const Case cases[] = { { 0, "icon_blue_infomation" }, { 1, "icon_green_success" }, { 2, "icon_yellow_warning" }, { 7, "icon_red_error" } };
    for (const Case& c : cases)
        post("Noti_ConfPoppingUpTipRequest", base::Dictionary { { "Param_ConfPoppingUpTipMessage", base::Value("Recording started") },
                                                                { "Param_ConfPoppingUpTipName", base::Value("Ann") },
                                                                { "Param_ConfPoppingUpTipType", base::Value(c.type) } });
    auto tips = shownTips();
    ASSERT_EQ(tips.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const VPHUDWindowModel& model = *tips[i];
        EXPECT_EQ(model.title, "Ann");
        EXPECT_EQ(model.desc, "Recording started");
        EXPECT_FALSE(model.photoIsAvatar);
        ASSERT_NE(model.photo, nullptr);
        EXPECT_EQ(model.photo->name(), cases[i].icon);
    }
    // The message alone is spoken, without the name, and the same text is spoken again for each of
    // the four tips.
    EXPECT_EQ(VMSpeecher::spokenStrings(), std::vector<std::string>(4, "Recording started"));

    // An FBID turns the picture into an avatar, so the model carries no photo of its own and no
    // type icon. The four earlier tips stay up, which makes this the fifth.
    post("Noti_ConfPoppingUpTipRequest", base::Dictionary { { "Param_ConfPoppingUpTipMessage", base::Value("Hi") },
                                                            { "Param_ConfPoppingUpTipFBID", base::Value("f@x") } });
    tips = shownTips();
    ASSERT_EQ(tips.size(), 5u);
    EXPECT_TRUE(tips.back()->photoIsAvatar);
    EXPECT_EQ(tips.back()->photo, nullptr);
    post("Noti_ConfPoppingUpTipRequest", base::Dictionary { { "Param_ConfPoppingUpTipMessage", base::Value("") } });
    EXPECT_EQ(shownTips().size(), 5u) << "a tip without text is dropped";
}

TEST_F(SignInEventsTestCase, TheMeetingOpensAndClosesSettingsOnlyForTheVideoPage)
{
    auto settings = std::make_shared<EventSettingsWindow>(notes);
    login().setSettingWindowController(settings);
    // The value 2 is passed on as the page index, and the window is shown before the page is
    // chosen.
    post("Noti_ConfNotifyPTOpenSetting", base::Dictionary { { "Param_ConfNotifyPTOpenSetting", base::Value(2) } });
    EXPECT_EQ(*notes, (std::vector<std::string> { "settings show", "settings page 2" }));
    notes->clear();
    // Closing needs two things at once: the object "Param_Camera_Control" and "video" as the
    // selected page. The first post lacks the page, the second lacks the object, and the third has
    // both.
    base::NotificationCenter::defaultCenter()->post(base::Notification("Noti_ConfNotifyPTCloseSetting", base::Value("Param_Camera_Control")));
    EXPECT_TRUE(notes->empty()) << "the audio page stays";
    settings->selected = "video";
    base::NotificationCenter::defaultCenter()->post(base::Notification("Noti_ConfNotifyPTCloseSetting", base::Value("other")));
    EXPECT_TRUE(notes->empty());
    base::NotificationCenter::defaultCenter()->post(base::Notification("Noti_ConfNotifyPTCloseSetting", base::Value("Param_Camera_Control")));
    EXPECT_EQ(*notes, std::vector<std::string> { "settings closeSettingsWindow" });
}

} // namespace
} // namespace signin::test

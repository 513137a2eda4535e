/*
 * Drives the sign-in controller by its own methods and by posted notifications, with a simulated
 * business layer behind it, and checks the requests that layer received, the tab on show and the
 * texts. A sign-in runs in two stages: the form or a "Noti_AuthSuccessful" result leads to a login
 * request whose immediate answer picks the tab, and "Noti_Login_FB_Login_Finished" later completes
 * it and opens the main window. Tests script the answer before the trigger and then call
 * advance(), which lets queued work and timers run. The product edition, the user defaults and the
 * alert script are shared by the process, so tests set the ones they depend on.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "SignInTestSupport.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPAlert.h"
#include "base/UserDefaults.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/ITNPTAppUICommandLogAPI.h"
#include "business/ITNPTSettingHelper.h"
#include "core/PTManagers.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMVelaUsLoginHelper.h"
#include "core/VPPTUtilHelper.h"
#include "sim/SimPTApp.h"
#include "ui/Alert.h"

namespace signin::test {
namespace {

using QorText = Qor::CStringT<char>;
// The text the error tab must show when the business layer refuses a request at once, whether it
// came from the email form or from a Google code.
constexpr const char* kFailureText
    = "Your login attempt was not successful and you need to log in again. If this occurs multiple times, contact IT support.";

// The result of a web step that succeeded. The code "c" is what LoginGoogleWithAuthCode must later
// receive, and there is no "error" entry.
base::Dictionary googleCodeResult()
{
    return base::Dictionary { { "logged", base::Value(true) },
                              { "type", base::Value("google") },
                              { "newType", base::Value(false) },
                              { "googleCode", base::Value("c") } };
}

// Records what the in-meeting side is told through the bridge.
class RecordingMeetingSide final : public VMUIInterfaceBridgeDataProtocol {
public:
    void eventChangedWithType(int32_t type, int32_t subType, const base::Value& param) override
    {
        // Keeps the parameter as its integer value, so that an event compares as a plain tuple
        // such as { 6, 21, 0 }.
        events.push_back({ type, subType, param.intValue() });
    }
    std::vector<std::tuple<int, int, int>> events;
};

class SignInMethodsTest : public SignInTest { };

TEST_F(SignInMethodsTest, QuickClicksOnLoginSendOneRequest)
{
    login().showLoginWindow();
    typeCredentials("a@b.com", "secret");
    // Puts ten seconds before the first click, so that it can't be taken for a quick repeat of
    // something earlier.
    advance(10.0);
    login().clickLoginVelausButton();
    // The clicks fall at 0, 0.3 and 0.6 seconds, and only the first sends a request. The fourth
    // comes at 1.2 seconds, which is 0.6 after the last ignored click, and is accepted again.
    advance(0.3);
    login().clickLoginVelausButton();
    advance(0.3);
    login().clickLoginVelausButton();
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::LoginVelaWithEmail), 1u);
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::LoginVelaWithEmail).arguments,
              std::tuple(QorText("a@b.com"), QorText("secret"), false));
    advance(0.6);
    login().clickLoginVelausButton();
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::LoginVelaWithEmail), 2u);
}

TEST_F(SignInMethodsTest, ALongPasswordIsCutBeforeTheButtonIsJudged)
{
    login().showLoginWindow();
    // The spaces around the address must not count against it: the button is disabled here for
    // want of a password and becomes enabled below with the spaces typed as they are.
    outlets().loginUserNameField->setStringValue("  a@b.com ");
    login().fieldTextChange();
    EXPECT_FALSE(outlets().loginVelausButton->isEnabled());
    // Setting the text does not run the change handler, so loginPasswordChanged() is called by
    // hand. It cuts the 40 characters to 32 and then judges the button.
    outlets().loginPasswordField->setStringValue(std::string(40, 'p'));
    login().loginPasswordChanged();
    EXPECT_EQ(outlets().loginPasswordField->stringValue(), std::string(32, 'p'));
    EXPECT_TRUE(outlets().loginVelausButton->isEnabled());
}

TEST_F(SignInMethodsTest, APhoneNumberAsUserNameCountsOnlyInThePeltoEdition)
{
    const std::pair<const char*, bool> cases[] = { { "base", false }, { "Pelto", true }, { "VelaUs", false } };
    for (const auto& [edition, enabled] : cases) {
        // The edition has to be set before the credentials are typed, because the button is judged
        // at that moment.
        VMProductBuildMgr::setEdition(edition);
        typeCredentials("13800138000", "pw");
        EXPECT_EQ(outlets().loginVelausButton->isEnabled(), enabled) << edition;
    }
    VMProductBuildMgr::setEdition("Pelto");
    // Also eleven digits, but starting with 2 instead of 1, so even this edition does not take it
    // for a phone number.
    typeCredentials("23800138000", "pw");
    EXPECT_FALSE(outlets().loginVelausButton->isEnabled());
}

TEST_F(SignInMethodsTest, AnUnchangedStoredPasswordIsSentAndThenForgotten)
{
    login().showLoginWindow();
    outlets().loginUserNameField->setStringValue("a@b.com");
    // The field holds only asterisks while the helper keeps the real password. As long as the text
    // is unchanged, a click sends the helper's password and not the asterisks.
    outlets().loginPasswordField->setStringValue("******");
    login().loginPassHelper()->beginWithPassword("stored-secret");
    login().clickLoginVelausButton();
    EXPECT_EQ(std::get<1>(calls().last(&ITNPTAppPrimaryAPI::LoginVelaWithEmail).arguments), QorText("stored-secret"));
    // One use is enough to drop the stored password, so the next click sends the asterisks as if
    // they had been typed.
    EXPECT_FALSE(login().loginPassHelper()->shouldUseOriginalPassword());
    // Waits long enough for the second click not to be ignored as a quick repeat.
    advance(1);
    login().clickLoginVelausButton();
    EXPECT_EQ(std::get<1>(calls().last(&ITNPTAppPrimaryAPI::LoginVelaWithEmail).arguments), QorText("******"));
}

// A refused request ends on the error tab, not on a spinner that never stops.
TEST_F(SignInMethodsTest, TheEmailFormsAnswerChoosesTheTab)
{
    struct Case {
        int answer;
        const char* tab;
    };
    // Answer 0 means that the request was accepted and a result will follow, so the spinner is
    // right. 3 is a refusal, and no result would ever come to end it. The refusal runs last
    // because the label is read after the loop.
    for (const Case& c : { Case { 0, "loading" }, Case { 3, "error" } }) {
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::LoginVelaWithEmail, c.answer);
        login().showLoginWindow();
        typeCredentials("a@b.com", "pw");
        login().loginVelaus(false);
        advance(1);
        EXPECT_EQ(tab(), c.tab) << c.answer;
    }
    EXPECT_EQ(outlets().errorLabel->stringValue(), kFailureText);
}

TEST_F(SignInMethodsTest, AGoogleCodeResultSignsInAndTheAnswerChoosesWhatFollows)
{
    // The list ends in a semicolon, and the alert must show "a.com" without it.
    ptApp().settingHelper().setAnswer(&ITNPTSettingHelper::GetRestrictedLoginDomains, QorText("a.com;"));
    struct Case {
        int answer;
        const char* tab;
        const char* alert;
    };
    // Three outcomes of one request: 0 waits for the result, 6001 goes to the first tab with an
    // alert naming the allowed domains, and 2, like other refusals, ends on the error tab without
    // an alert.
    const Case cases[] = {
        { 0, "loading", "" },
        { 6001, "prelogin", "Login is restricted to email addresses that have the following domains:\na.com" },
        { 2, "error", "" },
    };
    for (const Case& c : cases) {
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::LoginGoogleWithAuthCode, c.answer);
        login().switchToPreLoginTab();
        post("Noti_AuthSuccessful", googleCodeResult());
        // No time passes, but work that was queued gets its turn, and the tab is read after that.
        advance(0);
        EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::LoginGoogleWithAuthCode).arguments, std::tuple(QorText("c"), 0));
        EXPECT_EQ(login().currentLoginType(), "google");
        EXPECT_EQ(tab(), c.tab) << c.answer;
        EXPECT_EQ(alertText(), c.alert) << c.answer;
        // The alert of the 6001 row would otherwise still be up in the next row, which expects
        // none.
        if (auto alerts = ptmanagers::alertMgr())
            alerts->closeAlert();
    }
    EXPECT_EQ(outlets().errorLabel->stringValue(), kFailureText);
}

// A refused SSO token must not leave the spinner turning either.
TEST_F(SignInMethodsTest, AnSSOTokenResultShowsLoadingOnlyWhenAccepted)
{
    for (const auto& [answer, expected] : { std::pair(0, "loading"), std::pair(5, "error") }) {
        ptApp().setAnswer(&ITNPTAppPrimaryAPI::LoginWithSSOToken, answer);
        post("Noti_AuthSuccessful",
             { { "logged", base::Value(true) }, { "type", base::Value("sso") }, { "ssoToken", base::Value("t") } });
        advance(0);
        // The token is handed over unchanged in both cases; only the answer differs, and it alone
        // decides the tab.
        EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::LoginWithSSOToken).arguments, std::tuple(QorText("t")));
        EXPECT_EQ(tab(), expected) << answer;
    }
}

TEST_F(SignInMethodsTest, TheSSOCallbackSignsInOnlyWithATokenAfterItsMarker)
{
    base::test::NotificationRecorder recorder({ "Noti_AuthSuccessful" });
    // The first address has the marker but nothing after it, and the second has no token at all.
    // Neither may produce a result.
    for (const char* url : { "vela://sso?token=", "vela://other?x=1" })
        base::NotificationCenter::defaultCenter()->post("kNoti_SSOWebLoginCallback", base::Value(url));
    advance(0);
    EXPECT_EQ(recorder.count(), 0u);
    base::NotificationCenter::defaultCenter()->post("kNoti_SSOWebLoginCallback", base::Value("vela://sso?token=abc"));
    EXPECT_EQ(recorder.count(), 0u) << "queued, not posted at once";
    advance(0);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ((*recorder.last()->userInfo())["ssoToken"], base::Value("abc"));
    // The callback does not sign in by itself. It queues a "Noti_AuthSuccessful" result with the
    // token, and handling that result sends the request.
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::LoginWithSSOToken).arguments, std::tuple(QorText("abc")));
}

TEST_F(SignInMethodsTest, ARestrictedAnswerWithoutDomainsShowsTheFailure)
{
    // The same answer as in the restricted case above, but this test sets no domains. With nothing
    // to list, the controller shows the general failure instead of an alert.
    ptApp().setAnswer(&ITNPTAppPrimaryAPI::LoginGoogleWithAuthCode, 6001);
    post("Noti_AuthSuccessful", googleCodeResult());
    advance(0);
    EXPECT_EQ(tab(), "error");
    EXPECT_EQ(outlets().errorLabel->stringValue(), kFailureText);
    EXPECT_EQ(alertText(), "");
}

TEST_F(SignInMethodsTest, FailedWebStepsReturnToTheFormOrTearTheSSOWindowDown)
{
    // Keeps its own reference to the window, because the controller that owns it is gone by the
    // time its visibility is checked.
    const ui::WindowRef sso = showSSOWindow();
    ASSERT_TRUE(sso->isVisible());
    post("Noti_AuthSuccessful", { { "logged", base::Value(false) },
                                  { "type", base::Value("sso") },
                                  { "err_id", base::Value("2001") },
                                  { "error", base::Value("x") } });
    EXPECT_EQ(login().loginSSOController(), nullptr);
    EXPECT_FALSE(sso->isVisible()) << "the SSO window was cleaned up";
    // An SSO failure with this error id closes the window but keeps its text "x" out of the error
    // tab.
    EXPECT_NE(tab(), "error");
    EXPECT_EQ(outlets().errorLabel->stringValue(), "");

    // A Google failure without an error text goes back to the form quietly. With a text, as in the
    // next post, it goes to the error tab and shows that text.
    post("Noti_AuthSuccessful", { { "logged", base::Value(false) }, { "type", base::Value("google") } });
    EXPECT_EQ(tab(), "login");
    post("Noti_AuthSuccessful",
         { { "logged", base::Value(false) }, { "type", base::Value("google") }, { "error", base::Value("denied") } });
    EXPECT_EQ(tab(), "error");
    EXPECT_EQ(outlets().errorLabel->stringValue(), "denied");
}

TEST_F(SignInMethodsTest, ASecondAccountSignsTheFirstOutBeforeSigningIn)
{
    observeMainWindow();
    base::UserDefaults::standardUserDefaults()->setObject(base::Value("google"), "LastLoginType");
    // Completes a first sign-in, so that the next result meets a controller that is already logged
    // in and has a main window.
    post("Noti_Login_FB_Login_Finished", {});
    ASSERT_TRUE(login().logged());
    notes->clear();
    post("Noti_AuthSuccessful", googleCodeResult());
    EXPECT_EQ(*notes, std::vector<std::string> { "main cleanUp" });
    const auto lines = calls().lines();
    // Finds the first recorded call that names the operation, or the end if none does. Both
    // searches run over the same copy of the lines, so comparing the positions compares the order
    // of the calls.
    auto position = [&lines](std::string_view operation) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(operation) != std::string::npos; });
    };
    ASSERT_NE(position("Logout"), lines.end());
    EXPECT_LT(position("Logout"), position("LoginGoogleWithAuthCode"));
    EXPECT_EQ(std::get<0>(calls().last(&ITNPTAppPrimaryAPI::Logout).arguments), 0);
    // The saved type belonged to the first account. It has to be gone, or the next start could
    // replay a sign-in that has been signed out.
    EXPECT_EQ(base::UserDefaults::standardUserDefaults()->stringForKey("LastLoginType"), "");
}

TEST_F(SignInMethodsTest, AFacebookResultWithoutItsCookieCarriesABlankUserID)
{
    base::test::NotificationRecorder recorder({ "Noti_AuthSuccessful" });
    login().sinkLoginFaceBook("token", 3600, 0, "");
    // The result is already there without advance(), so this path posts at once, whereas the SSO
    // callback queues its result.
    ASSERT_EQ(recorder.count(), 1u);
    const base::Dictionary info = *recorder.last()->userInfo();
    // The user ID is a single space and not an empty string, so the entry is present even when no
    // cookie supplied one.
    EXPECT_EQ(info["facebookUserID"], base::Value(" "));
    EXPECT_EQ(info["accessToken"], base::Value("token"));
    EXPECT_TRUE(info["logged"].boolValue());
    EXPECT_FALSE(info.contains("error"));
}

TEST_F(SignInMethodsTest, ACompletedSignInOpensTheMainWindowAtTheScreensTopRight)
{
    observeMainWindow();
    auto meetingSide = std::make_shared<RecordingMeetingSide>();
    // The bridge is shared, so the recorder is put in place before the sign-in completes, or the
    // event would be missed.
    VMUIInterfaceBridge::sharedBridge()->setVmpMTData(meetingSide);
    post("Noti_Login_FB_Login_Finished", {});
    ASSERT_NE(login().mainWindowController(), nullptr);
    const ui::WindowRef main = login().mainWindowController()->window();
    EXPECT_EQ(main->frame().origin.x, 1060);
    // Placed with its top at the top of the screen (900), it comes down under
    // the menu bar as it is ordered front.
    EXPECT_EQ(main->frame().maxY(), 875) << "its top at the screen's visible top";
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(login().window()->isVisible());
    EXPECT_TRUE(login().logged());
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::LoginWindow).arguments, std::tuple(2, QorText("0")));
    // The in-meeting side hears of the completed sign-in exactly once, as type 6 and subtype 21.
    EXPECT_EQ(meetingSide->events, (std::vector<std::tuple<int, int, int>> { { 6, 21, 0 } }));
}

TEST_F(SignInMethodsTest, TheSavedLoginTypeFollowsRememberMeAndTheBusinessLayer)
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setObject(base::Value("google"), "LastLoginType");
    login().setCurrentLoginType("velaus");
    // With the box off, completing a "velaus" sign-in must not overwrite the saved type, so the
    // earlier "google" stays.
    outlets().loginRememberMeField->setState(ui::ControlState::Off);
    post("Noti_Login_FB_Login_Finished", {});
    EXPECT_EQ(defaults->stringForKey("LastLoginType"), "google");

    // Takes the controller back to a state without a sign-in, a main window or a type, so that the
    // completion can run a second time in the same test.
    login().resetData();
    login().setMainWindowController(nullptr);
    login().setCurrentLoginType(std::nullopt);
    // As the controller has no type of its own now, it takes it from the business layer, where 101
    // maps to "sso", and saves that.
    ptApp().setLoginType(101);
    post("Noti_Login_FB_Login_Finished", {});
    EXPECT_EQ(login().currentLoginType(), "sso");
    EXPECT_EQ(defaults->stringForKey("LastLoginType"), "sso");
}

TEST_F(SignInMethodsTest, TheAccountSettingsPageOpensHalfASecondAfterTheFirstSignIn)
{
    // This edition is one for which the helper asks for the account page, and the next line makes
    // sure of it before the timing is tested.
    VMProductBuildMgr::setEdition("KWM");
    ASSERT_TRUE(VPPTUtilHelper::sharedHelper()->needsSettingsAccountAutoAppeare());
    login().setSettingWindowController(std::make_shared<RecordingSignInSettings>(notes));
    post("Noti_Login_FB_Login_Finished", {});
    // Nothing at 0.4 seconds and one opening at 0.5. The notes are counted rather than compared as
    // a list, since the settings window may note other calls too.
    advance(0.4);
    EXPECT_EQ(std::count(notes->begin(), notes->end(), "settings page 5"), 0);
    advance(0.1);
    EXPECT_EQ(std::count(notes->begin(), notes->end(), "settings page 5"), 1);
    // The wish for the page is used up by showing it, so it does not open again by itself.
    EXPECT_FALSE(VPPTUtilHelper::sharedHelper()->needsSettingsAccountAutoAppeare());
}

TEST_F(SignInMethodsTest, TheLastSignInIsReplayedWithItsSavedToken)
{
    // The saved type alone chooses which sign-in is replayed. The request goes out at once, while
    // the tab changes only when the queued work runs.
    base::UserDefaults::standardUserDefaults()->setObject(base::Value("sso"), "LastLoginType");
    login().performLoginAction();
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::LoginSSOWithLocalToken), 1u);
    advance(0);
    EXPECT_EQ(tab(), "loading");
}

TEST_F(SignInMethodsTest, PeltoAsksForAgreementBeforeEveryEmailSignIn)
{
    VMProductBuildMgr::setEdition("Pelto");
    login().showLoginWindow();
    typeCredentials("a@b.com", "pw");
    // The second button declines the agreement: no request is sent and the form stays, so the user
    // can try again.
    ui::Alert::setScript([](ui::Alert&) { return ui::kAlertSecondButtonReturn; });
    login().loginVelaus(false);
    advance(0.1);
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::LoginVelaWithEmail), 0u);
    EXPECT_EQ(tab(), "login");

    // The first button agrees. Because the earlier refusal sent nothing, the count of one belongs
    // to this attempt, and the agreement is noted in the user defaults.
    ui::Alert::setScript([](ui::Alert&) { return ui::kAlertFirstButtonReturn; });
    login().loginVelaus(false);
    advance(0.1);
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::LoginVelaWithEmail), 1u);
    EXPECT_TRUE(base::UserDefaults::standardUserDefaults()->boolForKey("kShowPrivacyUpdateAlert"));
    // The script applies to the whole process and would answer the alerts of later tests if it
    // stayed.
    ui::Alert::setScript(nullptr);
}

} // namespace
} // namespace signin::test

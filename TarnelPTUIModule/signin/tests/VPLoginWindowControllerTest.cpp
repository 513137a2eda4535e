/*
 * Checks the main sign-in window: the tab it shows, the place and width of its web sign-in
 * buttons, the defaults it registers and what closing it does. Most tests work on the window that
 * the module's start brings up, through login() and outlets(). Where a setting or default is taken
 * up while the window is made, the test sets it first, creates a controller of its own and ends
 * that with cleanUp(). Tab changes are read back with tab(); the loading tab needs a turn of the
 * run loop before it shows. Closing is followed through the LastLoginType default, the
 * application's end and the usage log.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "SignInTestSupport.h"
#include "base/UserDefaults.h"
#include "business/ITNPTAppUICommandLogAPI.h"
#include "business/ITNPTSettingHelper.h"
#include "core/PTManagers.h"
#include "qorlib/Version.h"
#include "sim/SimPTApp.h"
#include "ui/Application.h"

namespace signin::test {
namespace {

using QorText = Qor::CStringT<char>;

class VPLoginWindowControllerTest : public SignInTest { };

TEST_F(VPLoginWindowControllerTest, TheModuleStartsOnTheSignInWindowsPreLoginTab)
{
    ASSERT_NE(ptmanagers::loginController(), nullptr);
    EXPECT_TRUE(login().window()->isVisible());
    EXPECT_EQ(login().window()->title(), "Vela Cloud Meetings");
    EXPECT_EQ(tab(), "prelogin");
    EXPECT_EQ(outlets().joinMeetingButton->title(), "Join a Meeting");
    EXPECT_EQ(outlets().hostMeetingButton->title(), "Sign In");
    EXPECT_TRUE(outlets().joinMeetingButton->isEnabled());
    EXPECT_EQ(outlets().versionField->stringValue(), "Version " + Qor::GetDisplayVersion().str());
    // The number and both ends of the list are fixed here, so adding, dropping or reordering an
    // observed notification shows up in this test.
    EXPECT_EQ(login().observedNotificationNames().size(), 43u);
    EXPECT_EQ(login().observedNotificationNames().front(), "Noti_AuthSuccessful");
    EXPECT_EQ(login().observedNotificationNames().back(), "NSWorkspaceWillSleepNotification");
}

TEST_F(VPLoginWindowControllerTest, SignInBackAndCancelMoveBetweenTheTabs)
{
    clickView(outlets().hostMeetingButton);
    EXPECT_EQ(tab(), "login");
    clickView(outlets().backButton);
    EXPECT_EQ(tab(), "prelogin");
    // The button must not stay marked as entered once its tab has gone, or it would come back in
    // that state.
    EXPECT_FALSE(outlets().backButton->entered());
    login().switchToLoginTab();
    clickView(outlets().loginCancelButton);
    EXPECT_EQ(tab(), "prelogin");
}

TEST_F(VPLoginWindowControllerTest, TheLoadingTabFollowsOnTheNextTurnAndTheErrorTabShowsItsText)
{
    login().switchToLoadingTab();
    // The call only arranges the change. A caller cannot count on the loading tab being there when
    // it returns.
    EXPECT_EQ(tab(), "prelogin");
    advance(0);
    EXPECT_EQ(tab(), "loading");
    EXPECT_EQ(outlets().labelStatus->stringValue(), "Login...");
    EXPECT_TRUE(outlets().progressIndicator->isAnimating());
    // Unlike the loading tab, the error tab shows at once, and it has to stop the spinner that the
    // loading tab started.
    login().showErrorMessage("went wrong");
    EXPECT_EQ(tab(), "error");
    EXPECT_EQ(outlets().errorLabel->stringValue(), "went wrong");
    EXPECT_FALSE(outlets().progressIndicator->isAnimating());
    // Cancelling an error leads back to the form for another try, not to the pre-login tab.
    clickView(outlets().errorCancelButton);
    EXPECT_EQ(tab(), "login");
}

TEST_F(VPLoginWindowControllerTest, TheKWMEditionHasNoSignInForm)
{
    // Set after the window was made, so the edition is asked for at each switch and not remembered
    // from the start.
    VMProductBuildMgr::setEdition("KWM");
    login().switchToLoginTab();
    EXPECT_EQ(tab(), "prelogin");
}

// Which web buttons the account allows decides where the relayout puts them;
// the edition hook then leaves only SSO, where the relayout put it.
TEST_F(VPLoginWindowControllerTest, TheSSOButtonKeepsThePlaceTheAllowedButtonsGaveIt)
{
    struct Case {
        bool facebook, google, sso;
        double ssoY;
    };
    const Case cases[] = {
        { true, true, true, 231 },     // stacked for three: 115, 173, 231
        { false, true, true, 195 },    // two: 125, 195
        { false, false, true, 165 },   // one
        { false, false, false, 160 },  // none: its place in the layout
    };
    // The settings ask whether a button is disabled, so each flag of the case is turned round.
    for (const Case& c : cases) {
        ptApp().settingHelper().setAnswer(&ITNPTSettingHelper::IsFacebookLoginDisabled, !c.facebook);
        ptApp().settingHelper().setAnswer(&ITNPTSettingHelper::IsGoogleLoginDisabled, !c.google);
        ptApp().settingHelper().setAnswer(&ITNPTSettingHelper::IsSSOLoginDisable, !c.sso);
        // The answers must be in place by now, since the relayout runs while the new window is
        // loaded.
        auto controller = VPLoginWindowController::create();
        controller->window();
        const LoginWindowOutlets& o = *controller->outlets();
        // Facebook and Google end up hidden even where the case allows them, and SSO shows even
        // where it does not. With Google and SSO allowed, SSO sits at 195 as the second of two,
        // although Google is then hidden.
        EXPECT_TRUE(o.facebookLoginButton->isHidden());
        EXPECT_TRUE(o.googleLoginButton->isHidden());
        EXPECT_FALSE(o.ssoLoginButton->isHidden());
        EXPECT_EQ(o.ssoLoginButton->frame().origin, ui::Point(20, c.ssoY)) << c.facebook << c.google << c.sso;
        controller->cleanUp();
    }
}

TEST_F(VPLoginWindowControllerTest, VisibleWebButtonsStackUpFromTheBottomByTheirCount)
{
    const LoginWindowOutlets& o = outlets();
    // The edition hook hid two of these at the start; all three are shown here to reach the stack
    // of three.
    for (const auto& button : { o.facebookLoginButton, o.googleLoginButton, o.ssoLoginButton })
        button->setHidden(false);
    login().relayoutSpecialLoginButtons();
    EXPECT_EQ(o.facebookLoginButton->frame().origin, ui::Point(20, 115));
    EXPECT_EQ(o.googleLoginButton->frame().origin, ui::Point(20, 173));
    EXPECT_EQ(o.ssoLoginButton->frame().origin, ui::Point(20, 231));
    // One button fewer changes both the start and the step: three stand 58 apart from 115, two
    // stand 70 apart from 125.
    o.facebookLoginButton->setHidden(true);
    login().relayoutSpecialLoginButtons();
    EXPECT_EQ(o.googleLoginButton->frame().origin, ui::Point(20, 125));
    EXPECT_EQ(o.ssoLoginButton->frame().origin, ui::Point(20, 195));
    o.googleLoginButton->setHidden(true);
    o.ssoLoginButton->setHidden(true);
    // Taken after the hiding, so it shows that a relayout with no visible button leaves the frames
    // alone.
    const ui::Rect before = o.ssoLoginButton->frame();
    login().relayoutSpecialLoginButtons();
    EXPECT_EQ(o.ssoLoginButton->frame(), before);
}

TEST_F(VPLoginWindowControllerTest, WebButtonsShareOneWholeWidthOfAtLeast180)
{
    const LoginWindowOutlets& o = outlets();
    // The widest preferred width sets all three, with 180 as the floor and a fraction rounded up:
    // 203.2 gives 204, and three narrow titles give 180.
    double widest = 180;
    for (const auto& button : { o.facebookLoginButton, o.googleLoginButton, o.ssoLoginButton }) {
        widest = std::max(widest, button->preferedWidth());
        EXPECT_EQ(button->frame().size.height, 40);
    }
    for (const auto& button : { o.facebookLoginButton, o.googleLoginButton, o.ssoLoginButton })
        EXPECT_EQ(button->frame().size.width, std::ceil(widest));
}

TEST_F(VPLoginWindowControllerTest, RegisteredDefaultsApplyOnlyWhereNothingIsStored)
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    const base::Dictionary dnd { { "StartHour", base::Value("17") },
                                 { "StartMin", base::Value("0") },
                                 { "EndHour", base::Value("9") },
                                 { "EndMin", base::Value("0") } };
    EXPECT_EQ(defaults->objectForKey("DndSetting"), base::Value(dnd));
    EXPECT_EQ(defaults->stringForKey("LastLoginType"), "");
    EXPECT_TRUE(defaults->boolForKey("VoicePrompt"));
    defaults->setObject(base::Value("google"), "LastLoginType");
    // Making another controller registers the defaults again; the stored "google" must survive
    // that.
    auto another = VPLoginWindowController::create();
    EXPECT_EQ(defaults->stringForKey("LastLoginType"), "google");
    another->cleanUp();
}

TEST_F(VPLoginWindowControllerTest, OnlyTheUsersCloseForgetsTheLastSignInAndQuits)
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setObject(base::Value("sso"), "LastLoginType");
    // Closed by the program, as happens when sign-in goes on elsewhere: the last sign-in is kept
    // and the application runs on.
    login().window()->close();
    EXPECT_EQ(defaults->stringForKey("LastLoginType"), "sso");
    EXPECT_FALSE(app().isTerminated());
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::LoginWindow).arguments, std::tuple(3, QorText("0")));

    // The window has to be on screen again before the user's close can be tried.
    login().showLoginWindow();
    login().window()->performClose();
    EXPECT_EQ(defaults->stringForKey("LastLoginType"), "");
    EXPECT_TRUE(app().isTerminated());
    // One entry for each close and none for showing the window in between.
    EXPECT_EQ(calls().count(&ITNPTAppUICommandLogAPI::LoginWindow), 2u);
}

TEST_F(VPLoginWindowControllerTest, AMiniaturisedSignInWindowIsNotVisibleButStillCloses)
{
    login().window()->miniaturize();
    EXPECT_FALSE(login().isLoginOrAuthWindowVisible());
    EXPECT_EQ(calls().count(&ITNPTAppUICommandLogAPI::LoginWindow), 0u);
    // The window counts as not visible here, so closing must not depend on
    // isLoginOrAuthWindowVisible, or a miniaturised window would be left behind.
    login().closeAllLoginWindows();
    // Closing reports the window closed to the usage log.
    EXPECT_EQ(calls().count(&ITNPTAppUICommandLogAPI::LoginWindow), 1u);
}

TEST_F(VPLoginWindowControllerTest, TheSSOWindowsBackReturnsToTheForm)
{
    // Holding the window itself keeps it at hand for the check after the sign-in controller has
    // let go of its SSO controller.
    const ui::WindowRef sso = showSSOWindow();
    ASSERT_TRUE(sso->isVisible());
    post("kNoti_PT_SSOLogin_Back", {});
    EXPECT_EQ(login().loginSSOController(), nullptr);
    EXPECT_FALSE(sso->isVisible()) << "the SSO window was cleaned up";
    EXPECT_EQ(tab(), "login");
    EXPECT_TRUE(login().window()->isVisible());
}

} // namespace
} // namespace signin::test

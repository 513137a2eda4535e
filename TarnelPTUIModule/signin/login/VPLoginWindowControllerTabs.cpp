/*
 * Moves the sign-in window between its tabs and decides whether that window or a web authorisation
 * or SSO window is in front. Button clicks enter through the bindings made in bindButtons() and
 * mostly end in one of the switchTo methods, which load the window, reset the login flags where a
 * sign-in starts over, and then select a tab by its identifier. The auth, Google and SSO
 * controllers are held in members that are null when unused, and the show, miniaturise and
 * visibility methods choose their window from them. The build edition alters several of these
 * paths.
 */
#include "core/PTManagers.h"
#include "signin/VPLoginWindowController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Dispatch.h"
#include "core/VPLoader.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "signin/VMOnpremChangeDomainWindowController.h"
#include "signin/VMSSOLoginWindowController.h"
#include "signin/VPAuthWindowController.h"
#include "signin/VPGoogleAuth2WindowController.h"
#include "signin/login/LoginWindowOutlets.h"
#include "ui/Application.h"
#include "ui/BindAction.h"

// Tabs, the buttons that move between them, and the sign-in window together
// with the web authorisation and SSO windows.
namespace {

// A null window gives false, so callers can pass the window of a controller that may not exist.
// Miniaturised counts as in use because such a window is still open although it is not visible.
bool isShownOrMiniaturised(const ui::WindowRef& window)
{
    return window && (window->isVisible() || window->isMiniaturized());
}

} // namespace

void VPLoginWindowController::bindButtons()
{
    // The outlets are used without a call to window(), so they must exist before this runs.
    LoginWindowOutlets& o = *m_outlets;
    auto me = self<VPLoginWindowController>();
    using C = VPLoginWindowController;
    ui::bindAction(o.joinMeetingButton, me, &C::clickJoinMeetingButton, "clickJoinMeetingButton:");
    ui::bindAction(o.hostMeetingButton, me, &C::clickHostMeetingButton, "clickHostMeetingButton:");
    ui::bindAction(o.backButton, me, &C::clickBackButton, "clickBackButton:");
    ui::bindAction(o.loginCancelButton, me, &C::clickLoginCancelButton, "clickLoginCancelButton:");
    ui::bindAction(o.errorCancelButton, me, &C::clickErrorCancelButton, "clickErrorCancelButton:");
    ui::bindAction(o.errorRetryButton, me, &C::clickErrorRetryButton, "clickErrorRetryButton:");
    ui::bindAction(o.loginVelausButton, me, &C::clickLoginVelausButton, "clickLoginVelausButton:");
    ui::bindAction(o.facebookLoginButton, me, &C::clickLoginButton, "clickLoginButton:");
    ui::bindAction(o.googleLoginButton, me, &C::clickGoogleLoginButton, "clickGoogleLoginButton:");
    ui::bindAction(o.ssoLoginButton, me, &C::clickLoginWithSSOButton, "clickLoginWithSSOButton:");
    ui::bindAction(o.noAccountButton, me, &C::clickNoAccountButton, "clickNoAccountButton:");
    ui::bindAction(o.forgotPassWordButton, me, &C::clickForgotPassWordButton, "clickForgotPassWordButton:");
    ui::bindAction(o.larkspanLoginVelausButton, me, &C::clickLoginLarkspanButton, "clickLoginLarkspanButton:");
    // The Larkspan and special edition forms share the no-account and forgot-password handlers
    // with the standard form; only their sign-in buttons have handlers of their own.
    ui::bindAction(o.larkspanNoAccountButton, me, &C::clickNoAccountButton, "clickNoAccountButton:");
    ui::bindAction(o.larkspanForgotPassWordButton, me, &C::clickForgotPassWordButton, "clickForgotPassWordButton:");
    ui::bindAction(o.specialEditionLoginVelausButton, me, &C::clickLoginSpecialEditionButton,
                   "clickLoginSpecialEditionButton:");
    ui::bindAction(o.specialEditionNoAccountButton, me, &C::clickNoAccountButton, "clickNoAccountButton:");
    ui::bindAction(o.specialEditionForgotPassWordButton, me, &C::clickForgotPassWordButton, "clickForgotPassWordButton:");
    ui::bindAction(o.kwmErrorICancelButton, me, &C::clickCancelKWMNotEntitled, "clickCancelKWMNotEntitled:");
    ui::bindAction(o.privacyPolicyButton, me, &C::clickPrivacyPolicyButton, "clickPrivacyPolicyButton:");
    ui::bindAction(o.ackTermsButton, me, &C::clickAckTermsButton, "clickAckTermsButton:");
}

std::string VPLoginWindowController::selectedTabIdentifier() const
{
    // Reads m_outlets directly instead of calling window(), so asking for the tab does not load
    // the window. The answer is an empty string before loading or when no tab is selected.
    auto item = m_outlets ? m_outlets->tabView->selectedTabViewItem() : nullptr;
    return item ? item->identifier().stringValue() : std::string();
}

// Runs on each switch to the pre-login or login tab, so going back to either also records the user
// as not logged in, both in the members and in the stored status.
void VPLoginWindowController::resetData()
{
    m_logged = false;
    m_facebookGoogleAuthed = false;
    VPPTUtilHelper::sharedHelper()->savePTLoginStatus(false);
}

void VPLoginWindowController::switchToPreLoginTab()
{
    window();
    // The flags are cleared before the button updates at the end, so those run on the reset state.
    resetData();
    switchToPreLoginTabPSO();
    LoginWindowOutlets& o = *m_outlets;
    o.tabView->selectTabViewItemWithIdentifier(base::Value("prelogin"));
    o.progressIndicator->stopAnimation();
    o.labelStatus->setStringValue("");
    o.errorLabel->setStringValue("");
    o.loginErrorMessage->setHidden(true);
    updateLoginButtonStatus();
    updateJoinMeetingButton();
}

// A call status can arrive before the sign-in window was ever loaded (a
// join from the web shows no sign-in window); the button is set when the
// sign-in tabs are shown.
void VPLoginWindowController::updateJoinMeetingButton()
{
    if (!m_outlets)
        return;
    // Without a module root the button is disabled, the same as when joining by ID is refused.
    auto root = ptmanagers::loader();
    m_outlets->joinMeetingButton->setEnabled(root && root->canJoinByIDNow());
}

// The result must match a tab identifier in the tab view. Merrin and Larkspan builds share one
// form, so both give "merrin_login".
std::string VPLoginWindowController::getLoginTabString() const
{
    if (VMProductBuildMgr::isBuildForMerrin() || VMProductBuildMgr::isBuildForLarkspan())
        return "merrin_login";
    if (VMProductBuildMgr::isBuildForKelmora())
        return "se_login";
    return "login";
}

void VPLoginWindowController::switchToLoginTab()
{
    // KWM builds have no form to show here, so they land on the pre-login tab, which also hides
    // loginErrorMessage.
    if (VMProductBuildMgr::isBuildForKWM()) {
        switchToPreLoginTab();
        return;
    }
    // A false answer ends the switch before the window is loaded or the login flags are touched.
    if (!switchToLoginTabPSO())
        return;
    window();
    resetData();
    LoginWindowOutlets& o = *m_outlets;
    o.tabView->selectTabViewItemWithIdentifier(base::Value(getLoginTabString()));
    o.progressIndicator->stopAnimation();
    o.labelStatus->setStringValue("");
    o.errorLabel->setStringValue("");
}

// The switch is queued on the main queue, so the old tab is still selected when this returns. The
// weak reference lets a queued switch lapse if the controller is gone by then.
void VPLoginWindowController::switchToLoadingTab()
{
    base::dispatch::mainAsync([weak = weakSelf<VPLoginWindowController>()] {
        if (auto controller = weak.lock())
            controller->switchToLoadingTabAction();
    });
}

void VPLoginWindowController::switchToLoadingTabAction()
{
    window();
    LoginWindowOutlets& o = *m_outlets;
    o.tabView->selectTabViewItemWithIdentifier(base::Value("loading"));
    // Stopped first, so the indicator starts afresh even if it was already running.
    o.progressIndicator->stopAnimation();
    o.progressIndicator->startAnimation();
    o.labelStatus->setStringValue(VPBundleHelper::localizedString("Login..."));
}

// Acts at once, unlike switchToLoadingTab(), and must therefore be called on the main thread. It
// leaves the login flags alone; they are reset when the user moves on to another sign-in tab.
void VPLoginWindowController::showErrorMessage(const std::string& text)
{
    window();
    LoginWindowOutlets& o = *m_outlets;
    o.tabView->selectTabViewItemWithIdentifier(base::Value("error"));
    o.errorLabel->setStringValue(text);
    o.progressIndicator->stopAnimation();
}

void VPLoginWindowController::clickHostMeetingButton()
{
    // KWM builds start their sign-in directly from this button, because switchToLoginTab() would
    // only bring them back to the pre-login tab.
    if (VMProductBuildMgr::isBuildForKWM())
        loginKWM();
    else
        switchToLoginTab();
}

void VPLoginWindowController::clickBackButton()
{
    switchToPreLoginTab();
    // The click was made with the pointer over the button, so its entered state is cleared by hand
    // and does not linger until the button is next shown.
    m_outlets->backButton->setEntered(false);
}

void VPLoginWindowController::clickLoginCancelButton() { switchToPreLoginTab(); }

void VPLoginWindowController::clickErrorCancelButton()
{
    LoginWindowOutlets& o = *m_outlets;
    // The message lines of all three forms are hidden, so it does not matter which edition's form
    // comes back.
    o.loginErrorMessage->setHidden(true);
    o.larkspanLoginErrorMessage->setHidden(true);
    o.specialEditionLoginErrorMessage->setHidden(true);
    switchToLoginTab();
}

void VPLoginWindowController::showLoginWindowFront() { window()->makeKeyAndOrderFront(); }

void VPLoginWindowController::showLoginOrAuthWindow()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // A missing app helper counts as no access to the web service. In a join from the web without
    // that access, the sign-in window is shown even if an auth or SSO controller exists.
    if (VPPTUtilHelper::sharedHelper()->isPTJoinByWeb() && !(app && app->canAccessVelaWebservice())) {
        showLoginWindowFront();
        return;
    }
    // The auth controller takes precedence over the SSO one. A controller whose window is neither
    // visible nor miniaturised does not hold the screen, so the sign-in window is shown instead.
    if (m_authWindowController) {
        if (!isShownOrMiniaturised(m_authWindowController->window())) {
            showWindow();
        } else {
            m_authWindowController->showAuth();
            // A close from code does not pass through windowShouldClose(), so handing over to the
            // auth window does not quit the application.
            window()->close();
        }
    } else if (m_loginSSOController) {
        if (!isShownOrMiniaturised(m_loginSSOController->window())) {
            showWindow();
        } else {
            m_loginSSOController->showWindow();
            window()->close();
        }
    } else {
        showLoginWindowFront();
    }
}

// Differs from showJoinMeetingWindow() only in the tab it ends on, and in a KWM build both end on
// the pre-login tab.
void VPLoginWindowController::showLoginWindow()
{
    ui::Application::sharedApplication()->activateIgnoringOtherApps(true);
    showLoginWindowFront();
    switchToLoginTab();
}

void VPLoginWindowController::showJoinMeetingWindow()
{
    ui::Application::sharedApplication()->activateIgnoringOtherApps(true);
    showLoginWindowFront();
    switchToPreLoginTab();
}

void VPLoginWindowController::miniaturizeLoginOrAuthWindow()
{
    // Stays null when no auth or SSO controller exists; then nothing is miniaturised and the
    // sign-in window is just closed.
    ui::WindowRef taken;
    if (m_authWindowController)
        taken = m_authWindowController->window();
    else if (m_loginSSOController)
        taken = m_loginSSOController->window();
    if (isShownOrMiniaturised(taken))
        taken->miniaturize();
    window()->close();
}

bool VPLoginWindowController::isLoginOrAuthWindowVisible()
{
    // The list is built in full before the loop, so window() is called even when the auth window
    // is visible. Miniaturised windows do not count here, unlike in isShownOrMiniaturised().
    for (const ui::WindowRef& candidate :
         { m_authWindowController ? m_authWindowController->window() : nullptr,
           m_loginSSOController ? m_loginSSOController->window() : nullptr, window() })
        if (candidate && candidate->isVisible())
            return true;
    return false;
}

// Takes only the sign-in window off the screen, without closing it, and leaves auth and SSO
// windows as they are. closeAllLoginWindows() is the call that discards those too.
void VPLoginWindowController::hideAllLoginWindows()
{
    if (window()->isVisible())
        window()->orderOut();
}

void VPLoginWindowController::closeAllLoginWindows()
{
    if (isShownOrMiniaturised(window()))
        window()->close();
    cleanupAllAuthWindows();
}

void VPLoginWindowController::cleanupAllAuthWindows()
{
    cleanupAuthWindow();
    cleanupGoogleAuth2Window();
    cleanupSSOLoginWindow();
}

void VPLoginWindowController::cleanupAuthWindow()
{
    // The controller is moved to a local before cleanUp(), so a call back into this class during
    // the clean-up sees no auth window, and a second call does nothing. The two methods below
    // follow the same pattern.
    if (auto controller = std::exchange(m_authWindowController, nullptr))
        controller->cleanUp();
}

void VPLoginWindowController::cleanupGoogleAuth2Window()
{
    if (auto controller = std::exchange(m_googleAuth2WindowController, nullptr))
        controller->cleanUp();
}

void VPLoginWindowController::cleanupSSOLoginWindow()
{
    if (auto controller = std::exchange(m_loginSSOController, nullptr))
        controller->cleanup();
}

void VPLoginWindowController::createSSOLoginWindow()
{
    // The previous SSO controller is cleaned up first; overwriting the member alone would skip its
    // cleanup().
    cleanupSSOLoginWindow();
    // A maker in m_makers, when set, replaces the default controller.
    m_loginSSOController = m_makers.ssoWindow ? m_makers.ssoWindow() : VMSSOLoginWindowController::create();
}

void VPLoginWindowController::ssoLoginBackNotification(const base::Notification&)
{
    // The SSO controller goes first, so that showing the window afterwards finds no SSO window in
    // its place.
    cleanupSSOLoginWindow();
    switchToLoginTab();
    showWindow();
}

void VPLoginWindowController::resetFrameFromAuthWindow(const ui::WindowRef& authWindow)
{
    if (!isShownOrMiniaturised(authWindow))
        return;
    const ui::Rect auth = authWindow->frame();
    const double height = window()->frame().size.height;
    // Lines up the top left corners. The origin is the bottom left corner, so y must allow for the
    // different heights: an auth window at y 200 with height 500 has its top at 700, and a sign-in
    // window of height 400 gets y 300, which puts its top at 700 as well.
    window()->setFrameOrigin(ui::Point(auth.origin.x, auth.origin.y + auth.size.height - height));
}

void VPLoginWindowController::onpremChangeDomain()
{
    if (m_onpremChangeDomainWindowController)
        m_onpremChangeDomainWindowController->showSelf();
}

// Only the user's close comes here; a close from code does not.
bool VPLoginWindowController::windowShouldClose(ui::Window&)
{
    // Closing the window by hand quits the application, so the remembered login type is cleared
    // before terminate() starts that.
    clearLastLoginType();
    ui::Application::sharedApplication()->terminate();
    return true;
}

void VPLoginWindowController::windowWillClose(ui::Window&)
{
    if (VPLogUICommandAdapter* log = VPPTAppInterfaceAdapter::sharedUICommandInstance())
        log->loginWindow(3, "0");
}

void VPLoginWindowController::controlTextDidChange(ui::TextField& field)
{
    // Fields are told apart by identity, not by content. One that is not listed falls through to
    // realNameFieldTextChange(), which is how the phone number and code fields get there; a new
    // form field needs its own branch.
    LoginWindowOutlets& o = *m_outlets;
    if (&field == o.loginUserNameField.get())
        fieldTextChange();
    else if (&field == o.loginPasswordField.get())
        loginPasswordChanged();
    else if (&field == o.larkspanLoginPhoneNumberField.get() || &field == o.larkspanLoginPhoneExtentionField.get()
             || &field == o.larkspanLoginPasswordField.get())
        larkspanFieldTextChange();
    else if (&field == o.specialEditionLoginUserNameField.get() || &field == o.specialEditionLoginPasswordField.get())
        specialEditionFieldTextChange();
    else
        realNameFieldTextChange(field);
}

void VPLoginWindowController::controlKeyUp(ui::TextField& field, const ui::Event&)
{
    // Releasing a key in the password field runs the same handler as a text change, so that
    // handler must tolerate running twice for one keystroke.
    if (m_outlets && &field == m_outlets->loginPasswordField.get())
        loginPasswordChanged();
}

/*
 * Runs the sign-in attempts and passes the results of web sign-in on. A click handler closes open
 * alerts and calls its login method, while replay and retry reach the same methods through
 * dispatchLoginType. The Facebook, Google and SSO methods record m_currentLoginType, try the kept
 * token and, by the answer, show the loading tab, the domain alert or a web sign-in. What the web
 * sign-in yields comes back through the sink methods, which pack it into a dictionary and post it
 * as Noti_AuthSuccessful. Later retries and messenger results rely on the recorded type.
 */
#include "core/PTManagers.h"
#include "signin/VPLoginWindowController.h"

#include <algorithm>

#include "VCommonUI/VMBlockAlert.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Date.h"
#include "base/Strings.h"
#include "base/UserDefaults.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMVelaUsLoginHelper.h"
#include "core/VPFBAuthHelperAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPSettingHelperAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "signin/VMSSOLoginWindowController.h"
#include "signin/login/LoginWindowOutlets.h"
#include "signin/login/SignInTexts.h"
#include "ui/OutsideAddress.h"
#include "web/CookieStore.h"
#include "web/URL.h"
#include "signin/login/SignInHelpers.h"

// The ways of signing in: replay of the saved login type, retry, e-mail,
// Facebook, Google and SSO, each first with the token the business layer kept.
namespace {

// A missing or empty address is skipped quietly, so callers can pass on what the helper gave them.
void openSignInPageInBrowser(const std::optional<std::string>& url)
{
    if (url && !url->empty())
        ui::openOutsideAddress(*url, ui::OutsideAddressKinds::WebPages, "sign in");
}

// The common start of the web sign-in results. They are posted as Noti_AuthSuccessful for failures
// too, so a receiver has to read "logged" and "error" and not go by the notification's name.
base::Dictionary webAuthResult(bool logged, const char* type)
{
    return base::Dictionary { { "logged", base::Value(logged) }, { "type", base::Value(type) } };
}

} // namespace

// A type that matches none of the five does nothing. The true passed for Vela and Larkspan sets a
// replay apart from the Vela button, which passes false.
void VPLoginWindowController::dispatchLoginType(const std::string& type)
{
    if (type == kLoginTypeFacebook)
        loginFB();
    else if (type == kLoginTypeGoogle)
        loginGoogle();
    else if (type == kLoginTypeVelaus)
        loginVelaus(true);
    else if (type == kLoginTypeSSO)
        loginSSOWithLocalToken();
    else if (type == kLoginTypeLarkspan)
        loginLarkspan(true);
}

// The first match in this order wins. No app helper and no match both give an empty result, on
// which allOverAgain starts no sign-in.
std::optional<std::string> VPLoginWindowController::loginTypeFromBusiness()
{
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    if (!app)
        return std::nullopt;
    if (app->isLoginFacebook())
        return kLoginTypeFacebook;
    if (app->isLoginGoogle())
        return kLoginTypeGoogle;
    if (app->isLoginVelaus())
        return kLoginTypeVelaus;
    if (app->isLoginSSO())
        return kLoginTypeSSO;
    if (app->isLoginLarkspan())
        return kLoginTypeLarkspan;
    return std::nullopt;
}

void VPLoginWindowController::performLoginAction()
{
    // The window comes first, as the login methods then switch its tabs.
    showLoginOrAuthWindow();
    dispatchLoginType(base::UserDefaults::standardUserDefaults()->stringForKey(kLastLoginTypeKey).value_or(""));
}

// Returns to the start of sign-in: clears data, takes down the main window and tries again with
// the type the business layer reports, not the one recorded here.
void VPLoginWindowController::allOverAgain()
{
    resetData();
    hideHangoutWindowTabs();
    // The member is emptied before cleanUp runs, so handlers called meanwhile see that there is no
    // main window.
    if (auto main = std::exchange(m_mainWindowController, nullptr))
        main->cleanUp();
    if (!VMProductBuildMgr::isBuildForKWM())
        showLoginWindowFront();
    if (auto type = loginTypeFromBusiness())
        dispatchLoginType(*type);
}

void VPLoginWindowController::clickErrorRetryButton()
{
    resetData();
    // KWM builds have one way to sign in and ignore the recorded type. Elsewhere the member itself
    // is passed by reference and then overwritten by the login method, which is harmless as
    // dispatchLoginType does not read it after a match.
    if (VMProductBuildMgr::isBuildForKWM())
        loginKWM();
    else if (m_currentLoginType)
        dispatchLoginType(*m_currentLoginType);
}

// Called by the Vela, SSO, Facebook and Google click handlers before they sign in. Replays through
// dispatchLoginType do not pass here and leave alerts open.
void VPLoginWindowController::closeAlertsBeforeLogin()
{
    VMBlockAlert::forceCloseAllAlerts();
    if (auto alerts = ptmanagers::alertMgr()) {
        alerts->closeAlertWithType(1);
        alerts->closeAlertWithType(2);
    }
}

// Every click restarts the half-second window in which further clicks are ignored.
void VPLoginWindowController::clickLoginVelausButton()
{
    // With clicks at 100.0, 100.3 and 100.7 seconds just the first signs in: the third comes 0.4
    // after the second, which had moved the stored time. A stored time of 1 or less counts as no
    // earlier click.
    const double now = base::Date::now().timeIntervalSince1970();
    const double previous = std::exchange(m_lastLoginClickTime, now);
    if (previous > 1 && now - previous < kDoubleClickGuard)
        return;
    closeAlertsBeforeLogin();
    loginVelaus(false);
}

void VPLoginWindowController::fieldTextChange() { updateLoginButtonStatus(); }

void VPLoginWindowController::loginPasswordChanged()
{
    if (!m_outlets)
        return;
    const ui::SecureTextFieldRef& field = m_outlets->loginPasswordField;
    const std::string text = field->stringValue();
    // The limit counts UTF-16 units while the string is UTF-8, so the cut position is converted to
    // bytes. Cutting at kMaxPasswordLength bytes would shorten text with accented letters too
    // early.
    if (base::utf16Length(text) > kMaxPasswordLength)
        field->setStringValue(text.substr(0, base::utf8OffsetFromUtf16(text, kMaxPasswordLength)));
    updateLoginButtonStatus();
    // The helper may hold the saved password from setValuesForSwitchAccount, so it has to hear
    // when the user edits the field.
    if (m_loginPassHelper)
        m_loginPassHelper->onPasswordChangedByUser();
}

void VPLoginWindowController::setValuesForSwitchAccount()
{
    // Called for its effect: it loads the window, which has to happen before m_outlets is
    // dereferenced.
    window();
    LoginWindowOutlets& o = *m_outlets;
    // These two builds have their own form, so name and password must both come from the same set
    // of fields.
    const bool specialForm = VMProductBuildMgr::isBuildForKelmora() || VMProductBuildMgr::isBuildForQMX();
    const ui::TextFieldRef userName = specialForm ? o.specialEditionLoginUserNameField : o.loginUserNameField;
    const ui::TextFieldRef password = specialForm ? ui::TextFieldRef(o.specialEditionLoginPasswordField)
                                                  : ui::TextFieldRef(o.loginPasswordField);
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    userName->setStringValue(app ? app->getSavedVelaUserName().value_or("") : "");
    const std::string saved = app ? app->getSavedVelaUserPassword().value_or("") : "";
    if (!saved.empty()) {
        // The field gets six stars whatever the password's length, and the real one goes to the
        // helper. The field's text is therefore not the password until the user types one.
        password->setStringValue("******");
        m_loginPassHelper->beginWithPassword(saved);
    } else {
        password->setStringValue("");
        m_loginPassHelper->reset();
    }
}

void VPLoginWindowController::clickNoAccountButton()
{
    if (VPPTAppHelperAdapter* app = signin_helpers::appHelper())
        app->navWebWithDefaultBrowser(6, "");
}

void VPLoginWindowController::clickForgotPassWordButton()
{
    if (VPPTAppHelperAdapter* app = signin_helpers::appHelper())
        app->navWebWithDefaultBrowser(7, "");
}

void VPLoginWindowController::clickLoginWithSSOButton()
{
    closeAlertsBeforeLogin();
    actionLoginWithSSO();
}

void VPLoginWindowController::actionLoginWithSSO() { loginSSOWithLocalToken(); }

// Anything but 6001 shows the loading tab, also when the SSO window takes over.
void VPLoginWindowController::loginSSOWithLocalToken()
{
    m_currentLoginType = kLoginTypeSSO;
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    const int result = app ? app->loginSSOWithLocalToken() : kLoginAccepted;
    if (result == kLoginRestrictedDomain) {
        showRestrictedLoginDomainAlert();
        return;
    }
    if (result != kLoginAccepted) {
        if (VMProductBuildMgr::isBuildForKWM()) {
            loginKWM();
        } else {
            createSSOLoginWindow();
            window()->close();
            loginSSOWithLocalTokenPSO();
        }
    }
    switchToLoadingTab();
}

void VPLoginWindowController::loginSSOFromWebNotification(const base::Notification& notification)
{
    constexpr std::string_view kMarker = "sso?token=";
    const std::string url = notification.object().stringValue();
    const size_t found = url.find(kMarker);
    if (found == std::string::npos || found + kMarker.size() >= url.size())
        return;
    base::Dictionary info = webAuthResult(true, kLoginTypeSSO);
    info.set("ssoToken", base::Value(url.substr(found + kMarker.size())));
    VPPTSinkEventHandler::asynNotifyDict("Noti_AuthSuccessful", info);
}

void VPLoginWindowController::clickLoginButton()
{
    closeAlertsBeforeLogin();
    loginFB();
}

void VPLoginWindowController::loginFB()
{
    // Recorded before the attempt, so that clickErrorRetryButton and the messenger's result
    // handler know the type even if it fails.
    m_currentLoginType = kLoginTypeFacebook;
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    // Without an app helper the result counts as accepted, so the loading tab is shown and no
    // browser page is opened.
    const int result = app ? app->LoginFacebookWithLocalToken() : kLoginAccepted;
    if (result == kLoginRestrictedDomain)
        showRestrictedLoginDomainAlert();
    else if (result == kLoginAccepted)
        switchToLoadingTab();
    else if (VPFBAuthHelperAdapter* auth = VPPTAppInterfaceAdapter::sharedFBAuthHelperInstance())
        openSignInPageInBrowser(auth->generateFBLoginURL());
}

void VPLoginWindowController::sinkLoginFaceBook(const std::string& token, uint32_t expiresIn, int32_t errorCode,
                                                const std::string& errorString)
{
    const std::optional<std::string> userID = facebookUserIDFromCookie();
    // A failure that arrives once the user is signed in is dropped, so a late answer does not
    // disturb the session.
    if (errorCode != 0 && m_logged)
        return;
    base::Dictionary info = webAuthResult(errorCode == 0, kLoginTypeFacebook);
    std::string error = errorString;
    if (errorCode == 0 && !token.empty()) {
        info.set("accessToken", base::Value(token));
        info.set("expiresIn", base::Value(static_cast<int64_t>(expiresIn)));
        // A single blank stands in when no cookie gives the user id, so the key is present
        // whenever a token is.
        info.set("facebookUserID", base::Value(userID.value_or(" ")));
    } else {
        // Replaces the reported error text with the general, localized one; errorString is passed
        // on just when a token came.
        error = signInFailureText();
    }
    if (!error.empty())
        info.set("error", base::Value(error));
    m_currentLoginType = kLoginTypeFacebook;
    VPPTSinkEventHandler::notifyInfo("Noti_AuthSuccessful", info);
}

// Reads the id from the "c_user" cookie that belongs to the Facebook login address. The address
// serves to select cookies and is not opened. Without a helper or an address there is no id.
std::optional<std::string> VPLoginWindowController::facebookUserIDFromCookie()
{
    VPFBAuthHelperAdapter* auth = VPPTAppInterfaceAdapter::sharedFBAuthHelperInstance();
    const std::optional<std::string> address = auth ? auth->generateFBLoginURL() : std::nullopt;
    if (!address || address->empty())
        return std::nullopt;
    const web::URL url = web::URL::parse(*address);
    std::optional<std::string> found;
    // The loop does not stop at a match, so with several such cookies the last one counts.
    for (const web::HTTPCookie& cookie : web::CookieStore::sharedCookieStorage()->cookiesForURL(url))
        if (cookie.name == "c_user")
            found = cookie.value;
    return found;
}

void VPLoginWindowController::clickGoogleLoginButton()
{
    closeAlertsBeforeLogin();
    loginGoogle();
}

// Same steps as loginFB: loading tab if the kept token is accepted, alert for a restricted domain,
// browser page for other answers.
void VPLoginWindowController::loginGoogle()
{
    m_currentLoginType = kLoginTypeGoogle;
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    const int result = app ? app->LoginGoogleWithLocalToken() : kLoginAccepted;
    if (result == kLoginAccepted)
        switchToLoadingTab();
    else if (result == kLoginRestrictedDomain)
        showRestrictedLoginDomainAlert();
    else if (VPFBAuthHelperAdapter* auth = VPPTAppInterfaceAdapter::sharedFBAuthHelperInstance())
        openSignInPageInBrowser(auth->generateGoogleLoginURL());
}

void VPLoginWindowController::sinkLoginGoogle(const std::string& code, uint32_t errorCode, const std::string& errorString)
{
    // Success needs both a zero error code and a code to hand on; an empty code with error 0 is
    // treated as a failure.
    const bool succeeded = errorCode == 0 && !code.empty();
    if (!succeeded && m_logged)
        return;
    base::Dictionary info = webAuthResult(succeeded, kLoginTypeGoogle);
    const std::string error = succeeded ? errorString : signInFailureText();
    if (!error.empty())
        info.set("error", base::Value(error));
    if (succeeded)
        info.set("googleCode", base::Value(code));
    // Tells the receiver which form the result has: false goes with "googleCode", true with the
    // token pair from sinkLoginGoogleRefreshToken.
    info.set("newType", base::Value(false));
    m_currentLoginType = kLoginTypeGoogle;
    VPPTSinkEventHandler::notifyInfo("Noti_AuthSuccessful", info);
}

void VPLoginWindowController::sinkLoginGoogleRefreshToken(const std::string& accessToken, const std::string& refreshToken,
                                                          int32_t errorCode, const std::string& errorString)
{
    if (errorCode != 0 && m_logged)
        return;
    // The tokens are handed on just as a pair. If either is empty, neither is added and the
    // general failure text goes along.
    const bool tokens = !accessToken.empty() && !refreshToken.empty();
    base::Dictionary info = webAuthResult(errorCode == 0, kLoginTypeGoogle);
    const std::string error = errorCode != 0 || !tokens ? signInFailureText() : errorString;
    if (!error.empty())
        info.set("error", base::Value(error));
    if (errorCode == 0 && tokens) {
        info.set("accessToken", base::Value(accessToken));
        info.set("refreshToken", base::Value(refreshToken));
    }
    info.set("newType", base::Value(true));
    m_currentLoginType = kLoginTypeGoogle;
    VPPTSinkEventHandler::notifyInfo("Noti_AuthSuccessful", info);
}

void VPLoginWindowController::onGoogleWebAccessFail(const base::Notification&)
{
    // With a main window the user is already past sign-in, so the failure is not shown.
    if (!m_mainWindowController)
        showErrorMessage(signInFailureText());
}

void VPLoginWindowController::accountLoginIsLocked()
{
    switchToLoginTab();
    // The text is set before the label is unhidden, so an earlier message does not show up for a
    // moment.
    m_outlets->loginErrorMessage->setStringValue(
        VPBundleHelper::localizedString("Your account has been locked due to multiple failed login attempts"));
    m_outlets->loginErrorMessage->setHidden(false);
}

void VPLoginWindowController::clearLastLoginType()
{
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    // The key is overwritten, not removed. performLoginAction reads it to choose what to replay,
    // and synchronize saves the change at once.
    defaults->setObject(base::Value(""), kLastLoginTypeKey);
    defaults->synchronize();
}

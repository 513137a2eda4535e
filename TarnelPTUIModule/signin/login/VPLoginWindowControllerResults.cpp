/*
 * Turns the result of a sign-in into the next window the user sees, in two stages. A web sign-in
 * result closes the auth windows and hands its token or code to the app helper, whose immediate
 * answer picks the loading tab, the domain alert or the error tab. The later finish notification
 * runs createMainWindow, which replaces the sign-in window with the main one. The stages share
 * m_currentLoginType, set with the request and stored as the last login type at the end, and
 * m_logged, which tells a new result that an older session must be signed out first.
 */
#include "core/PTManagers.h"
#include "signin/VPLoginWindowController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/VMPTAlertMgr.h"
#include "core/VPLoader.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPSettingHelperAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VMSSOLoginWindowController.h"
#include "signin/VPUpdateDownloadWindowController.h"
#include "signin/login/LoginWindowOutlets.h"
#include "signin/login/SignInTexts.h"
#include "ui/Application.h"
#include "ui/Screen.h"
#include "signin/login/SignInHelpers.h"

// The results of signing in: the web sign-in results ("Noti_AuthSuccessful"),
// the completed sign-in that opens the main window, and the alerts for
// restricted sign-in domains.
namespace {

// A missing key reads as empty, and resultFlag likewise reads it as false, so a result with fields
// left out takes the failure branches below without special handling.
std::string resultText(const base::Dictionary& info, const char* key)
{
    const base::Value* found = info.find(key);
    return found ? found->stringValue() : std::string();
}

bool resultFlag(const base::Dictionary& info, const char* key)
{
    const base::Value* found = info.find(key);
    return found && found->boolValue();
}

constexpr double kSettingsAccountDelay = 0.5;
constexpr int kSettingsAccountPage = 5;

} // namespace

// The answer of a request whose outcome follows by notification. A refused
// request must not leave the spinner turning: it shows the error tab.
void VPLoginWindowController::answerLoginRequest(int result)
{
    // Any code besides the two named here, such as the -1 that handleLoggedAuthResult builds, ends
    // on the error tab.
    if (result == kLoginAccepted)
        switchToLoadingTab();
    else if (result == kLoginRestrictedDomain)
        showRestrictedLoginDomainAlert();
    else
        showErrorMessage(signInFailureText());
}

// Handles failures as well as successes: the "logged" flag decides between them.
void VPLoginWindowController::authSuccessfulNotification(const base::Notification& notification)
{
    // Without user info the dictionary is empty, so "logged" reads as false and, unless the PSO
    // hook steps in, the missing "error" key leads back to the login tab.
    const base::Dictionary info = notification.userInfo().value_or(base::Dictionary {});
    const std::string type = resultText(info, "type");
    // The frame must be taken over while the SSO window still exists, that is before
    // cleanupAllAuthWindows, and before this window is shown, so that it appears in its new place.
    if (type == kLoginTypeSSO && m_loginSSOController)
        resetFrameFromAuthWindow(m_loginSSOController->window());
    showWindowPSO();
    cleanupAllAuthWindows();
    if (resultFlag(info, "logged"))
        handleLoggedAuthResult(info, type);
    else
        handleFailedAuthResult(info, type);
}

void VPLoginWindowController::handleLoggedAuthResult(const base::Dictionary& info, const std::string& type)
{
    // The sign-out handler is called directly instead of being posted, so it has returned before
    // the new login type and tokens are stored below.
    if (m_logged) {
        if (auto chat = ptmanagers::chatMgr())
            chat->cleanUp();
        signOutNotification(base::Notification("Noti_SignOut", {}, base::Dictionary { { "param", base::Value(false) } }));
    }
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    if (type == kLoginTypeFacebook) {
        m_currentLoginType = kLoginTypeFacebook;
        m_facebookUserID = resultText(info, "facebookUserID");
        m_facebookAccessToken = resultText(info, "accessToken");
        const base::Value* expires = info.find("expiresIn");
        const int result = app ? app->loginFacebookWithUserID(*m_facebookUserID, *m_facebookAccessToken,
                                                              expires ? expires->intValue() : 0)
                               : kLoginAccepted;
        // An accepted answer counts only with a non-empty access token. For example,
        // kLoginAccepted with an empty token becomes -1 and shows the error tab, while
        // kLoginRestrictedDomain is passed on unchanged so the domain alert can appear.
        const bool accepted = result == kLoginAccepted && !m_facebookAccessToken->empty();
        answerLoginRequest(accepted ? kLoginAccepted : result == kLoginRestrictedDomain ? result : -1);
    } else if (type == kLoginTypeGoogle) {
        m_currentLoginType = kLoginTypeGoogle;
        // The flag tells the two forms of a Google result apart: an access token with a refresh
        // token, or a single authorization code.
        const bool tokens = resultFlag(info, "newType");
        const std::string first = resultText(info, tokens ? "accessToken" : "googleCode");
        const std::string refresh = resultText(info, "refreshToken");
        const int result = !app    ? kLoginAccepted
                           : tokens ? app->LoginGoogleWithAccessToken(first, refresh)
                                    : app->LoginGoogleWithAuthCode(first, false);
        // The refresh token is required only in the token form. With "newType" set, an access
        // token and no refresh token is incomplete and is answered with -1; a lone code is
        // complete.
        const bool complete = !first.empty() && (!tokens || !refresh.empty());
        const bool accepted = result == kLoginAccepted && complete;
        answerLoginRequest(accepted ? kLoginAccepted : result == kLoginRestrictedDomain ? result : -1);
    } else if (type == kLoginTypeSSO) {
        m_currentLoginType = kLoginTypeSSO;
        answerLoginRequest(app ? app->loginWithSSOToken(resultText(info, "ssoToken")) : kLoginAccepted);
    }
}

// The checks run from the special to the general: the PSO hook, a result without an error, the KWM
// refusals, the SSO case, and last the plain error tab. A new case has to stand before the final
// else.
void VPLoginWindowController::handleFailedAuthResult(const base::Dictionary& info, const std::string& type)
{
    const std::string errorId = resultText(info, "err_id");
    if (authSuccessfulNotificationPSO(errorId))
        return;
    // It is the presence of the key that counts, not its text, so an "error" entry with an empty
    // string still goes on to the branches below.
    if (!info.contains("error")) {
        switchToLoginTab();
    } else if (VMProductBuildMgr::isBuildForKWM() && (errorId == "1111" || errorId == "1112")) {
        switchToKWMNotAuthedView(errorId, resultText(info, "error"));
    } else if (type == kLoginTypeSSO && errorId == "2001") {
        // This SSO result ends quietly: its window is cleaned up and the sign-in window returns
        // without an error text.
        cleanupSSOLoginWindow();
        showWindowPSO();
    } else {
        showErrorMessage(resultText(info, "error"));
    }
}

void VPLoginWindowController::createMainWindow()
{
    hideHangoutWindowTabs();
    // Drops delayed calls that are still pending. The settings pop-up is scheduled further down,
    // after this line, so the one from this run survives.
    m_delayed.cancelAll();
    // A repeated finish only sets up the existing main window again; the login type is not stored
    // anew and no second settings pop-up is scheduled.
    if (m_mainWindowController) {
        m_mainWindowController->initUI();
        return;
    }
    m_facebookGoogleAuthed = true;
    m_logged = true;
    VPPTUtilHelper::sharedHelper()->savePTLoginStatus(true);
    bool save = true;
    // The remember-me box matters only for this login type; the others are stored regardless. With
    // the box off, the login type stored earlier stays untouched. A box in any state but Off
    // counts as ticked.
    if (m_currentLoginType == kLoginTypeVelaus)
        save = m_outlets && m_outlets->loginRememberMeField->state() != ui::ControlState::Off;
    if (!m_currentLoginType || m_currentLoginType->empty())
        m_currentLoginType = loginTypeFromBusiness();
    if (save) {
        base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
        defaults->setObject(base::Value(m_currentLoginType.value_or("")), kLastLoginTypeKey);
        defaults->synchronize();
    }
    VPMainWindowController::Makers mainWindowMakers;
    mainWindowMakers.download = [] { return VPUpdateDownloadWindowController::create(); };
    mainWindowMakers.imContent = [] { return VMPTIMContentViewController::create(); };
    mainWindowMakers.sipCalls = [] { return VMSIPCallsViewController::create(); };
    // A maker supplied in m_makers replaces the whole construction, and the three makers prepared
    // above then go unused.
    m_mainWindowController = m_makers.mainWindow ? m_makers.mainWindow() : VPMainWindowController::create(std::move(mainWindowMakers));
    // The reference is weak because this controller already holds the main window controller; a
    // strong one back would keep both alive forever.
    if (m_mainWindowController)
        m_mainWindowController->setLoginWindowController(weakSelf<VPLoginWindowController>());
    // Stays null when no controller could be made, so the placing below is skipped and
    // createMainWindowPSO must be ready for a null window.
    const ui::WindowRef mainWindow = m_mainWindowController ? m_mainWindowController->window() : nullptr;
    if (auto screen = ui::Screen::mainScreen(); screen && mainWindow)
        mainWindow->setFrameOrigin(mainWindowFramePSO(screen->frame(), mainWindow));
    window()->close();
    createMainWindowPSO(mainWindow);
    m_delayed.afterDelay(kSettingsAccountDelay, [this] { popupSettingsAcountAtFirstTimeLogin(); });
    ui::Application::sharedApplication()->requestUserAttention(false);
}

void VPLoginWindowController::popupSettingsAcountAtFirstTimeLogin()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // The settings window opens by itself only while the helper asks for it; marking it as shown
    // afterwards is what keeps later sign-ins from opening it again.
    if (!util->needsSettingsAccountAutoAppeare())
        return;
    openSettingWindow(kSettingsAccountPage);
    util->setSettingsAccountAutoAppeared();
}

// Nothing here tests the login type, so the main window opens whichever way the user signed in. It
// comes first, and the settings window is brought up to date after it.
void VPLoginWindowController::fbLoginFinishedNotification(const base::Notification&)
{
    createMainWindow();
    if (VPLogUICommandAdapter* log = VPPTAppInterfaceAdapter::sharedUICommandInstance())
        log->loginWindow(2, "0");
    if (VMSettingWindowController* settings = m_settingWindowController.get()) {
        settings->restoreStereo();
        settings->loginDidFinished();
        // A hidden settings window is spared the refresh. In a visible one the general page is
        // selected anew only if it is already the current page, so the user is not moved away from
        // another.
        if (settings->isWindowVisible()) {
            settings->updateAudioTab();
            if (settings->getSelectedSettingViewIdentifier() == "general")
                settings->selectToolbarItemWithIdentifier("general");
        }
    }
    if (VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmpMTData().eventChangedWithType(6, 21, base::Value(0));
}

// Joins the domains with line breaks and none at the end: "a", "" and "b" give two lines, a and b.
// No settings helper or no list gives an empty string, which both alerts take to mean that no
// domain is configured.
std::string VPLoginWindowController::restrictedDomainListText()
{
    VPSettingHelperAdapter* settings = VPPTAppInterfaceAdapter::sharedSettingHelperInstance();
    const auto domains = settings ? settings->getRestrctedLoginDomainArray() : std::nullopt;
    std::string list;
    for (const std::string& domain : domains.value_or(std::vector<std::string> {})) {
        // Skipping empty entries avoids blank lines and keeps a list of nothing but empty entries
        // from looking like a configured one.
        if (domain.empty())
            continue;
        if (!list.empty())
            list += "\n";
        list += domain;
    }
    return list;
}

// Without a configured domain there is nothing to list: the sign-in failed
// and the error tab says so, rather than leaving the window as it was.
void VPLoginWindowController::showRestrictedLoginDomainAlert()
{
    const std::string list = restrictedDomainListText();
    if (list.empty()) {
        showErrorMessage(signInFailureText());
        return;
    }
    if (auto alerts = ptmanagers::alertMgr())
        alerts->showAlertWithInfo(restrictedDomainsText() + "\n" + list);
}

// Unlike showRestrictedLoginDomainAlert, this one still has something to say without any domains,
// so the alert appears in any case and the list is added only when there is one.
void VPLoginWindowController::showWebLoginRestrictedDomainAlert()
{
    std::string message
        = VPBundleHelper::localizedString("You are not authorized to start the meeting using the credentials you signed in with.");
    const std::string list = restrictedDomainListText();
    if (!list.empty())
        message += "\n" + restrictedDomainsText() + "\n" + list;
    if (auto alerts = ptmanagers::alertMgr())
        alerts->showAlertWithInfo(message);
}

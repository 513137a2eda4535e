// Sign-in and sign-out events: the browser sign-out, the messenger's reconnect,
// roster and sign-in results, the business sign-in result and the end of a
// sign-out.
#include "core/PTManagers.h"
#include "signin/VPLoginWindowController.h"

#include "VCommonUI/VMBlockAlert.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPAlert.h"
#include "chatlists/VPHUDWindowManager.h"
#include "core/VMWebOperationsHelper.h"
#include "core/VPFBAuthHelperAdapter.h"
#include "core/VPLoader.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/VMCalendarUtilHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VMSSOLoginWindowController.h"
#include "signin/login/SignInHelpers.h"

using signin_helpers::appHelper;
using signin_helpers::localized;

namespace {

constexpr double kHangoutTabsDelay = 5.0;

// Messenger sign-in results.
constexpr int kIMLoginSucceeded = 0;
// Acted on just while there is no main window; see imLoginNotification.
constexpr int kIMAuthenticationFailed = 2;
// Acted on with or without a main window, unlike the other failures.
constexpr int kIMTokenExpired = 3;

// Business sign-in results.
constexpr int kLoginAccountLocked = 1019;
constexpr int kLoginKWMStartOver = 1006;
constexpr int kLoginUseSSO = 2011;
constexpr int kLoginUseGoogle = 2012;
// Both ends belong to the range: 2025 and 2026 are caught, 2024 and 2027 are not.
constexpr int kLoginWebBlockedFirst = 2025;
constexpr int kLoginWebBlockedLast = 2026;

// The in-meeting module closes its status-bar menu when sign-out finished.
constexpr int kBridgeAccountEvent = 6;
constexpr int kBridgeSignOutFinished = 22;

int intParam(const base::Notification& notification) { return VPPTSinkEventHandler::parseNotify(notification).intValue(); }

// A notification without this parameter reads as 0. The web sign-in and sign-out results travel
// here, while messenger results and the browser sign-out's kind are read with intParam.
int wparam(const base::Notification& notification)
{
    return static_cast<int>(VPPTSinkEventHandler::parseWparam(notification).value_or(0));
}

// The pointer is borrowed from the manager's own holder and may be null: test it, use it at once
// and do not store it.
VMChatMgr* chatMgr()
{
    return ptmanagers::chatMgr().get();
}

VMSIPCallHelper* sipCallHelper()
{
    return ptmanagers::sipCallHelper().get();
}

} // namespace

// Opens the provider's own sign-out page. Google and Facebook are told by the notification's
// number, SSO by asking the app helper. If the helper is absent or gives no address, nothing is
// opened.
void VPLoginWindowController::ptLogoutWithBrowserNotification(const base::Notification& notification)
{
    std::optional<std::string> url;
    const int kind = intParam(notification);
    VPFBAuthHelperAdapter* auth = VPPTAppInterfaceAdapter::sharedFBAuthHelperInstance();
    if (kind == kLoginKindGoogle)
        url = auth ? auth->generateGoogleLogoutURL() : std::nullopt;
    else if (kind == kLoginKindFacebook)
        url = auth ? auth->generateFBLogoutURL() : std::nullopt;
    else if (VPPTAppHelperAdapter* app = appHelper(); app && app->isLoginSSO())
        url = app->getSSOLogoutURLString();
    if (!url || url->empty())
        return;
    // Made on first need and then reused for later sign-outs, until cleanUpOwnedWindows drops it.
    if (!m_webOperationsHelper)
        m_webOperationsHelper = VMWebOperationsHelper::create();
    m_webOperationsHelper->initWebViewWithURL(*url);
}

void VPLoginWindowController::fbIMReconnectingNotification(const base::Notification&) { fbIMReconnecting(); }

// Signs in again with the locally kept token of the current type. An answer other than
// kLoginAccepted sends the user through allOverAgain.
void VPLoginWindowController::fbIMReconnecting()
{
    VPPTAppHelperAdapter* app = appHelper();
    // Despite its name the flag gates the whole method, so Vela and SSO sessions are not
    // reconnected either while it is false.
    if (!m_facebookGoogleAuthed || !app || !m_currentLoginType)
        return;
    // This refers into m_currentLoginType, which the login methods reached through allOverAgain
    // overwrite, so do not read it after that call.
    const std::string& type = *m_currentLoginType;
    int answer = 0;
    if (type == kLoginTypeFacebook)
        answer = app->LoginFacebookWithLocalToken();
    else if (type == kLoginTypeGoogle)
        answer = app->LoginGoogleWithLocalToken();
    else if (type == kLoginTypeVelaus)
        answer = app->LoginVelaWithLocalToken();
    else if (type == kLoginTypeSSO)
        answer = app->loginSSOWithLocalToken();
    if (answer != kLoginAccepted)
        allOverAgain();
}

void VPLoginWindowController::bringMainFrameFrontNotification(const base::Notification&)
{
    if (m_mainWindowController)
        displayCorvaneWhenTrayIconClickedPSO();
}

void VPLoginWindowController::imRosterReadyNotification(const base::Notification&)
{
    if (VPHUDWindowManager* hud = VPHUDWindowManager::sharedInstance())
        hud->resetManager();
    if (VPMainWindowController* main = mainWindowController()) {
        main->resetInvitationCallMgr();
        main->updateMyUserInfo();
    }
    // The tabs are updated five seconds later. The bare this is covered by cleanUp, which cancels
    // what m_delayed still holds.
    m_delayed.afterDelay(kHangoutTabsDelay, [this] { updateHangoutWindowTabs(); });
}

// The messenger's connecting, authenticating and negotiating steps: the
// sign-in window shows nothing for them; only the result counts.
void VPLoginWindowController::imLoginProcessNotification(const base::Notification&) { }

// The message is chosen by sign-in type first, then the result decides whether it is shown. With a
// main window just an expired token has an effect and starts sign-in again. Without one, a failure
// leads back to a sign-in step or to the error text.
void VPLoginWindowController::imLoginNotification(const base::Notification& notification)
{
    const int result = intParam(notification);
    const std::string type = m_currentLoginType.value_or("");
    std::string message;
    if (type == kLoginTypeFacebook || type == kLoginTypeGoogle)
        message = localized("Your login attempt was not successful and you need to log in again. If this occurs multiple "
                            "times, contact IT support.");
    else if (type == kLoginTypeVelaus || type == kLoginTypeSSO)
        message = localized("Cannot get your favorite information, Please check your network connection.");
    else if (type == kLoginTypeLarkspan)
        message = localized("Please check your network connection. Then click Retry to re-connect.");
    const bool hasMain = m_mainWindowController != nullptr;
    if (result == kIMLoginSucceeded)
        return;
    // Must come before the main window test below, which would otherwise swallow the expired
    // token.
    if (result == kIMTokenExpired) {
        if (hasMain)
            allOverAgain();
        else
            showErrorMessage(message);
        return;
    }
    if (hasMain)
        return;
    // Example without a main window: result 2 returns Vela and Larkspan to the login tab and
    // starts SSO again, while for Google it falls through to the error message.
    if (result == kIMAuthenticationFailed && (type == kLoginTypeVelaus || type == kLoginTypeLarkspan)) {
        switchToLoginTab();
        imLoginNotificationPSO();
    } else if (result == kIMAuthenticationFailed && type == kLoginTypeSSO) {
        actionLoginWithSSO();
    } else {
        showErrorMessage(message);
    }
}

// Handles the business sign-in result. Codes that need another step from the user return early.
// The accepted code and the codes not named here run on to the common end, which refreshes the
// main window and the calendar type.
void VPLoginWindowController::sinkWebLoginNotification(const base::Notification& notification)
{
    const int result = wparam(notification);
    if (result == kLoginAccountLocked) {
        accountLoginIsLocked();
        return;
    }
    if (result == kLoginAccepted) {
        // Phone and chat are told of the sign-in before the main window is refreshed further down.
        if (VMSIPCallHelper* sip = sipCallHelper())
            sip->onVelaLoginFinished();
        if (VMChatMgr* chat = chatMgr())
            chat->onVelaLoginFinished();
    }
    // Special to KWM builds: elsewhere 1006 is not caught and runs on to the common end.
    if (VMProductBuildMgr::isBuildForKWM() && result == kLoginKWMStartOver) {
        allOverAgain();
        return;
    }
    if (result == kLoginUseSSO) {
        // The click path creates the SSO window if the kept token is not accepted, so the
        // controller is looked at after the call and may still be null.
        clickLoginWithSSOButton();
        if (m_loginSSOController)
            m_loginSSOController->onContinue();
        return;
    }
    if (result == kLoginUseGoogle) {
        clickGoogleLoginButton();
        return;
    }
    if (result >= kLoginWebBlockedFirst && result <= kLoginWebBlockedLast) {
        // The tab is switched first, because the blocking alert holds up this method until it is
        // answered.
        switchToLoginTab();
        // Shown as a blocking alert of its own: the shared alert class has no sheet form.
        auto alert = VMBlockAlert::create();
        alert->alert().setAlertTitle(localized("LN_Alert_Diable_GoogleFacebook_Login_19082"));
        alert->alert().setAlertContent("");
        alert->alert().addButtonWithTitle(localized("OK"), 0, true);
        alert->show();
        return;
    }
    handleURLActionAfterLoginPSO();
    if (VPMainWindowController* main = mainWindowController()) {
        // Without an app helper the call status is passed as 0.
        VPPTAppHelperAdapter* app = appHelper();
        main->updateHangoutButtonHereAndInChatWindowsByStatus(app ? static_cast<int>(app->getCallStatus()) : 0);
        main->updateScheduleButton();
        if (result == kLoginAccepted)
            main->updateMyUserInfo();
    }
    updateCalendarLoginType();
}

// Without a user profile nothing is sent.
void VPLoginWindowController::updateCalendarLoginType()
{
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    auto calendar = ptmanagers::calendarUtilHelper();
    if (!profile || !calendar)
        return;
    // Outlook is asked first and wins: a profile with access to both calendars gives 2, one with
    // just Google gives 1, and one with neither gives 0.
    int type = 0;
    if (profile->velausCanAccessOutlookCalendar())
        type = 2;
    else if (profile->velausCanAccessGoogleCalendar())
        type = 1;
    calendar->setCalendarType(type);
}

// Settings are closed before the other parts hear of the sign-out, and the Settings controller
// gets its final call after phone and chat have been told.
void VPLoginWindowController::logOutFinishedNotification(const base::Notification& notification)
{
    if (m_settingWindowController) {
        m_settingWindowController->closeSettingsWindow();
        m_settingWindowController->disableStereo();
    }
    // Noti_SignOut goes out for a parameter of 1 alone; the remaining steps run for any value.
    if (wparam(notification) == 1)
        VPPTSinkEventHandler::notifyObject("Noti_SignOut", base::Value(false));
    if (VMSIPCallHelper* sip = sipCallHelper())
        sip->onVelaLougoutFinished();
    if (VMChatMgr* chat = chatMgr())
        chat->onVelaLogOut();
    // Tested afresh, since other code has run since the first test and destroySettingWindow
    // empties this member.
    if (m_settingWindowController)
        m_settingWindowController->logoutDidFinished();
    if (VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmpMTData().eventChangedWithType(kBridgeAccountEvent, kBridgeSignOutFinished, base::Value(0));
}

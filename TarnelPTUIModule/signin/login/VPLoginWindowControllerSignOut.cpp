/*
 * Ends a session in a fixed order: what is needed from the old session is read first, then the
 * business layer logs out, the main window is dropped, and the sign-in window is rebuilt from its
 * outlets. Two flags, m_showE2EInfo and m_showSSOInfo, choose the message under the form and are
 * spent when used.
 */
#include "signin/VPLoginWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VPHUDWindowManager.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "signin/login/LoginWindowOutlets.h"
#include "signin/login/SignInHelpers.h"

// Sign-out ("Noti_SignOut", "param": YES when the user switches account):
// the business layer signs out, the main window goes, and the sign-in window
// comes back on its form, with the saved user name or the switched account's.
void VPLoginWindowController::signOutNotification(const base::Notification& notification)
{
    // Called for its effect: the outlets are dereferenced next and may be absent until the window
    // has been loaded.
    window();
    LoginWindowOutlets& o = *m_outlets;
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    if (app && app->isLoginVelaus()) {
        for (const ui::TextFieldRef& field : { ui::TextFieldRef(o.loginPasswordField), ui::TextFieldRef(o.larkspanLoginPasswordField),
                                               ui::TextFieldRef(o.specialEditionLoginPasswordField) })
            field->setStringValue("");
        updateLoginButtonStatus();
    }
    const std::optional<base::Dictionary>& info = notification.userInfo();
    // A notification without user info counts as a plain sign-out.
    const bool switchAccount = info && (*info)["param"].intValue() == 1;
    // Read before logout(), so the name put back at the end does not depend on what logging out
    // does to the saved account.
    const std::string savedName = app ? app->getSavedVelaUserName().value_or("") : "";
    clearLastLoginType();
    if (app)
        app->logout(switchAccount ? 1 : 0);
    hideHangoutWindowTabs();
    // The member is emptied before cleanUp() runs, so code reached from the clean-up finds no main
    // window.
    if (auto main = std::exchange(m_mainWindowController, nullptr))
        main->cleanUp();
    if (m_showE2EInfo) {
        o.loginErrorMessage->setStringValue(signin_helpers::localizedWithNumber(
            "You've been automatically signed out for being inactive %d minutes due to your account security policy.",
            m_logoutMinutes));
        o.loginErrorMessage->setHidden(false);
        m_showE2EInfo = false;
    } else if (m_showSSOInfo) {
        o.loginErrorMessage->setStringValue(VPBundleHelper::localizedString(
            "You have been logged out of your Vela account. Log in again to resume using Vela."));
        o.loginErrorMessage->setHidden(false);
        m_showSSOInfo = false;
    } else {
        // With neither flag set, the line gets its default text back and stays hidden, so no
        // message from an earlier sign-out remains.
        o.loginErrorMessage->setStringValue(VPBundleHelper::localizedString("Email or password error!"));
        o.loginErrorMessage->setHidden(true);
    }
    loginWindowmakeKeyAndOrderFrontPSO();
    cleanupAllAuthWindows();
    if (VPHUDWindowManager* hud = VPHUDWindowManager::sharedInstance())
        hud->resetManager();
    switchToLoginTab();
    if (switchAccount) {
        setValuesForSwitchAccount();
        updateLoginButtonStatus();
    } else {
        o.loginUserNameField->setStringValue(savedName);
    }
}

void VPLoginWindowController::loginWindowmakeKeyAndOrderFrontPSO() { showLoginWindowFront(); }

/*
 * Sets up the e-mail sign-in form for the running edition and carries a login from the button to
 * the business layer. loginVelaus first checks whether the privacy notice must be accepted, then
 * loginVelausAction tries the saved token and falls back to the typed name and password. The
 * notice is a sheet, so in that case the login continues later, from privacyAlertDidEnd. The
 * edition checks decide which buttons show, what counts as a user name and where the join button
 * leads.
 */
#include "signin/VPLoginWindowController.h"

#include <algorithm>

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "base/UserDefaults.h"
#include "core/VMVelaUsLoginHelper.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "signin/VMSSOLoginWindowController.h"
#include "signin/login/LoginWindowOutlets.h"
#include "signin/login/PrivacyNotice.h"
#include "ui/Alert.h"
#include "ui/Application.h"
#include "signin/login/SignInHelpers.h"

// The running edition's versions of the controller's hooks and of the
// e-mail form's methods.
namespace {

constexpr const char* kIncorrectPassword = "Username or Password is incorrect, please try again.";

} // namespace

void VPLoginWindowController::initPSOUI()
{
    LoginWindowOutlets& o = *m_outlets;
    o.velausLogoImageView->setHidden(false);
    o.googleLoginButton->setHidden(true);
    o.facebookLoginButton->setHidden(true);
    o.ssoLoginButton->setHidden(false);
    // Pelto keeps its sign-up controls and the existing layout, hence the early return before the
    // hiding and layOutFormPSO below.
    if (VMProductBuildMgr::isBuildForPelto()) {
        o.joinMeetingButton->setTitle(signin_helpers::localized("Sign Up"));
        o.loginUserNameField->setPlaceholderString(signin_helpers::localized("Phone Number/Email"));
        return;
    }
    const ui::ViewRef signUpAndSeparators[] = { o.loginOrbeforeSignUp, o.noAccountButton, o.loginSignupRightParentheses,
                                                o.loginLeftLineBox, o.loginRightLineBox, o.loginRightOr };
    for (const ui::ViewRef& view : signUpAndSeparators)
        view->setHidden(true);
    if (VMProductBuildMgr::isBuildForNordale()) {
        // Undoes the setHidden(false) above: Nordale is the one edition here that ends without the
        // SSO button.
        o.ssoLoginButton->setHidden(true);
    } else {
        o.joinMeetingButton->setTitle(signin_helpers::localized("Join a Meeting"));
        o.loginUserNameField->setPlaceholderString(signin_helpers::localized("Email"));
    }
    layOutFormPSO();
}

// The form centred in a 530 x 290 holder; skipped when the title has no holder.
void VPLoginWindowController::layOutFormPSO()
{
    LoginWindowOutlets& o = *m_outlets;
    ui::ViewRef form = o.loginLoginTitle->superview();
    ui::ViewRef holder = form ? form->superview() : nullptr;
    if (!holder)
        return;
    holder->setFrame(ui::Rect(0, 0, 530, 290));
    // The user name field's width sets one left edge for all the rows, so they line up even if
    // their widths differ. A 230-point field gives x = (530 - 230) / 2 = 150.
    const double x = (holder->frame().size.width - o.loginUserNameField->frame().size.width) / 2;
    for (const ui::ViewRef& view : { ui::ViewRef(o.loginUserNameField), ui::ViewRef(o.loginPasswordField),
                                     ui::ViewRef(o.loginLoginTitle), ui::ViewRef(o.loginRememberMeField) }) {
        const ui::Rect frame = view->frame();
        view->setFrame(ui::Rect(x, frame.origin.y, frame.size.width, frame.size.height));
    }
    o.forgotPassWordButton->setFrame(ui::Rect(x, 111, 156, 20));
    o.loginErrorMessage->setFrame(ui::Rect(x, 55, 235, 52));
}

void VPLoginWindowController::initLocalStringsPSO() { m_outlets->loginErrorMessage->setStringValue(signin_helpers::localized(kIncorrectPassword)); }

void VPLoginWindowController::updateLoginButtonStatus()
{
    // The form may not exist yet when this is called; without outlets there is no button to
    // update.
    if (!m_outlets)
        return;
    LoginWindowOutlets& o = *m_outlets;
    const std::string userName = signin_helpers::trimmed(o.loginUserNameField);
    const std::string password = signin_helpers::trimmed(o.loginPasswordField);
    // An e-mail address is accepted in every edition, a phone number only in Pelto. A valid name
    // with a blank password still leaves the button disabled.
    const bool acceptable = !userName.empty()
        && (VMUtil::isValidEmail(userName) || (VMProductBuildMgr::isBuildForPelto() && isValidPhoneNum(userName)));
    o.loginVelausButton->setEnabled(acceptable && !password.empty());
}

// The whole text matches "^1+\d{10}": digits only, at least eleven, and every
// one before the last ten is a 1.
bool VPLoginWindowController::isValidPhoneNum(const std::string& text)
{
    // The length test must come first: it guarantees that end() - 10 below stays inside the string
    // and leaves at least one leading digit to check.
    if (text.size() < 11 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // For "13912345678" only the first 1 is checked and it passes; for "8613912345678" the leading
    // part is "861", which fails.
    return std::all_of(text.begin(), text.end() - 10, [](char c) { return c == '1'; });
}

void VPLoginWindowController::clickJoinMeetingButton()
{
    // In Pelto initPSOUI titles this same button "Sign Up", so it has to lead to account creation
    // there.
    if (VMProductBuildMgr::isBuildForPelto())
        clickNoAccountButton();
    else
        onJoinMeeting();
}

void VPLoginWindowController::loginVelaus(bool useSavedToken)
{
    if (shouldShowPrivacyUpdateAlert())
        showPrivacyUpdateAlertWith(useSavedToken);
    else
        loginVelausAction(useSavedToken);
}

void VPLoginWindowController::loginVelausAction(bool useSavedToken)
{
    // Called for its effect, before the outlets are dereferenced; the returned window is not used.
    window();
    LoginWindowOutlets& o = *m_outlets;
    m_currentLoginType = kLoginTypeVelaus;
    o.loginErrorMessage->setHidden(true);
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // Only an accepted token ends the attempt here. A refused token or a null adapter falls
    // through to the typed name and password.
    if (useSavedToken && app && app->LoginVelaWithLocalToken() == kLoginAccepted) {
        switchToLoadingTab();
        return;
    }
    const std::string userName = signin_helpers::trimmed(o.loginUserNameField);
    std::string password = signin_helpers::trimmed(o.loginPasswordField);
    // The helper's password replaces the typed one when it asks for that and has one. It must be
    // read before reset(), which runs even if the attempt stops at the empty check below, so the
    // substitute serves one attempt.
    if (m_loginPassHelper->shouldUseOriginalPassword() && !m_loginPassHelper->loginPassword().empty())
        password = m_loginPassHelper->loginPassword();
    m_loginPassHelper->reset();
    const bool remember = o.loginRememberMeField->state() == ui::ControlState::On;
    if (userName.empty() || password.empty()) {
        switchToLoginTab();
        return;
    }
    answerLoginRequest(app ? app->LoginVelaWithEmail(userName, password, remember) : kLoginAccepted);
}

void VPLoginWindowController::switchToPreLoginTabPSO()
{
    window();
    m_outlets->tabView->selectTabViewItemWithIdentifier(base::Value("prelogin"));
}

void VPLoginWindowController::loginSSOWithLocalTokenPSO()
{
    // Without an existing SSO controller this does nothing; none is created here.
    if (m_loginSSOController)
        m_loginSSOController->loginSSO();
}

void VPLoginWindowController::imLoginNotificationPSO()
{
    window();
    m_outlets->loginErrorMessage->setStringValue(signin_helpers::localized(kIncorrectPassword));
    // The message stays until something hides it, as loginVelausAction does at the start of the
    // next attempt.
    m_outlets->loginErrorMessage->setHidden(false);
}

void VPLoginWindowController::showWindowPSO() { showWindow(); }

// Top of the screen, 20 points in from its right edge, in single precision.
ui::Point VPLoginWindowController::mainWindowFramePSO(const ui::Rect& screenFrame, const ui::WindowRef& mainWindow)
{
    // A 400 x 600 window on a 1440 x 900 screen at the origin gets x = 1440 - 400 - 20 = 1020 and
    // y = 900 - 600 = 300.
    const ui::Size size = mainWindow->frame().size;
    const float x = static_cast<float>(screenFrame.origin.x) + static_cast<float>(screenFrame.size.width)
        - static_cast<float>(size.width) - 20.0f;
    const float y = static_cast<float>(screenFrame.origin.y) + static_cast<float>(screenFrame.size.height)
        - static_cast<float>(size.height);
    // A side effect beside the calculation: asking for the position also requests the user's
    // attention.
    ui::Application::sharedApplication()->requestUserAttention(false);
    return ui::Point(x, y);
}

void VPLoginWindowController::createMainWindowPSO(const ui::WindowRef& mainWindow)
{
    if (mainWindow)
        mainWindow->makeKeyAndOrderFront();
}

bool VPLoginWindowController::shouldShowPrivacyUpdateAlert()
{
    // The stored flag reads the opposite way to its key: true means the notice was accepted and
    // need not be shown again.
    return VMProductBuildMgr::isBuildForPelto()
        && !base::UserDefaults::standardUserDefaults()->boolForKey(kShowPrivacyUpdateAlertKey);
}

void VPLoginWindowController::showPrivacyUpdateAlertWith(bool useSavedToken)
{
    window();
    auto alert = makePrivacyNoticeAlert();
    // The sheet may end after the controller is gone, so the callback holds it weakly and then
    // does nothing.
    auto weak = weakSelf<VPLoginWindowController>();
    alert->beginSheetModalForWindow(window(), [weak, useSavedToken, alert](ui::ModalResponse code) {
        if (auto controller = weak.lock())
            controller->privacyAlertDidEnd(code, useSavedToken);
    });
}

void VPLoginWindowController::privacyAlertDidEnd(long returnCode, bool useSavedToken)
{
    // Any other answer abandons the login and stores nothing, so the next loginVelaus shows the
    // notice again.
    if (returnCode != ui::kAlertFirstButtonReturn)
        return;
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setBool(true, kShowPrivacyUpdateAlertKey);
    defaults->synchronize();
    // Goes straight to the action, past the check in loginVelaus, with the token choice the user
    // started with.
    loginVelausAction(useSavedToken);
}

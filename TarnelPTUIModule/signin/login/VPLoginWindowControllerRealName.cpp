#include "signin/VPLoginWindowController.h"

#include <algorithm>
#include <optional>
#include <string>

#include "VCommonUI/VMColor.h"
#include "base/NotificationCenter.h"
#include "signin/login/LoginWindowOutlets.h"
#include "signin/login/SignInHelpers.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Window.h"

// Real-name phone verification: the "verify_phone" tab, where the user binds
// an 11-digit mobile number (country code 86) to the account with a 6-digit
// text-message code. The business layer binds and answers with notifications.
namespace {

constexpr size_t kPhoneNumberLength = 11;
constexpr size_t kAuthCodeLength = 6;
constexpr double kRealNameTick = 1.0;
constexpr double kLabelBelowSpinner = 15;

struct VerifyError {
    int code;
    const char* text;
};

constexpr VerifyError kVerifyErrors[] = {
    { 300, "The phone number is not in the correct format. Please try again." },
    { 406, "Your verification code is expired. Please try again after 30 minutes." },
    { 1101, "Failed to send a verification code to your phone number. Please try again later." },
    { 1102, "Your verification code is incorrect. Please try again." },
    { 1103, "Your verification code is incorrect. Please try again." },
    { 1104, "Your phone number has already been linked to another account, please try another phone number." },
    { 20005, "Your account has already been linked to a phone number." },
    { 20006, "You have exceeded the maximum times of sending verification code today." },
};

ui::ColorRef realNameBlue() { return ui::Color::colorWithDeviceRed(13 / 255.0, 112 / 255.0, 235 / 255.0, 1); }

// The failure's error code; none when the notification carries none.
std::optional<int> realNameErrorCode(const base::Notification& notification)
{
    const base::Value* param = notification.userInfo() ? notification.userInfo()->find("param") : nullptr;
    if (!param || !param->isNumber())
        return std::nullopt;
    return param->intValue();
}

// "Resend in %ds" with the seconds left.
std::string resendTitle(int seconds)
{
    return signin_helpers::localizedWithNumber("Resend in %ds", seconds);
}

} // namespace

void VPLoginWindowController::registerRealNameObservers()
{
    observe("kNoti_NeedRealNameAuthentication", &VPLoginWindowController::RealNameAuthenticationNotification);
    observe("kNoti_NeedRealNameAuthentication_VerifySMS", &VPLoginWindowController::RealNameAuthenticationVerifySMSNotification);
    observe("kNoti_RealNameAuthentication_RegPhoneFailed",
            &VPLoginWindowController::RealNameAuthenticationRegPhoneFailedNotification);
    observe("kNoti_RealNameAuthentication_VerifySMSFailed",
            &VPLoginWindowController::RealNameAuthenticationVerifySMSFailedNotification);
    observe("kNoti_NeedRealNameAuthentication_Success", &VPLoginWindowController::RealNameAuthenticationSuccessNotification);
}

// ---- Set-up ----

void VPLoginWindowController::initRealNameLocalString()
{
    RealNameOutlets& r = *m_outlets->realName;
    r.verifyTitle->setStringValue(signin_helpers::localized("Verify Phone Number"));
    r.phoneNumber->setPlaceholderString(signin_helpers::localized("Phone Number"));
    r.authCode->setPlaceholderString(signin_helpers::localized("Verification Code"));
    r.sendCodeButton->setTitle(signin_helpers::localized("Send Code"));
    r.verify->setTitle(signin_helpers::localized("Verify"));
    r.verifybackButton->setTitle(signin_helpers::localized("Back"));
    r.label->setStringValue(signin_helpers::localized("Please wait..."));
}

void VPLoginWindowController::initRealNameUI()
{
    RealNameOutlets& r = *m_outlets->realName;
    signin_helpers::styleBackArrowButton(r.verifybackButton);
    r.verifyTitle->setFont(ui::Font::systemFontOfSize(20));
    r.sendCodeButton->setBordered(false);
    r.sendCodeButton->setFont(ui::Font::boldSystemFontOfSize(11));
    r.sendCodeButton->setNormalTitleColor(realNameBlue());
    r.sendCodeButton->setEnabled(false);
    r.verify->setBackgroundColor(realNameBlue());
    r.verify->setNormalTitleColor(ui::Color::whiteColor());
    r.verify->setDisableBackgroundColor(ui::Color::colorWithDeviceRed(13 / 255.0, 112 / 255.0, 235 / 255.0, 0.5));
    r.verify->setDisableTitleColor(ui::Color::colorWithDeviceRed(1, 1, 1, 0.7));
    r.verify->setCornerRadius(8);
    for (const auto& field : { r.phoneNumber, r.authCode }) {
        field->setBordered(true);
        field->setFocusRingType(ui::FocusRingType::None);
        field->setDelegate(self<VPLoginWindowController>());
    }
    r.connectingView->setCornerRadius(8);
    r.connectingView->setBackgroundColor(ui::Color::colorWithDeviceRed(0, 0, 0, 0.8));
    r.label->setTextColor(ui::Color::whiteColor());
    auto me = self<VPLoginWindowController>();
    using C = VPLoginWindowController;
    ui::bindAction(r.sendCodeButton, me, &C::onSendCodeButtonClicked, "onSendCodeButtonClicked:");
    ui::bindAction(r.verify, me, &C::onVerifyButtonClicked, "onVerifyButtonClicked:");
    ui::bindAction(r.verifybackButton, me, &C::onVerifyBackButtonClicked, "onVerifyBackButtonClicked:");
    checkVerifyButtonStatus();
}

// ---- Button states ----

void VPLoginWindowController::realNameFieldTextChange(ui::TextField& field)
{
    const RealNameOutlets* r = m_outlets ? m_outlets->realName.get() : nullptr;
    if (r && &field == r->phoneNumber.get())
        phoneNumberChanged();
    else if (r && &field == r->authCode.get())
        authCodeChanged();
}

void VPLoginWindowController::phoneNumberChanged()
{
    checkSendButtonStatus();
    checkVerifyButtonStatus();
}

void VPLoginWindowController::authCodeChanged() { checkVerifyButtonStatus(); }

// Only a number the actions will send enables them: the pattern alone also
// lets through twelve digits beginning "11", which Send Code then ignores.
void VPLoginWindowController::checkSendButtonStatus()
{
    const RealNameOutlets& r = *m_outlets->realName;
    const std::string number = signin_helpers::trimmed(r.phoneNumber);
    r.sendCodeButton->setEnabled(number.size() == kPhoneNumberLength && isValidPhoneNum(number) && m_retryCount <= 0);
}

void VPLoginWindowController::checkVerifyButtonStatus()
{
    const RealNameOutlets& r = *m_outlets->realName;
    const std::string number = signin_helpers::trimmed(r.phoneNumber);
    const std::string code = signin_helpers::trimmed(r.authCode);
    r.verify->setEnabled(number.size() == kPhoneNumberLength && isValidPhoneNum(number) && isValidAuthCode(code));
}

bool VPLoginWindowController::isValidAuthCode(const std::string& text)
{
    return text.size() == kAuthCodeLength && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---- The business layer's answers ----

void VPLoginWindowController::RealNameAuthenticationNotification(const base::Notification&)
{
    switchToVerifyTab();
    window()->makeFirstResponder(m_outlets->realName->phoneNumber);
}

void VPLoginWindowController::RealNameAuthenticationVerifySMSNotification(const base::Notification&)
{
    stopConnectingView();
    stopTimer();
    startTimer();
    switchToVerifyTab();
    window()->makeFirstResponder(m_outlets->realName->authCode);
}

void VPLoginWindowController::RealNameAuthenticationRegPhoneFailedNotification(const base::Notification& notification)
{
    const std::optional<int> code = realNameErrorCode(notification);
    if (!code)
        return;
    stopConnectingView();
    switchToVerifyTab();
    showVerifyErrorMessage(*code, "Send SMS failure");
}

void VPLoginWindowController::RealNameAuthenticationVerifySMSFailedNotification(const base::Notification& notification)
{
    const std::optional<int> code = realNameErrorCode(notification);
    if (!code)
        return;
    stopConnectingView();
    switchToVerifyTab();
    showVerifyErrorMessage(*code, "Bind phone number failed");
}

// The tab stays: what follows comes with the business layer's sign-in events.
void VPLoginWindowController::RealNameAuthenticationSuccessNotification(const base::Notification&)
{
    stopConnectingView();
    resetRealNameVerification();
}

void VPLoginWindowController::switchToVerifyTab()
{
    window();
    m_outlets->tabView->selectTabViewItemWithIdentifier(base::Value("verify_phone"));
}

// A code the table does not know shows the general failure of the request,
// never a stale or empty line.
void VPLoginWindowController::showVerifyErrorMessage(int code, const std::string& fallback)
{
    const auto known = std::find_if(std::begin(kVerifyErrors), std::end(kVerifyErrors),
                                    [code](const VerifyError& error) { return error.code == code; });
    const ui::TextFieldRef& line = m_outlets->realName->errorMessage;
    line->setStringValue(signin_helpers::localized(known != std::end(kVerifyErrors) ? known->text : fallback.c_str()));
    line->setHidden(false);
}

// ---- Buttons ----

void VPLoginWindowController::onSendCodeButtonClicked()
{
    const RealNameOutlets& r = *m_outlets->realName;
    const std::string number = signin_helpers::trimmed(r.phoneNumber);
    if (number.size() != kPhoneNumberLength)
        return;
    startConnectingView();
    if (registerPhoneNum(number, kRealNameCountryCode)) {
        r.errorMessage->setHidden(true);
        return;
    }
    r.errorMessage->setStringValue(signin_helpers::localized("Send SMS failure"));
    r.errorMessage->setHidden(false);
    stopConnectingView();
}

void VPLoginWindowController::onVerifyButtonClicked()
{
    const RealNameOutlets& r = *m_outlets->realName;
    const std::string number = signin_helpers::trimmed(r.phoneNumber);
    const std::string code = signin_helpers::trimmed(r.authCode);
    if (number.size() != kPhoneNumberLength || code.size() != kAuthCodeLength)
        return;
    if (verifyPhoneNume(number, code)) {
        switchToLoadingTab();
        r.errorMessage->setHidden(true);
        return;
    }
    r.errorMessage->setStringValue(signin_helpers::localized("Bind phone number failed"));
    r.errorMessage->setHidden(false);
}

void VPLoginWindowController::onVerifyBackButtonClicked()
{
    LoginWindowOutlets& o = *m_outlets;
    o.realName->verifybackButton->setEntered(false);
    cancelRealNameAuthentication();
    resetRealNameVerification();
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    const std::string savedName = app ? app->getSavedVelaUserName().value_or("") : "";
    if (!savedName.empty()) {
        switchToLoginTab();
        o.loginUserNameField->setStringValue(savedName);
    } else if (o.loginUserNameField->stringValue().empty()) {
        switchToPreLoginTab();
        return;
    } else
        switchToLoginTab();
    o.loginPasswordField->setStringValue("");
}

// Back to idle: no countdown, "Send Code", both fields empty and the number editable.
void VPLoginWindowController::resetRealNameVerification()
{
    const RealNameOutlets& r = *m_outlets->realName;
    stopTimer();
    m_retryCount = 0;
    r.sendCodeButton->setTitle(signin_helpers::localized("Send Code"));
    r.phoneNumber->setEditable(true);
    r.phoneNumber->setStringValue("");
    r.authCode->setStringValue("");
    checkSendButtonStatus();
    checkVerifyButtonStatus();
    r.errorMessage->setHidden(true);
}

// ---- The resend countdown ----

void VPLoginWindowController::startTimer()
{
    m_retryCount = kRealNameResendSeconds;
    m_timer = m_subscriptions.timer(kRealNameTick, true, [this](base::Timer&) { onTimer(); });
}

void VPLoginWindowController::stopTimer()
{
    if (m_timer)
        m_timer->invalidate();
    m_timer = nullptr;
}

void VPLoginWindowController::onTimer()
{
    const RealNameOutlets& r = *m_outlets->realName;
    --m_retryCount;
    r.sendCodeButton->setTitle(resendTitle(m_retryCount));
    r.sendCodeButton->setEnabled(false);
    r.phoneNumber->setEditable(false);
    if (m_retryCount > 0)
        return;
    stopTimer();
    r.sendCodeButton->setTitle(signin_helpers::localized("Resend"));
    r.sendCodeButton->setEnabled(true);
    r.phoneNumber->setEditable(true);
}

// ---- The wait overlay ----

void VPLoginWindowController::startConnectingView()
{
    const RealNameOutlets& r = *m_outlets->realName;
    const ui::ViewRef content = window()->contentView();
    const ui::Rect bounds = content->frame();
    r.connectingView->setFrame(ui::Rect(0, 0, bounds.size.width, bounds.size.height));
    const ui::Size spinner = r.indicator->frame().size;
    const ui::Point spinnerOrigin((bounds.size.width - spinner.width) / 2, (bounds.size.height - spinner.height) / 2);
    r.indicator->setFrame(ui::Rect(spinnerOrigin, spinner));
    const ui::Size label = r.label->frame().size;
    r.label->setFrame(ui::Rect((bounds.size.width - label.width) / 2, spinnerOrigin.y - kLabelBelowSpinner - label.height,
                               label.width, label.height));
    r.indicator->startAnimation();
    r.connectingView->removeFromSuperview();
    content->addSubview(r.connectingView);
}

void VPLoginWindowController::stopConnectingView()
{
    const RealNameOutlets& r = *m_outlets->realName;
    const ui::ViewRef content = window()->contentView();
    if (r.connectingView->superview() == content)
        r.connectingView->removeFromSuperview();
    r.indicator->stopAnimation();
}

// ---- Requests to the business layer ----

bool VPLoginWindowController::registerPhoneNum(const std::string& phoneNumber, const std::string& countryCode)
{
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    return app && app->registerPhoneNum(phoneNumber, countryCode);
}

bool VPLoginWindowController::verifyPhoneNume(const std::string& phoneNumber, const std::string& authCode)
{
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    return app && app->verifyPhoneNume(phoneNumber, authCode);
}

void VPLoginWindowController::cancelRealNameAuthentication()
{
    if (VPPTAppHelperAdapter* app = signin_helpers::appHelper())
        app->cancelRealNameAuthentication();
}

/*
 * Builds the sign-in window and brings it to its first state. loadWindow fills m_outlets, becomes
 * the window's delegate, binds the buttons and passes on to awakeFromNib, which calls the other
 * set-up steps. Those steps read and change the controls through m_outlets, so the window must be
 * built before them. Much of the layout is computed from fitted titles, so the texts have to be in
 * place before anything is measured, and buttons must be hidden before the rest are stacked.
 */
#include "signin/VPLoginWindowController.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPSettingHelperAdapter.h"
#include "signin/login/LoginWindowOutlets.h"
#include "ui/Color.h"
#include "ui/Screen.h"
#include "signin/login/SignInHelpers.h"

// Window set-up: the layout is built, then the texts, the editions' panels,
// the styles and the layout rules run once, in this order.
namespace {

// The three web buttons share one width, and it does not fall below this even when all titles are
// short.
constexpr double kMinWebButtonWidth = 180;
constexpr double kFormatterLimit = 1024;

struct WebButtonStyle {
    // A pointer to the outlet member rather than to a button, so the table can be constant and be
    // applied to whichever outlets exist at run time.
    VMPTLoginStyleButtonRef LoginWindowOutlets::*button;
    const char* image;
    const char* iconColor;
};

// Used for look and width only. The stacking order is set separately in
// relayoutSpecialLoginButtons, so a new web button needs an entry in both places.
constexpr WebButtonStyle kWebButtonStyles[] = {
    { &LoginWindowOutlets::facebookLoginButton, "login_facebook", "507CC0" },
    { &LoginWindowOutlets::googleLoginButton, "login_google", "DF4930" },
    { &LoginWindowOutlets::ssoLoginButton, "login_sso", "30476B" },
};

} // namespace

void VPLoginWindowController::loadWindow()
{
    m_outlets = buildLoginWindow();
    setWindow(m_outlets->window);
    m_outlets->window->setDelegate(self<VPLoginWindowController>());
    // Shown again after every sign-out: closing only hides it.
    m_outlets->window->setReleasedWhenClosed(false);
    // The buttons are bound before awakeFromNib.
    bindButtons();
    awakeFromNib();
}

void VPLoginWindowController::awakeFromNib()
{
    LoginWindowOutlets& o = *m_outlets;
    initLocalStrings();
    adjustWindowInfo();
    // At most one edition panel is set up, that of the first match; a build that matches none
    // keeps the plain window.
    if (VMProductBuildMgr::isBuildForMerrin() || VMProductBuildMgr::isBuildForLarkspan())
        initLarkspansLogin();
    else if (VMProductBuildMgr::isBuildForKelmora())
        initSpecialEditionLogin();
    else if (VMProductBuildMgr::isBuildForKWM())
        initKWMLogin();
    o.versionField->setTextColor(signin_helpers::grey(128));
    o.velausLogoImageView->setImage(signin_helpers::logoImage("Logo_initial"));
    o.velausLogoImageView->setHidden(false);
    ui::Rect logo = o.velausLogoImageView->frame();
    // With y growing upwards, a logo at y 300 and 40 high becomes y 290 and 70 high here, so it
    // reaches down by 10 and up by 20. The Merrin and Larkspan logo keeps its size and only moves
    // down by 10.
    if (VMProductBuildMgr::isBuildForKelmora())
        o.velausLogoImageView->setFrame(ui::Rect(logo.origin.x, logo.origin.y - 10, logo.size.width, logo.size.height + 30));
    else if (VMProductBuildMgr::isBuildForMerrin() || VMProductBuildMgr::isBuildForLarkspan())
        o.velausLogoImageView->setFrame(ui::Rect(logo.origin.x, logo.origin.y - 10, logo.size.width, logo.size.height));
    // These three calls depend on their order: all buttons get a common width, then the disabled
    // ones are hidden, and only then can the visible ones be counted and stacked.
    styleWebLoginButtons();
    hideDisabledWebLoginButtons();
    relayoutSpecialLoginButtons();
    initPSOUI();
    o.errorTipImageView->setImage(signin_helpers::bundleImage("warningIcon"));
    // An unknown version leaves an empty place in the text rather than stopping the set-up.
    const std::string version = VPPTUtilHelper::sharedHelper()->getVelaDisplayingVersionNumber().value_or("");
    o.versionField->setStringValue(base::stringWithFormat(signin_helpers::localized("Version"), { version }));
    layOutSignUpLine();
    wireFields();
    switchToPreLoginTab();
    styleBackButton();
    layOutLoginButtonRow();
    layOutPreLoginButtons();
    initRealNameUI();
}

// Hands the meeting helper its translated words, since that helper is given its texts from here.
// Without the helper the step is skipped.
void VPLoginWindowController::windowDidLoad()
{
    if (VPMeetingHelperAdapter* meetings = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance())
        meetings->setL10String(signin_helpers::localized(" (Privately)"), signin_helpers::localized("From"), signin_helpers::localized("to"), signin_helpers::localized("All Panelists"),
                               signin_helpers::localized(", All Panelists"));
}

void VPLoginWindowController::initLocalStrings()
{
    LoginWindowOutlets& o = *m_outlets;
    o.loginLoginTitle->setStringValue(signin_helpers::localized("Login"));
    o.loginOrbeforeSignUp->setStringValue(signin_helpers::localized("(or"));
    o.noAccountButton->setTitle(signin_helpers::localized("Sign Up"));
    o.loginUserNameField->setPlaceholderString(signin_helpers::localized("Email"));
    o.loginPasswordField->setPlaceholderString(signin_helpers::localized("Password"));
    o.loginErrorMessage->setStringValue(signin_helpers::localized("Email or password error!"));
    // The hook's place matters: it can replace the texts set above, but a title it gave to a
    // control set below would be overwritten.
    initLocalStringsPSO();
    o.loginRememberMeField->setTitle(signin_helpers::localized("Keep me logged in"));
    o.loginVelausButton->setTitle(signin_helpers::localized("Login"));
    o.forgotPassWordButton->setTitle(signin_helpers::localized("Forgot your password?"));
    o.backButton->setTitle(signin_helpers::localized("Back"));
    o.loginCancelButton->setTitle(signin_helpers::localized("Cancel"));
    o.loginRightOr->setStringValue(signin_helpers::localized("Or"));
    o.facebookLoginButton->setTitle(signin_helpers::localized("Login with Facebook"));
    o.googleLoginButton->setTitle(signin_helpers::localized("Login with Google"));
    o.ssoLoginButton->setTitle(signin_helpers::localized("Login with SSO"));
    o.errorInfoTitle->setStringValue(signin_helpers::localized("Connection Failed."));
    o.errorCancelButton->setTitle(signin_helpers::localized("Cancel"));
    o.errorRetryButton->setTitle(signin_helpers::localized("Retry"));
    // Fitted right after its title, because the width of the translated word is not known earlier.
    o.errorRetryButton->sizeToFit();
    o.joinMeetingButton->setTitle(signin_helpers::localized("Join a Meeting"));
    o.hostMeetingButton->setTitle(signin_helpers::localized("Sign In"));
    // The KWM and real-name texts come last, so they prevail over the common ones wherever they
    // touch the same control.
    initKWMLocalStrings();
    initRealNameLocalString();
}

void VPLoginWindowController::adjustWindowInfo()
{
    const ui::WindowRef& window = m_outlets->window;
    // Without a main screen the window keeps the position it was built with and still gets its
    // title.
    if (auto screen = ui::Screen::mainScreen()) {
        const ui::Rect s = screen->frame();
        const ui::Size size = window->frame().size;
        // Centres the window. On a 1440 by 900 screen at 0, 0 a window of 601 by 400 gets x 419,
        // rounded down from 419.5, and y 250; rounding keeps the window off half points.
        window->setFrameOrigin(ui::Point(s.origin.x + std::floor((s.size.width - size.width) / 2),
                                         s.origin.y + std::floor((s.size.height - size.height) / 2)));
    }
    window->setTitle(signin_helpers::localized("Vela Cloud Meetings"));
}

// Works in passes: every button is styled before any is measured, and the widest is known before
// any frame is set.
void VPLoginWindowController::styleWebLoginButtons()
{
    for (const WebButtonStyle& style : kWebButtonStyles) {
        const VMPTLoginStyleButtonRef& button = (*m_outlets).*style.button;
        button->setNormalImage(VPBundleHelper::getImageByName(style.image));
        button->setButtonStyle(VMButton::kStyleRounded);
        button->setBorderColor(VMColor::colorWithRGBString("BCBCBC"));
        button->setBackgroundColor(ui::Color::whiteColor());
        button->setPressBackgoundColor(VMColor::colorWithRGBString("F9F9F9"));
        button->setIconBackgroundWidth(30);
        button->setIconBackgroundColor(VMColor::colorWithRGBString(style.iconColor));
    }
    double width = kMinWebButtonWidth;
    // Hidden buttons are measured too, so the common width does not depend on which sign-in ways
    // are enabled. Preferred widths of 171.5, 203.2 and 160 give 204 after rounding up, while
    // three short titles give 180.
    for (const WebButtonStyle& style : kWebButtonStyles)
        width = std::max(width, ((*m_outlets).*style.button)->preferedWidth());
    width = std::ceil(width);
    for (const WebButtonStyle& style : kWebButtonStyles) {
        const VMPTLoginStyleButtonRef& button = (*m_outlets).*style.button;
        const ui::Rect frame = button->frame();
        button->setFrame(ui::Rect(frame.origin.x, frame.origin.y, width, frame.size.height));
    }
}

// Only hides buttons and never shows one again, so a button hidden elsewhere stays hidden. Without
// the settings helper all are left as they are.
void VPLoginWindowController::hideDisabledWebLoginButtons()
{
    VPSettingHelperAdapter* settings = VPPTAppInterfaceAdapter::sharedSettingHelperInstance();
    if (!settings)
        return;
    if (settings->isGoogleLoginDisabled())
        m_outlets->googleLoginButton->setHidden(true);
    if (settings->isFacebookLoginDisabled())
        m_outlets->facebookLoginButton->setHidden(true);
    if (settings->isSSOLoginDisable())
        m_outlets->ssoLoginButton->setHidden(true);
}

// Facebook lowest, SSO highest (y grows upwards), stacked by how many show.
void VPLoginWindowController::relayoutSpecialLoginButtons()
{
    // May be called before the window is built, in which case there is nothing to arrange.
    if (!m_outlets)
        return;
    const VMPTLoginStyleButtonRef ordered[] = { m_outlets->facebookLoginButton, m_outlets->googleLoginButton,
                                                m_outlets->ssoLoginButton };
    const auto visible = std::count_if(std::begin(ordered), std::end(ordered), [](const auto& b) { return !b->isHidden(); });
    // Despite its name this is the y of the next button to place. The starting value of 90 remains
    // only when no button shows, and then the loop places nothing.
    double height = 90;
    double gap = 0;
    if (visible == 3) {
        height = 115;
        gap = 18;
    } else if (visible == 2) {
        height = 125;
        gap = 30;
    } else if (visible == 1) {
        height = 165;
    }
    for (const auto& button : ordered) {
        if (button->isHidden())
            continue;
        const ui::Size size = button->frame().size;
        button->setFrame(ui::Rect(20, height, size.width, size.height));
        // With buttons 32 high, three visible ones land at y 115, 165 and 215, and two at 125 and
        // 187. A hidden button takes no room: without Facebook, Google moves to the lowest place.
        height += size.height + gap;
    }
}

void VPLoginWindowController::layOutSignUpLine()
{
    LoginWindowOutlets& o = *m_outlets;
    for (const VMButtonRef& button : { o.noAccountButton, o.forgotPassWordButton }) {
        // A button whose title is empty is not in use and keeps its frame and colours.
        if (button->title().empty())
            continue;
        button->setNormalImage(nullptr);
        button->setNormalTitleColor(signin_helpers::grey(165));
        button->setPressTitleColor(signin_helpers::grey(140));
        const ui::Rect frame = button->frame();
        // The width follows the translated title, with 4 points to spare, and must be set before
        // the line is placed from right to left below.
        button->setFrame(ui::Rect(frame.origin.x, frame.origin.y, button->getTitleStringWidth() + 4, 20));
    }
    if (o.noAccountButton->title().empty())
        return;
    const ui::Rect parenthesis = o.loginSignupRightParentheses->frame();
    ui::Rect signUp = o.noAccountButton->frame();
    // The closing parenthesis is the fixed point. If it stands at x 300 and the button is 60 wide,
    // the button goes to 243 and ends at 303, 3 points into the parenthesis frame; an opening
    // label 20 wide then goes to 221.
    signUp.origin.x = parenthesis.origin.x + 3 - signUp.size.width;
    o.noAccountButton->setFrame(signUp);
    ui::Rect orLabel = o.loginOrbeforeSignUp->frame();
    orLabel.origin.x = signUp.origin.x - 2 - orLabel.size.width;
    o.loginOrbeforeSignUp->setFrame(orLabel);
}

void VPLoginWindowController::wireFields()
{
    LoginWindowOutlets& o = *m_outlets;
    auto me = self<VPLoginWindowController>();
    // The conversions bring the password fields to the common field type, so that one list can
    // hold both kinds. All seven fields report to this controller, but only the first two get a
    // length formatter.
    for (const ui::TextFieldRef& field :
         { o.loginUserNameField, ui::TextFieldRef(o.loginPasswordField), o.larkspanLoginPhoneNumberField,
           o.larkspanLoginPhoneExtentionField, ui::TextFieldRef(o.larkspanLoginPasswordField),
           o.specialEditionLoginUserNameField, ui::TextFieldRef(o.specialEditionLoginPasswordField) })
        field->setDelegate(me);
    // Each field has a formatter of its own, kept in the outlets beside the field it serves.
    o.loginUserNameFormatter = VPMaxLengthFormatter::create(kFormatterLimit);
    o.loginPasswordFormatter = VPMaxLengthFormatter::create(kFormatterLimit);
    o.loginUserNameField->setFormatter(o.loginUserNameFormatter);
    o.loginPasswordField->setFormatter(o.loginPasswordFormatter);
}

void VPLoginWindowController::styleBackButton() { signin_helpers::styleBackArrowButton(m_outlets->backButton); }

// The sign-in button ends 6 points right of the password field. When the
// fitted remember-me box reaches into it, it goes down to the row below, and
// the forgot-password link and the error line make room under it.
void VPLoginWindowController::layOutLoginButtonRow()
{
    LoginWindowOutlets& o = *m_outlets;
    // Both controls are fitted to the titles set by initLocalStrings, so this must run after it;
    // the comparison below works with the real widths.
    o.loginVelausButton->sizeToFit();
    o.loginRememberMeField->sizeToFit();
    ui::Rect loginButton = o.loginVelausButton->frame();
    // With the password field ending at 400 and a button 80 wide, the button starts at 326 and
    // ends at 406.
    loginButton.origin.x = o.loginPasswordField->frame().maxX() + 6 - loginButton.size.width;
    const ui::Rect remember = o.loginRememberMeField->frame();
    bool onRowBelow = false;
    // A box that ends exactly where the button begins does not count as reaching into it, so both
    // stay on one row.
    if (remember.maxX() > loginButton.origin.x) {
        // Since y grows upwards, subtracting moves the button down: a box at y 100 and a button 30
        // high give y 66, which leaves 4 points between them.
        loginButton.origin.y = remember.origin.y - loginButton.size.height - 4;
        onRowBelow = true;
    }
    o.loginVelausButton->setFrame(loginButton);
    ui::Rect forgot = o.forgotPassWordButton->frame();
    // The link moves only if the lowered button really meets it, both in height and in width;
    // otherwise it and the error line keep their places.
    if (onRowBelow && forgot.maxY() > loginButton.origin.y && forgot.maxX() > loginButton.origin.x) {
        forgot.origin.y = loginButton.origin.y - forgot.size.height - 4;
        o.forgotPassWordButton->setFrame(forgot);
        ui::Rect error = o.loginErrorMessage->frame();
        // The error line keeps its lower edge and gives up height at the top, ending 5 points
        // under the link. With the link at y 42 and the line at y 10 it becomes 27 high; when no
        // room is left the height is 0, not negative.
        error.size.height = std::max(0.0, forgot.origin.y - 5 - error.origin.y);
        o.loginErrorMessage->setFrame(error);
    }
}

void VPLoginWindowController::layOutPreLoginButtons()
{
    LoginWindowOutlets& o = *m_outlets;
    // Both frames are saved before sizeToFit changes them, because the original positions and
    // heights are put back at the end and only the width is allowed to grow.
    const ui::Rect layoutJoin = o.joinMeetingButton->frame();
    const ui::Rect layoutHost = o.hostMeetingButton->frame();
    o.joinMeetingButton->sizeToFit();
    o.hostMeetingButton->sizeToFit();
    double width = std::max(o.joinMeetingButton->frame().size.width, o.hostMeetingButton->frame().size.width);
    double x = layoutJoin.origin.x;
    // Titles that fit keep the width and x of the join button's layout. Wider ones are centred
    // with at least 20 points on each side: in a 500 wide content view a fitted width of 480 is
    // cut to 460 at x 20, and 300 goes to x 100.
    if (width < layoutJoin.size.width) {
        width = layoutJoin.size.width;
    } else {
        const double contentWidth = o.window->contentView()->bounds().size.width;
        width = std::min(width, contentWidth - 40);
        x = (contentWidth - width) / 2;
    }
    o.joinMeetingButton->setFrame(ui::Rect(x, layoutJoin.origin.y, width, layoutJoin.size.height));
    // The sign-in button takes the same x and width as the join button, so the two stay aligned
    // whichever title is longer.
    o.hostMeetingButton->setFrame(ui::Rect(x, layoutHost.origin.y, width, layoutHost.size.height));
}

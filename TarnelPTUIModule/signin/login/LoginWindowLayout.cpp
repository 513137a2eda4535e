/*
 * Builds the sign-in window and its eight tab pages with fixed frames, and hands back one struct
 * of handles to the views. buildLoginWindow makes the window and passes its content view to
 * buildWindowParts, which adds the background, the tab view and then the pages. Each page comes
 * from lwPage and goes to a build function that fills it and stores the views in the shared
 * LoginWindowOutlets. A frame is relative to its direct parent, so the same numbers mean different
 * places on a page, in the form or in a box. No wording or images are set here.
 */
#include "signin/login/LoginWindowOutlets.h"

#include <string>

#include "VCommonUI/VMViewPlacement.h"
#include "signin/login/VPPreLoginBackView.h"
#include "ui/WindowConstants.h"

// The "LoginWindow" layout, built in code: a 760 x 400 window whose tab view
// fills it, one page per tab identifier. Positions are the layout's own; the
// controller's set-up moves what the editions and the texts ask for.
namespace {

// The window and each page take this size, but many frames below are literals worked out from it.
// The 200 wide meeting buttons, for example, sit at x = (760 - 200) / 2 = 280, so a new width
// would leave them off centre.
constexpr double kWindowWidth = 760;
constexpr double kWindowHeight = 400;
// Also the dividing line of the "login" page: the form takes x 0 to 530 and the web buttons' panel
// the remaining 760 - 530 = 230.
constexpr double kFormWidth = 530;
constexpr double kFormHeight = 290;
constexpr double kFieldWidth = 260;

// Like the other small helpers here, creates one kind of view, places it in the parent and returns
// it with its concrete type, so that the result can go straight into an outlet.
ui::TextFieldRef lwLabel(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::TextField::labelWithString({}), frame, parent, identifier);
}

ui::TextFieldRef lwField(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::TextField::create(), frame, parent, identifier);
}

ui::SecureTextFieldRef lwSecureField(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::SecureTextField::create(), frame, parent, identifier);
}

ui::ButtonRef lwButton(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::Button::buttonWithTitle({}), frame, parent, identifier);
}

// A checkbox is a ui::Button too, so its outlet has the same type as a push button's and only the
// creating call tells them apart.
ui::ButtonRef lwCheckbox(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::Button::checkboxWithTitle({}), frame, parent, identifier);
}

ui::ImageViewRef lwImage(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    return VMPlacedSubview(ui::ImageView::create(), frame, parent, identifier);
}

// Adds a new tab page and returns its still empty view for a builder to fill. Every call adds
// another item, so it must be called once per identifier, and the order of the calls is the order
// of the tabs.
ui::ViewRef lwPage(const ui::TabViewRef& tabView, const char* identifier)
{
    auto item = ui::TabViewItem::create(base::Value(std::string(identifier)));
    auto view = ui::View::create(ui::Rect(0, 0, kWindowWidth, kWindowHeight));
    item->setView(view);
    tabView->addTabViewItem(item);
    return view;
}

void buildPreLogin(LoginWindowOutlets& o, const ui::ViewRef& view)
{
    // Goes in before the other views of the page, which it spans entirely. No outlet keeps it, so
    // it can only be reached through the view tree.
    VMPlacedSubview(VPPreLoginBackView::create(), view->bounds(), view, "preLoginBackView");
    o.joinMeetingButton = VMPlacedSubview(VMAnotherChatButton::create(), ui::Rect(280, 190, 200, 40), view, "joinMeetingButton");
    o.hostMeetingButton = VMPlacedSubview(VMAnotherChatButton::create(), ui::Rect(280, 135, 200, 40), view, "hostMeetingButton");
    o.kwmLogoImageView = lwImage(ui::Rect(330, 260, 100, 60), view, "kwmLogoImageView");
    o.kwmLogoString = lwLabel(ui::Rect(230, 240, 300, 18), view, "kwmLogoString");
    // The logo, its caption and the acknowledgment box start hidden, so the plain page shows just
    // the two meeting buttons until other code reveals them.
    o.kwmLogoImageView->setHidden(true);
    o.kwmLogoString->setHidden(true);
    o.acknowledgmentBox = VMPlacedSubview(ui::Box::create(), ui::Rect(130, 20, 500, 50), view, "acknowledgmentBox");
    o.acknowledgmentBox->setHidden(true);
    // The texts and links are placed in the box's content view, so their frames count from the box
    // and move with it. The links lie evenly around the middle of its 500 width: one ends at 100 +
    // 120 = 220 and the other starts at 280, each 30 away from 250, where the separator is
    // centred.
    auto box = o.acknowledgmentBox->contentView();
    o.acknowledgmentString = lwLabel(ui::Rect(0, 28, 500, 18), box, "acknowledgmentString");
    o.ackSeparatorString = lwLabel(ui::Rect(240, 28, 20, 18), box, "ackSeparatorString");
    o.privacyPolicyButton = lwButton(ui::Rect(100, 0, 120, 20), box, "privacyPolicyButton");
    o.ackTermsButton = lwButton(ui::Rect(280, 0, 120, 20), box, "ackTermsButton");
}

void buildLoginForm(LoginWindowOutlets& o, const ui::ViewRef& view)
{
    // The form fills its holder exactly and starts at its origin, so moving the holder moves the
    // whole form. With the holder at y 60, a field at y 196 in the form lies at 256 on the page.
    o.loginFormHolder = VMPlacedSubview(ui::View::create(), ui::Rect(0, 60, kFormWidth, kFormHeight), view, "loginFormHolder");
    o.loginFormView = VMPlacedSubview(ui::View::create(), ui::Rect(0, 0, kFormWidth, kFormHeight), o.loginFormHolder,
                             "loginFormView");
    const ui::ViewRef& form = o.loginFormView;
    o.backButton = VMPlacedSubview(VMColorfulTitleButton::create(), ui::Rect(10, 262, 60, 20), form, "backButton");
    o.loginLoginTitle = lwLabel(ui::Rect(60, 232, 200, 24), form, "loginLoginTitle");
    o.loginUserNameField = lwField(ui::Rect(60, 196, kFieldWidth, 24), form, "loginUserNameField");
    o.loginPasswordField = lwSecureField(ui::Rect(60, 162, kFieldWidth, 24), form, "loginPasswordField");
    o.loginRememberMeField = lwCheckbox(ui::Rect(60, 136, 150, 20), form, "loginRememberMeField");
    o.loginVelausButton = lwButton(ui::Rect(250, 132, 76, 28), form, "loginVelausButton");
    o.forgotPassWordButton = VMPlacedSubview(VMButton::create(), ui::Rect(60, 111, 156, 20), form, "forgotPassWordButton");
    o.loginErrorMessage = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(60, 55, 235, 52), form,
                                 "loginErrorMessage");
    o.loginCancelButton = lwButton(ui::Rect(340, 20, 80, 28), form, "loginCancelButton");
    // This label, the sign-up button and the closing label form one line of text in three pieces,
    // with gaps of 2: 60 to 90, 92 to 152, 154 to 164. A longer text in one piece means moving
    // those after it.
    o.loginOrbeforeSignUp = lwLabel(ui::Rect(60, 24, 30, 18), form, "loginOrbeforeSignUp");
    o.noAccountButton = VMPlacedSubview(VMButton::create(), ui::Rect(92, 23, 60, 20), form, "noAccountButton");
    o.loginSignupRightParentheses = lwLabel(ui::Rect(154, 24, 10, 18), form, "loginSignupRightParentheses");
    // Despite their names, the two line boxes stand one above the other at x 520, covering y 150
    // to 210 and 90 to 130. The label loginRightOr fills the gap between them, from 132 to 150,
    // and is centred on the same x: 510 + 20 / 2 = 520.
    o.loginLeftLineBox = VMPlacedSubview(ui::Box::create(), ui::Rect(kFormWidth - 10, 150, 1, 60), form, "loginLeftLineBox");
    o.loginRightLineBox = VMPlacedSubview(ui::Box::create(), ui::Rect(kFormWidth - 10, 90, 1, 40), form, "loginRightLineBox");
    o.loginRightOr = lwLabel(ui::Rect(kFormWidth - 20, 132, 20, 18), form, "loginRightOr");
}

void buildWebButtons(LoginWindowOutlets& o, const ui::ViewRef& view)
{
    // Sits beside the form on the same page, so x 20 in the panel is 550 on the page.
    auto panel = VMPlacedSubview(ui::View::create(), ui::Rect(kFormWidth, 0, kWindowWidth - kFormWidth, kWindowHeight), view,
                        "webLoginButtons");
    o.facebookLoginButton = VMPlacedSubview(VMPTLoginStyleButton::create(), ui::Rect(20, 280, 180, 40), panel, "facebookLoginButton");
    o.googleLoginButton = VMPlacedSubview(VMPTLoginStyleButton::create(), ui::Rect(20, 220, 180, 40), panel, "googleLoginButton");
    o.ssoLoginButton = VMPlacedSubview(VMPTLoginStyleButton::create(), ui::Rect(20, 160, 180, 40), panel, "ssoLoginButton");
}

void buildLarkspan(LoginWindowOutlets& o, const ui::ViewRef& view)
{
    o.larkspanLoginImageView = lwImage(ui::Rect(20, 60, 300, 260), view, "larkspanLoginImageView");
    o.larkspanDivShadowImageView = lwImage(ui::Rect(330, 60, 10, 260), view, "larkspanDivShadowImageView");
    o.larkspanLoginLogoImageView = lwImage(ui::Rect(420, 330, 120, 40), view, "larkspanLoginLogoImageView");
    o.larkspanLoginLoginTitle = lwLabel(ui::Rect(380, 290, 200, 24), view, "larkspanLoginLoginTitle");
    o.larkspanLoginCountryName = lwLabel(ui::Rect(380, 260, 200, 20), view, "larkspanLoginCountryName");
    o.larkspanLoginCountryImage = lwImage(ui::Rect(380, 232, 24, 16), view, "larkspanLoginCountryImage");
    o.larkspanLoginCountrySelector = VMPlacedSubview(ui::PopUpButton::create(), ui::Rect(410, 228, 230, 24), view,
                                            "larkspanLoginCountrySelector");
    // The three views have different handle types, and a braced list in a range-for needs a single
    // element type, hence the explicit conversions to ui::ViewRef.
    for (const ui::ViewRef& hidden : { ui::ViewRef(o.larkspanLoginCountryName), ui::ViewRef(o.larkspanLoginCountryImage),
                                       ui::ViewRef(o.larkspanLoginCountrySelector) })
        hidden->setHidden(true);
    // The number and extension fields share the width of one ordinary field: 380 to 550 and 560 to
    // 640, with a gap of 10, match the password field's 380 + 260 = 640 below.
    o.larkspanLoginPhoneNumberField = lwField(ui::Rect(380, 194, 170, 24), view, "larkspanLoginPhoneNumberField");
    o.larkspanLoginPhoneExtentionField = lwField(ui::Rect(560, 194, 80, 24), view, "larkspanLoginPhoneExtentionField");
    o.larkspanLoginPasswordField = lwSecureField(ui::Rect(380, 160, kFieldWidth, 24), view, "larkspanLoginPasswordField");
    o.larkspanLoginRememberMeField = lwCheckbox(ui::Rect(380, 134, 150, 20), view, "larkspanLoginRememberMeField");
    o.larkspanLoginVelausButton = lwButton(ui::Rect(560, 130, 80, 28), view, "larkspanLoginVelausButton");
    o.larkspanForgotPassWordButton = lwButton(ui::Rect(380, 108, 156, 20), view, "larkspanForgotPassWordButton");
    o.larkspanNoAccountButton = lwButton(ui::Rect(380, 84, 100, 20), view, "larkspanNoAccountButton");
    o.larkspanLoginErrorMessage = lwLabel(ui::Rect(380, 50, 260, 30), view, "larkspanLoginErrorMessage");
}

void buildSpecialEdition(LoginWindowOutlets& o, const ui::ViewRef& view)
{
    o.specialEditionLoginImageView = lwImage(ui::Rect(20, 60, 300, 260), view, "specialEditionLoginImageView");
    o.specialEditionDivShadowImageView = lwImage(ui::Rect(330, 60, 10, 260), view, "specialEditionDivShadowImageView");
    o.seLoginTextField = lwLabel(ui::Rect(380, 290, 200, 24), view, "seLoginTextField");
    o.specialEditionLoginUserNameField = lwField(ui::Rect(380, 250, kFieldWidth, 24), view, "specialEditionLoginUserNameField");
    o.specialEditionLoginPasswordField
        = lwSecureField(ui::Rect(380, 216, kFieldWidth, 24), view, "specialEditionLoginPasswordField");
    o.specialEditionLoginRememberMeField = lwCheckbox(ui::Rect(380, 190, 150, 20), view, "specialEditionLoginRememberMeField");
    o.specialEditionLoginVelausButton = lwButton(ui::Rect(560, 186, 80, 28), view, "specialEditionLoginVelausButton");
    o.specialEditionForgotPassWordButton = lwButton(ui::Rect(380, 160, 156, 20), view, "specialEditionForgotPassWordButton");
    o.specialEditionOrLeft = lwLabel(ui::Rect(380, 130, 30, 18), view, "specialEditionOrLeft");
    o.specialEditionNoAccountButton = lwButton(ui::Rect(412, 128, 100, 20), view, "specialEditionNoAccountButton");
    o.specialEditionOrRight = lwLabel(ui::Rect(514, 130, 10, 18), view, "specialEditionOrRight");
    o.specialEditionLoginErrorMessage = lwLabel(ui::Rect(380, 90, 260, 30), view, "specialEditionLoginErrorMessage");
}

// Fills two pages at once. Both parameters have the same type, so swapped arguments would compile
// and put the spinner on the error page.
void buildLoadingAndError(LoginWindowOutlets& o, const ui::ViewRef& loading, const ui::ViewRef& error)
{
    o.progressIndicator = VMPlacedSubview(ui::ProgressIndicator::create(), ui::Rect(364, 200, 32, 32), loading, "progressIndicator");
    o.progressIndicator->setStyle(ui::ProgressIndicatorStyle::Spinning);
    o.labelStatus = lwLabel(ui::Rect(230, 160, 300, 20), loading, "labelStatus");
    o.errorTipImageView = lwImage(ui::Rect(364, 250, 32, 32), error, "errorTipImageView");
    o.errorInfoTitle = lwLabel(ui::Rect(230, 220, 300, 22), error, "errorInfoTitle");
    o.errorLabel = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(180, 130, 400, 80), error, "errorLabel");
    o.errorCancelButton = lwButton(ui::Rect(280, 80, 90, 28), error, "errorCancelButton");
    o.errorRetryButton = lwButton(ui::Rect(390, 80, 90, 28), error, "errorRetryButton");
}

void buildKWMError(LoginWindowOutlets& o, const ui::ViewRef& view)
{
    o.kwmErrorImageView = lwImage(ui::Rect(330, 260, 100, 60), view, "kwmErrorImageView");
    o.kwmErrorInfoContent
        = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(180, 150, 400, 80), view, "kwmErrorInfoContent");
    o.kwmErrorICancelButton = lwButton(ui::Rect(330, 90, 100, 28), view, "kwmErrorICancelButton");
    // Only a rectangle is stored, and no second button is made here. It has the cancel button's x
    // and size but lies 110 higher.
    o.kwmSecondButtonFrame = ui::Rect(330, 200, 100, 28);
}

void buildWindowParts(LoginWindowOutlets& o, const ui::ViewRef& content)
{
    // Added before the tab view, which covers the same area. The tab view draws no background of
    // its own, so that this one can show behind the pages.
    o.loginBackgroundView = VMPlacedSubview(VPLoginBackgroundView::create(), content->bounds(), content, "loginBackgroundView");
    o.tabView = VMPlacedSubview(ui::TabView::create(), content->bounds(), content, "tabView");
    o.tabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    o.tabView->setDrawsBackground(false);
    buildPreLogin(o, lwPage(o.tabView, "prelogin"));
    // Kept in a variable because two builders fill this page; a second lwPage call would add a
    // second "login" tab.
    auto login = lwPage(o.tabView, "login");
    buildLoginForm(o, login);
    buildWebButtons(o, login);
    buildLarkspan(o, lwPage(o.tabView, "merrin_login"));
    buildSpecialEdition(o, lwPage(o.tabView, "se_login"));
    // Both pages are made before the call that fills them. C++ leaves the evaluation order of
    // arguments open, so calling lwPage inside the argument list would leave the order of these
    // two tabs undetermined.
    auto loading = lwPage(o.tabView, "loading");
    auto error = lwPage(o.tabView, "error");
    buildLoadingAndError(o, loading, error);
    buildKWMError(o, lwPage(o.tabView, "kwm_error"));
    o.realName = buildRealNamePage(lwPage(o.tabView, "verify_phone"));
    // The logo and the version label belong to the window's content view, not to a page, so
    // switching tabs does not change them.
    o.velausLogoImageView = lwImage(ui::Rect(330, 330, 100, 50), content, "velausLogoImageView");
    o.versionField = lwLabel(ui::Rect(10, 5, 240, 16), content, "versionField");
}

} // namespace

// The window must exist before its parts, since they are placed in its content view. The style
// leaves out resizing, which fits the fixed frames. The two formatter handles in the returned
// struct are not assigned here, and no tab is selected.
std::shared_ptr<LoginWindowOutlets> buildLoginWindow()
{
    auto outlets = std::make_shared<LoginWindowOutlets>();
    outlets->window = ui::Window::create(ui::Rect(0, 0, kWindowWidth, kWindowHeight),
                                         ui::WindowStyle::Titled | ui::WindowStyle::Closable
                                             | ui::WindowStyle::Miniaturizable);
    buildWindowParts(*outlets, outlets->window->contentView());
    return outlets;
}

/*
 * Runs the partner editions' sign-in forms, from setting up their views to sending the login and
 * showing its errors. The Larkspan and special edition paths share one shape: try the saved token
 * if asked, otherwise read the form, return to the login tab if a required field is blank, and
 * pass the business layer's answer to answerLoginRequest. The KWM path has no form of its own
 * here; it opens the SSO window on the partner's host and has an error page whose layout depends
 * on an error id. The last two methods only note the requests they receive.
 */
#include "signin/VPLoginWindowController.h"

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Locale.h"
#include "base/Strings.h"
#include "core/KWMPartnerLinks.h"
#include "core/LinkButtonStyle.h"
#include "core/VMLarkspanCodeHelper.h"
#include "core/VMVelaUsLoginHelper.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "signin/VMSSOLoginWindowController.h"
#include "signin/login/LoginWindowOutlets.h"
#include "signin/web/VPSignInSites.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "signin/login/SignInHelpers.h"

// The partner editions' panels: the Merrin and Larkspan phone sign-in, the
// Kelmora e-mail form and the KWM edition's SSO-only sign-in.
namespace {

// Shifts the view relative to where it stands, so calling it twice moves the view twice. A
// negative dy lowers the y origin.
void moveViewVertically(const ui::ViewRef& view, double dy)
{
    const ui::Rect frame = view->frame();
    view->setFrame(ui::Rect(frame.origin.x, frame.origin.y + dy, frame.size.width, frame.size.height));
}

} // namespace

void VPLoginWindowController::initLarkspansLogin()
{
    LoginWindowOutlets& o = *m_outlets;
    o.larkspanLoginImageView->setImage(signin_helpers::bundleImage("vm_login_groupvideo"));
    o.larkspanDivShadowImageView->setImage(signin_helpers::bundleImage("div_shadow"));
    link_button_style::styleAsLink(o.larkspanNoAccountButton);
    link_button_style::styleAsLink(o.larkspanForgotPassWordButton);
    initCountryArea();
}

void VPLoginWindowController::initCountryArea()
{
    // Only Larkspan offers a choice of country; the other edition using this panel closes up the
    // space the country row would take.
    if (VMProductBuildMgr::isBuildForLarkspan())
        initLSTitleArea();
    else
        initMerrinTitleArea();
}

// The popup lists the helper's countries in its order; an item's index is
// the country type the business layer knows.
void VPLoginWindowController::initLSTitleArea()
{
    LoginWindowOutlets& o = *m_outlets;
    for (const ui::ViewRef& view : { ui::ViewRef(o.larkspanLoginCountryName), ui::ViewRef(o.larkspanLoginCountryImage),
                                     ui::ViewRef(o.larkspanLoginCountrySelector) })
        view->setHidden(false);
    // Item positions carry meaning here, so leftover items must go before the countries are added,
    // and a repeated call must not append a second list.
    o.larkspanLoginCountrySelector->removeAllItems();
    // The table is filled only while it is empty, so a later call reuses it.
    if (m_larkspanCodeHelper && m_larkspanCodeHelper->countryTable().empty())
        m_larkspanCodeHelper->initCountryCode();
    auto weak = weakSelf<VPLoginWindowController>();
    for (const base::Dictionary& entry : m_larkspanCodeHelper ? m_larkspanCodeHelper->countryTable() : std::vector<base::Dictionary> {}) {
        const base::Value* name = entry.find("countryName");
        if (!name || name->stringValue().empty())
            continue;
        auto item = ui::MenuItem::create(name->stringValue());
        // The item owns this action, so capturing the item strongly would make a cycle that never
        // frees it. Both captures are weak; an expired item arrives in onCountrySelected as null
        // and is ignored there.
        item->setAction([weak, item = std::weak_ptr<ui::MenuItem>(item)](ui::MenuItem&) {
            if (auto controller = weak.lock())
                controller->onCountrySelected(item.lock());
        }, "onCountrySelected:");
        o.larkspanLoginCountrySelector->menu()->addItem(item);
    }
    const int type = getLSInitCountryType();
    // A negative type means that no country could be determined, so nothing is sent to the
    // business layer.
    if (type >= 0)
        if (VPPTAppHelperAdapter* app = signin_helpers::appHelper())
            app->setCountryType(type);
    const long count = o.larkspanLoginCountrySelector->numberOfItems();
    // A type outside the popup selects the first item. With four items, type 2 stays 2, while -1
    // and 7 both become 0.
    const long selected = type >= 0 && type < count ? type : 0;
    o.larkspanLoginCountrySelector->selectItemAtIndex(selected);
    // The flag is set directly rather than through onCountrySelected, which would also send the
    // country type again.
    updateLarkspanFlagByIndex(selected);
}

int VPLoginWindowController::getLSInitCountryType()
{
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    // The same -1 that getSavedCountryType uses for no saved choice; the caller tests for a
    // negative value.
    if (!app)
        return -1;
    const int saved = app->getSavedCountryType();
    // A saved choice wins over the system's region, so the default is worked out only while
    // nothing is saved.
    if (saved != -1)
        return saved;
    // The lookup is given a lower-case code, so a region of "DE" is passed as "de"; a locale
    // without a region counts as "us".
    std::string country = base::asciiLowercase(base::Locale::currentLocale().countryCode());
    if (country.empty())
        country = "us";
    return app->getDefaultCountryTypeByName(country);
}

void VPLoginWindowController::onCountrySelected(const ui::MenuItemRef& item)
{
    if (!item || item->title().empty())
        return;
    // The position is found by title, so two countries with the same title could not be told
    // apart. A negative result means the title is not in the popup.
    const long index = m_outlets->larkspanLoginCountrySelector->indexOfItemWithTitle(item->title());
    if (index < 0)
        return;
    updateLarkspanFlagByIndex(index);
    if (VPPTAppHelperAdapter* app = signin_helpers::appHelper())
        app->setCountryType(static_cast<int>(index));
}

void VPLoginWindowController::updateLarkspanFlagByIndex(long index)
{
    // The conditional yields a temporary vector, which the const reference keeps alive to the end
    // of the method. The flag pointer taken from it below must not be kept longer than that.
    const auto& table = m_larkspanCodeHelper ? m_larkspanCodeHelper->countryTable() : std::vector<base::Dictionary> {};
    // Without a helper the table is empty, so this check rejects every index and the current flag
    // stays.
    if (index < 0 || index >= static_cast<long>(table.size()))
        return;
    const base::Value* flag = table[static_cast<size_t>(index)].find("flag");
    if (!flag)
        return;
    // A name with no matching image leaves the previous flag in place.
    if (auto image = VPBundleHelper::getImageByName(flag->stringValue()))
        m_outlets->larkspanLoginCountryImage->setImage(image);
}

void VPLoginWindowController::initMerrinTitleArea()
{
    LoginWindowOutlets& o = *m_outlets;
    const ui::Rect title = o.larkspanLoginLoginTitle->frame();
    // Measured before the title moves, because the button below must shift by the same amount.
    // With the title at y = 200 and the country name at 170, the distance is 30: the title lands
    // on 170 and a button at 150 on 120.
    const double distance = title.origin.y - o.larkspanLoginCountryName->frame().origin.y;
    o.larkspanLoginLoginTitle->setFrame(
        ui::Rect(title.origin.x, o.larkspanLoginCountryName->frame().origin.y, title.size.width, title.size.height));
    moveViewVertically(o.larkspanNoAccountButton, -distance);
}

void VPLoginWindowController::larkspanFieldTextChange() { updateLarkspanLoginButtonStatus(); }

void VPLoginWindowController::updateLarkspanLoginButtonStatus()
{
    // Only the phone number and password are required. The extension is optional, and the number's
    // format is not checked here.
    LoginWindowOutlets& o = *m_outlets;
    o.larkspanLoginVelausButton->setEnabled(!signin_helpers::trimmed(o.larkspanLoginPhoneNumberField).empty()
                                            && !signin_helpers::trimmed(o.larkspanLoginPasswordField).empty());
}

void VPLoginWindowController::clickLoginLarkspanButton()
{
    // Done only for a click; callers that go to loginLarkspan directly skip it.
    closeAlertsBeforeLogin();
    loginLarkspan(false);
}

void VPLoginWindowController::loginLarkspan(bool useSavedToken)
{
    window();
    m_currentLoginType = kLoginTypeLarkspan;
    m_outlets->larkspanLoginErrorMessage->setHidden(true);
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    // The -1 stands for no token attempt, which leads to the form below. A restricted domain ends
    // in its alert without trying the form, while any other refusal of the token falls back to it.
    const int result = useSavedToken && app ? app->LoginLarkspanWithLocalToken() : -1;
    if (result == kLoginRestrictedDomain)
        showRestrictedLoginDomainAlert();
    else if (result == kLoginAccepted)
        switchToLoadingTab();
    else
        loginLarkspanWithoutToken();
}

void VPLoginWindowController::loginLarkspanWithoutToken()
{
    LoginWindowOutlets& o = *m_outlets;
    // The login type and the hidden error are set again, so this method also works when it is not
    // reached through loginLarkspan.
    m_currentLoginType = kLoginTypeLarkspan;
    o.larkspanLoginErrorMessage->setHidden(true);
    const std::string phone = signin_helpers::trimmed(o.larkspanLoginPhoneNumberField);
    const std::string extension = signin_helpers::trimmed(o.larkspanLoginPhoneExtentionField);
    const std::string password = signin_helpers::trimmed(o.larkspanLoginPasswordField);
    const bool remember = o.larkspanLoginRememberMeField->state() == ui::ControlState::On;
    // Checked again although the button is disabled for blank fields, since a failed token login
    // also arrives here, whatever the form holds.
    if (phone.empty() || password.empty()) {
        switchToLoginTab();
        return;
    }
    // The country goes as its type (the popup's index) in decimal; -1 for none.
    const std::string country = std::to_string(o.larkspanLoginCountrySelector->indexOfSelectedItem());
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    answerLoginRequest(app ? app->LoginLarkspan(phone, extension, password, country, remember) : kLoginAccepted);
}

void VPLoginWindowController::onLoginLarkspanWithoutVela()
{
    switchToLoginTab();
    m_outlets->larkspanLoginErrorMessage->setStringValue(signin_helpers::localized("STR_LARKSPAN_NO_VELA"));
    m_outlets->larkspanLoginErrorMessage->setHidden(false);
}

void VPLoginWindowController::initSpecialEditionLogin()
{
    LoginWindowOutlets& o = *m_outlets;
    o.specialEditionLoginImageView->setImage(signin_helpers::bundleImage("vm_login_groupvideo"));
    o.specialEditionDivShadowImageView->setImage(signin_helpers::bundleImage("div_shadow"));
    link_button_style::styleAsLink(o.specialEditionNoAccountButton);
    link_button_style::styleAsLink(o.specialEditionForgotPassWordButton);
}

void VPLoginWindowController::specialEditionFieldTextChange() { updateSpecialEditionLoginButtonStatus(); }

void VPLoginWindowController::updateSpecialEditionLoginButtonStatus()
{
    // Any non-blank user name will do; unlike updateLoginButtonStatus, this form does not test for
    // an e-mail address.
    LoginWindowOutlets& o = *m_outlets;
    o.specialEditionLoginVelausButton->setEnabled(!signin_helpers::trimmed(o.specialEditionLoginUserNameField).empty()
                                                  && !signin_helpers::trimmed(o.specialEditionLoginPasswordField).empty());
}

void VPLoginWindowController::clickLoginSpecialEditionButton() { loginSpecialEdition(false); }

void VPLoginWindowController::loginSpecialEdition(bool useSavedToken)
{
    window();
    // This form signs in to the same kind of account as the standard e-mail form, so it shares
    // that login type and the same two business layer calls.
    m_currentLoginType = kLoginTypeVelaus;
    m_outlets->specialEditionLoginErrorMessage->setHidden(true);
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    // As in loginLarkspan, -1 means that no token was tried. Unlike loginVelausAction, a
    // restricted domain is answered here with an alert instead of falling back to the form.
    const int result = useSavedToken && app ? app->LoginVelaWithLocalToken() : -1;
    if (result == kLoginRestrictedDomain)
        showRestrictedLoginDomainAlert();
    else if (result == kLoginAccepted)
        switchToLoadingTab();
    else
        loginSpecialEditionWithoutToken();
}

void VPLoginWindowController::loginSpecialEditionWithoutToken()
{
    LoginWindowOutlets& o = *m_outlets;
    m_currentLoginType = kLoginTypeVelaus;
    o.specialEditionLoginErrorMessage->setHidden(true);
    const std::string userName = signin_helpers::trimmed(o.specialEditionLoginUserNameField);
    std::string password = signin_helpers::trimmed(o.specialEditionLoginPasswordField);
    // The helper's password has to be taken before reset() clears the helper, which happens on
    // every attempt, including one that stops at the check below.
    if (m_loginPassHelper->shouldUseOriginalPassword() && !m_loginPassHelper->loginPassword().empty())
        password = m_loginPassHelper->loginPassword();
    m_loginPassHelper->reset();
    const bool remember = o.specialEditionLoginRememberMeField->state() == ui::ControlState::On;
    // Tested after the substitution, so the helper's password can stand in for an empty password
    // field, but nothing stands in for the user name.
    if (userName.empty() || password.empty()) {
        switchToLoginTab();
        return;
    }
    VPPTAppHelperAdapter* app = signin_helpers::appHelper();
    answerLoginRequest(app ? app->LoginVelaWithEmail(userName, password, remember) : kLoginAccepted);
}

void VPLoginWindowController::initKWMLogin()
{
    LoginWindowOutlets& o = *m_outlets;
    const ui::ImageRef logo = signin_helpers::logoImage("KWMMeetings_login_logopng");
    o.velausLogoImageView->setImage(logo);
    o.kwmErrorImageView->setImage(logo);
    // These shifts are relative, so this setup must run once per loaded window; a second run would
    // lower the buttons by 50 points in all.
    moveViewVertically(o.hostMeetingButton, -25);
    moveViewVertically(o.joinMeetingButton, -25);
    moveViewVertically(o.kwmLogoImageView, -15);
    moveViewVertically(o.kwmLogoString, -15);
    o.kwmLogoImageView->setHidden(false);
    o.kwmLogoString->setHidden(false);
    // Remembers the frames as first laid out. They must be taken before updateKWMErrorMsgID
    // changes them, as its "1112" layout restores them.
    m_lsKWMOKButtonInit = o.kwmErrorICancelButton->frame();
    m_lskwmErrorInfoInit = o.kwmErrorInfoContent->frame();
    updateKWMAcknowledgment();
}

void VPLoginWindowController::initKWMLocalStrings()
{
    if (!VMProductBuildMgr::isBuildForKWM())
        return;
    LoginWindowOutlets& o = *m_outlets;
    o.acknowledgmentString->setStringValue(signin_helpers::localized("PT_LOGIN_LOGIN_ACK_INFO"));
    o.ackTermsButton->setTitle(signin_helpers::localized("PT_LOGIN_LOGIN_ACK_TERMS"));
    o.ackSeparatorString->setStringValue(signin_helpers::localized("PT_LOGIN_LOGIN_ACK_SEPARATOR"));
    o.privacyPolicyButton->setTitle(signin_helpers::localized("PT_LOGIN_LOGIN_ACK_POLICY"));
    o.kwmErrorICancelButton->setTitle(signin_helpers::localized("Not Now"));
    o.kwmLogoString->setStringValue(signin_helpers::localized("PT_LOGIN_PRE_LOGIN_KWM_SLOGAN"));
}

void VPLoginWindowController::updateKWMAcknowledgment()
{
    if (!VMProductBuildMgr::isBuildForKWM())
        return;
    LoginWindowOutlets& o = *m_outlets;
    adjustKWMAcknowledgmentButtsons();
    const ui::Rect box = o.acknowledgmentBox->frame();
    // The box sits 3 points below its parent's origin, and the version text is placed from the
    // box's height: a 40-point box reaches up to y = 37 and puts the version field at y = 35.
    o.acknowledgmentBox->setFrame(ui::Rect(box.origin.x, -3, box.size.width, box.size.height));
    o.acknowledgmentBox->setHidden(false);
    const ui::Rect version = o.versionField->frame();
    o.versionField->setFrame(ui::Rect(version.origin.x, box.size.height - 5, version.size.width, version.size.height));
}

void VPLoginWindowController::adjustKWMAcknowledgmentButtsons()
{
    LoginWindowOutlets& o = *m_outlets;
    o.acknowledgmentString->setTextColor(signin_helpers::grey(128));
    o.ackSeparatorString->setTextColor(signin_helpers::grey(128));
    // The links' top edge lies 8 points below the separator's origin. With the separator at y = 30
    // and a button 17 points high, y is 22 and the button's origin 22 - 17 = 5.
    const double y = o.ackSeparatorString->frame().origin.y - 8;
    for (const ui::ButtonRef& button : { o.privacyPolicyButton, o.ackTermsButton }) {
        link_button_style::styleAsLink(button);
        // Read after styling, so a size changed by the link style would be taken into account.
        const ui::Rect frame = button->frame();
        button->setFrame(ui::Rect(frame.origin.x, y - frame.size.height, frame.size.width, frame.size.height));
    }
}

void VPLoginWindowController::loginKWM()
{
    // The sign-in window closes before the SSO window is created, so the two are not open
    // together.
    window()->close();
    createSSOLoginWindow();
    // Tested after createSSOLoginWindow; if there is still no controller, no page is loaded.
    if (m_loginSSOController)
        m_loginSSOController->loadSSOAuthorizePageWithURLString(VPSignInSites::shared()->kwmMeetingsHost());
}

void VPLoginWindowController::clickPrivacyPolicyButton()
{
    kwm_partner::openPrivacyPage();
}

void VPLoginWindowController::clickAckTermsButton()
{
    kwm_partner::openTermsPage();
}

void VPLoginWindowController::clickCancelKWMNotEntitled() { switchToPreLoginTab(); }

void VPLoginWindowController::switchToKWMNotAuthedView(const std::string& errorId, const std::string& message)
{
    window();
    // Text and layout are settled before the tab is selected, so the page does not appear with the
    // previous error.
    updateKWMErrorMsgID(errorId, message);
    m_outlets->tabView->selectTabViewItemWithIdentifier(base::Value("kwm_error"));
}

void VPLoginWindowController::updateKWMErrorMsgID(const std::string& errorId, const std::string& message)
{
    LoginWindowOutlets& o = *m_outlets;
    // The two layouts undo each other: each sets the text frame, the image's visibility, and the
    // button's frame and title. A property changed in one branch must therefore be set in the
    // other too. An id other than these two keeps the layout of the last call.
    if (errorId == "1111") {
        adjustKWMErrorInfoSize(true);
        o.kwmErrorImageView->setHidden(true);
        o.kwmErrorICancelButton->setFrame(o.kwmSecondButtonFrame);
        o.kwmErrorICancelButton->setTitle(signin_helpers::localized("OK"));
    } else if (errorId == "1112") {
        adjustKWMErrorInfoSize(false);
        o.kwmErrorICancelButton->setFrame(m_lsKWMOKButtonInit);
        o.kwmErrorICancelButton->setTitle(signin_helpers::localized("Not Now"));
        o.kwmErrorImageView->setHidden(false);
    }
    // An empty message leaves the earlier text showing.
    if (!message.empty())
        o.kwmErrorInfoContent->setStringValue(message);
}

void VPLoginWindowController::adjustKWMErrorInfoSize(bool centre)
{
    const ui::TextFieldRef& info = m_outlets->kwmErrorInfoContent;
    if (!centre) {
        info->setFrame(m_lskwmErrorInfoInit);
        return;
    }
    auto parent = info->superview();
    if (!parent)
        return;
    const ui::Rect frame = info->frame();
    const double parentWidth = parent->bounds().size.width;
    // The gap on the right is used on both sides. In a 500-point parent, text from x = 120 to 480
    // has a margin of 20 and becomes 460 wide from x = 20. Its right edge stays at 480, so
    // repeating the call changes nothing.
    const double margin = parentWidth - frame.maxX();
    info->setFrame(ui::Rect(margin, frame.origin.y, parentWidth - 2 * margin, frame.size.height));
}

// ---- The partner softphone's requests this client does not carry out ----

void VPLoginWindowController::corvaneLoginWithFullURL(const std::optional<std::string>& loginURL)
{
    // Only the presence of an address is noted, never its text, so the address itself does not
    // reach the record.
    m_externalRequests.note("corvaneLoginWithFullURL", loginURL ? "(a login address)" : "nil");
}

void VPLoginWindowController::showSwitchMeetingConfirm(const std::shared_ptr<VPMeetingItemAdapter>& meeting)
{
    m_externalRequests.note("showSwitchMeetingConfirm", meeting ? "(a meeting)" : "nil");
}

#include "core/VMMeetingErrorWindowController.h"

#include <algorithm>

#include "TNPTUI/CTNPTUI.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "business/IQorConfMgrAPI.h"
#include "core/PTManagers.h"
#include "core/alerts/MeetingErrorTexts.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "signin/VPLoginWindowController.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/OutsideAddress.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {
constexpr const char* kActivatedNotification = "Noti_ActiveConferenceDueToPTActivated";
constexpr const char* kResignActiveNotification = "Noti_VelaApplicationWillResignActive";
constexpr const char* kRestartRequest = "Please kill me and restart the meeting";
constexpr const char* kLeaveMeetingTitle = "Leave Meeting";
constexpr const char* kGenericErrorText = "The meeting has problem. Error code : %d";
constexpr double kErrorWindowWidth = 460;
constexpr double kErrorWindowHeight = 200;
constexpr double kErrorButtonY = 15;
constexpr double kErrorButtonHeight = 32;

std::string localized(std::string_view key) { return VPBundleHelper::localizedString(key); }

bool isSignInCode(int32_t code) { return code == 23 || code == 102; }

bool isWebJoinCode(int32_t code) { return code == 1 || code == 5 || code == 104203; }

VPPTAppHelperAdapter* appHelper() { return VPPTAppInterfaceAdapter::sharedPTAppHelperInstance(); }

bool canAccessWebService() { return appHelper() && appHelper()->canAccessVelaWebservice(); }

VPLoginWindowController* loginController()
{
    return ptmanagers::loginController().get();
}

std::string leaveReasonText(int32_t reason)
{
    switch (reason) {
    case 1:
        return "You are removed by host.";
    case 2:
        return "Host ended the meeting.";
    case 3:
        return "Timed out before host join.";
    case 6:
        return "This meeting has ended as someone has started a new meeting with this account";
    default:
        return {};
    }
}
} // namespace

std::shared_ptr<VMMeetingErrorWindowController> VMMeetingErrorWindowController::create()
{
    std::shared_ptr<VMMeetingErrorWindowController> controller(new VMMeetingErrorWindowController());
    controller->init();
    return controller;
}

VMMeetingErrorWindowController::~VMMeetingErrorWindowController() { m_subscriptions.cancelAll(); }

void VMMeetingErrorWindowController::init()
{
    window(); // the window is loaded at once
    m_subscriptions.observe(kActivatedNotification, nullptr, [this](const base::Notification&) { onVelaWillBecomeActive(); });
    m_subscriptions.observe(kResignActiveNotification, nullptr, [this](const base::Notification&) { onVelaWillResignActive(); });
}

void VMMeetingErrorWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kErrorWindowWidth, kErrorWindowHeight),
                                     ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    m_imageView = ui::ImageView::create(ui::Rect(20, 116, 64, 64));
    m_titleTextField = ui::TextField::labelWithString(localized(kLeaveMeetingTitle));
    m_titleTextField->setFont(ui::Font::boldSystemFontOfSize(14));
    m_titleTextField->setFrame(ui::Rect(100, 156, 340, 24));
    m_contentTextField = ui::TextField::wrappingLabelWithString({});
    m_contentTextField->setFrame(ui::Rect(100, 60, 340, 88));
    m_okButton = ui::Button::buttonWithTitle(localized("Leave"));
    m_okButton->setFrame(ui::Rect(240, kErrorButtonY, 100, kErrorButtonHeight));
    m_cancelButton = ui::Button::buttonWithTitle(localized("Cancel"));
    m_cancelButton->setFrame(ui::Rect(350, kErrorButtonY, 90, kErrorButtonHeight));
    for (const ui::ViewRef& view : { ui::ViewRef(m_imageView), ui::ViewRef(m_titleTextField), ui::ViewRef(m_contentTextField),
                                     ui::ViewRef(m_okButton), ui::ViewRef(m_cancelButton) })
        window->contentView()->addSubview(view);
    window->setLevel(VMUtil::getModalPanelWindowLevel());
    // The one window is shown again for every later failure.
    window->setReleasedWhenClosed(false);
    setWindow(window);
    window->setDelegate(self<VMMeetingErrorWindowController>());
    ui::bindAction(m_okButton, self<VMMeetingErrorWindowController>(), &VMMeetingErrorWindowController::onOKButtonClicked,
                   "onOKButtonClicked:");
    ui::bindAction(m_cancelButton, self<VMMeetingErrorWindowController>(),
                   &VMMeetingErrorWindowController::onCancelButtonClicked, "onCancelButtonClicked:");
}

void VMMeetingErrorWindowController::showWithErrorCode(int32_t code, int32_t maxCount, int32_t errNo,
                                                       const std::optional<std::string>& webURL)
{
    m_errorCode = code;
    m_webClientURL.reset();
    if (isWebJoinCode(code))
        m_webClientURL = webURL;
    const Prompt prompt = promptForErrorCode(code, maxCount, errNo);
    if (code == 23)
        updateButtonStatePSO();
    present(prompt);
}

VMMeetingErrorWindowController::Prompt VMMeetingErrorWindowController::promptForErrorCode(int32_t code, int32_t maxCount,
                                                                                          int32_t errNo)
{
    if (m_webClientURL)
        return webJoinPrompt(errNo);
    if (code == 23)
        return signInHintPrompt("Dear Pelto User,");
    if (code == 102)
        return signInHintPrompt("This meeting is for real-name attendees only");
    Prompt prompt { localized(kLeaveMeetingTitle), {}, localized("Cancel"), localized("Sign In"), false };
    if (code == 20 || code == 21) {
        prompt.title = localized(code == 20 ? "Start your webinar" : "Join webinar as a panelist");
        prompt.cancelTitle = localized("Close");
        prompt.okShown = code == 20;
    }
    if (const std::optional<std::string> key = meeting_error_text_key(code, errNo))
        prompt.content = fill_number_placeholder(localized(*key), meeting_error_text_number(code, maxCount, errNo));
    else if (code == 61)
        prompt.content = localized("LN_Join_Error_For_Expel_44293");
    else if (code == 3052 || code == 3064)
        prompt.content = errorMsgWithErrorCodePSO(code);
    else
        prompt.content = fill_number_placeholder(localized(kGenericErrorText), code);
    return prompt;
}

// The right-hand button opens the web client; the other one dismisses.
VMMeetingErrorWindowController::Prompt VMMeetingErrorWindowController::webJoinPrompt(int32_t errNo)
{
    const std::string buttonTitle = localized("LN_Join_WebURL_Button_15122");
    std::string content =
        base::stringByReplacingOccurrencesOfString(localized("LN_Join_WebURL_Content_15122"), "%@", buttonTitle);
    if (errNo > 0)
        content += " (" + localized("error code") + " " + std::to_string(errNo) + ")";
    return { localized("LN_Join_WebURL_Title_15122"), content, buttonTitle, localized("Cancel"), true };
}

VMMeetingErrorWindowController::Prompt VMMeetingErrorWindowController::signInHintPrompt(std::string title)
{
    Prompt prompt { localized(title), {}, localized("Cancel"), {}, true };
    if (canAccessWebService()) {
        prompt.okTitle = localized("Switch Account to Join");
        prompt.content = localized("Click \"Switch Account to Join\" to sign into Vela with an email address authorized "
                                   "for joining this meeting");
    } else {
        prompt.okTitle = localized("Sign In");
        prompt.content = localized("According to the regulation of \"Cybersecurity Law of the PRC\", real-name "
                                   "authentication is mandatory, all users must sign in to join Pelto Meeting.");
    }
    return prompt;
}

std::string VMMeetingErrorWindowController::errorMsgWithErrorCodePSO(int32_t code)
{
    if (code == 3052 || code == 3064)
        return localized("LN_Join_Error_For_Expel_" + std::to_string(code));
    return fill_number_placeholder(localized(kGenericErrorText), code);
}

void VMMeetingErrorWindowController::updateButtonStatePSO()
{
    if (m_okButton)
        m_okButton->setKeyEquivalent("\r");
    if (m_cancelButton)
        m_cancelButton->setKeyEquivalent({});
}

void VMMeetingErrorWindowController::showLeaveMeetingReason(int32_t reason)
{
    const std::string text = leaveReasonText(reason);
    const std::string content = text.empty() ? std::string() : localized(text);
    if (content.empty())
        return;
    present({ localized(kLeaveMeetingTitle), content, localized("Leave"), {}, false });
}

void VMMeetingErrorWindowController::present(const Prompt& prompt)
{
    ui::WindowRef w = window();
    if (!w)
        return;
    m_titleTextField->setStringValue(prompt.title);
    m_contentTextField->setStringValue(prompt.content);
    m_cancelButton->setTitle(prompt.cancelTitle);
    m_okButton->setTitle(prompt.okTitle);
    m_okButton->setHidden(!prompt.okShown);
    relayout();
    w->center();
    w->makeKeyAndOrderFront();
}

void VMMeetingErrorWindowController::relayout()
{
    ui::WindowRef w = window();
    if (!w)
        return;
    double edge = w->contentView()->frame().size.width - kButtonMargin;
    const double y = m_okButton->frame().origin.y;
    for (const ui::ButtonRef& button : { m_cancelButton, m_okButton }) {
        if (button->isHidden())
            continue;
        const double height = button->frame().size.height;
        button->sizeToFit();
        const double width = std::max(kMinimumButtonWidth, button->frame().size.width);
        button->setFrame(ui::Rect(edge - width, y, width, height));
        edge -= width;
    }
}

void VMMeetingErrorWindowController::onOKButtonClicked()
{
    if (m_webClientURL) {
        if (!canAccessWebService())
            fallBackWhenWebServiceUnreachable();
    } else {
        VPPTSinkEventHandler::notifyObject("Noti_SignOut", base::Value(false));
        IQorConfMgrAPI* conf = g_pPTUI ? g_pPTUI->GetConfMgrAPI() : nullptr;
        if (isSignInCode(m_errorCode) && conf)
            conf->SendConfCommandText(Qor::CStringT<char>(kRestartRequest));
    }
    closeWindow();
}

void VMMeetingErrorWindowController::onCancelButtonClicked()
{
    if (m_webClientURL) {
        ui::openOutsideAddress(*m_webClientURL, ui::OutsideAddressKinds::WebPages, "meeting error");
    } else if (isSignInCode(m_errorCode)) {
        VPPTUtilHelper::sharedHelper()->forceLeavingCurrentConference();
    }
    if (!canAccessWebService())
        fallBackWhenWebServiceUnreachable();
    closeWindow();
}

void VMMeetingErrorWindowController::fallBackWhenWebServiceUnreachable()
{
    VPLoginWindowController* login = loginController();
    if (!login)
        return;
    if (VPPTUtilHelper::sharedHelper()->isPTJoinByWeb())
        login->startQuittingPT();
    else
        login->showJoinMeetingWindow();
}

void VMMeetingErrorWindowController::closeWindow()
{
    if (ui::WindowRef w = window())
        w->close();
}

void VMMeetingErrorWindowController::onVelaWillBecomeActive()
{
    if (isWindowLoaded())
        window()->setLevel(VMUtil::getModalPanelWindowLevel());
}

void VMMeetingErrorWindowController::onVelaWillResignActive()
{
    if (isWindowLoaded())
        window()->setLevel(VMUtil::getNormalWindowLevel());
}

void VMMeetingErrorWindowController::windowWillClose(ui::Window&) { m_webClientURL.reset(); }

void VMMeetingErrorWindowController::cleanUp()
{
    m_subscriptions.cancelAll();
    if (m_okButton)
        m_okButton->setTargetAction({});
    if (m_cancelButton)
        m_cancelButton->setTargetAction({});
    m_webClientURL.reset();
    if (!isWindowLoaded())
        return;
    window()->setDelegate(nullptr);
    window()->close();
}

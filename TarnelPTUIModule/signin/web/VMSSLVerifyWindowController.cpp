/*
 * Asks the user whether to trust a connection's certificate, in one window that is built once and
 * refilled for each question. create() loads the window, loadWindow() lays out the controls with
 * provisional texts, and windowDidLoad() puts in the localized ones and then fits the buttons to
 * them. showWindowWithEvent() keeps the event and shows its certificate. The button handlers send
 * that kept event back through answer(), so a reply belongs to the question shown last.
 */
#include "signin/VMSSLVerifyWindowController.h"
#include "signin/login/SignInHelpers.h"

#include <algorithm>

#include "business/ITNPTAppAPI.h"
#include "core/VMPTHelper.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

using signin_helpers::localized;

constexpr double kVerifyWidth = 480;
constexpr double kVerifyHeight = 270;
constexpr double kButtonHeight = 32;
constexpr double kLabelX = 20;
constexpr double kValueX = 130;

// An empty certificate field is replaced by kEmptyValue before it reaches its row; other text
// passes through unaltered.
std::string shownValue(const Qor::CStringT<char>& text)
{
    return text.IsEmpty() ? std::string(VMSSLVerifyWindowController::kEmptyValue) : text.str();
}

} // namespace

std::shared_ptr<VMSSLVerifyWindowController> VMSSLVerifyWindowController::create()
{
    std::shared_ptr<VMSSLVerifyWindowController> controller(new VMSSLVerifyWindowController());
    // Asking for the window loads it now. This has to wait until a shared_ptr owns the controller,
    // because loadWindow() takes a shared pointer to the controller through self(), which a
    // constructor could not supply.
    controller->window();
    return controller;
}

void VMSSLVerifyWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kVerifyWidth, kVerifyHeight),
                                     ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    // Made once and shown again for every later question.
    window->setReleasedWhenClosed(false);
    const ui::ViewRef content = window->contentView();
    m_titleTextField = ui::TextField::labelWithString({});
    m_titleTextField->setFont(ui::Font::boldSystemFontOfSize(14));
    // Heights count from the bottom edge, so the title at 220 is the top line. Its width is 480 -
    // 2 * 20 = 440, which leaves the same margin on both sides.
    m_titleTextField->setFrame(ui::Rect(kLabelX, 220, kVerifyWidth - 2 * kLabelX, 22));
    m_discriptionTextField = ui::TextField::wrappingLabelWithString({});
    m_discriptionTextField->setFrame(ui::Rect(kLabelX, 176, kVerifyWidth - 2 * kLabelX, 38));
    content->addSubview(m_titleTextField);
    content->addSubview(m_discriptionTextField);
    // The four rows step down by 24 (146, 122, 98, 74) with fields 20 high, which leaves 4 between
    // them. The English titles last only until windowDidLoad() replaces them.
    m_issuedToTextField = addRow(content, 146, m_issuedToLabel, "Issued to:");
    m_issuedByTextField = addRow(content, 122, m_issuedByLabel, "Issued by:");
    m_serialNumberTextField = addRow(content, 98, m_serialNumberLabel, "Serial Number:");
    m_fingerPrintTextField = addRow(content, 74, m_fingerPrintLabel, "Fingerprint:");
    m_okButton = ui::Button::buttonWithTitle({});
    // The x of 0 and the minimum widths are provisional: resetControlsSizeToFit() places both
    // buttons once their titles are known. Only the height set here is kept.
    m_okButton->setFrame(ui::Rect(0, kButtonBottom, kTrustMinWidth, kButtonHeight));
    m_cancelButton = ui::Button::buttonWithTitle({});
    m_cancelButton->setFrame(ui::Rect(0, kButtonBottom, kDontTrustMinWidth, kButtonHeight));
    content->addSubview(m_okButton);
    content->addSubview(m_cancelButton);
    setWindow(window);
    auto me = self<VMSSLVerifyWindowController>();
    ui::bindAction(m_okButton, me, &VMSSLVerifyWindowController::onOkButtonClicked, "onOkButtonClicked:");
    ui::bindAction(m_cancelButton, me, &VMSSLVerifyWindowController::onCancelButtonClicked, "onCancelButtonClicked:");
}

// A label and its value field on one row; the value shows certificate text as it stands, on one line.
ui::TextFieldRef VMSSLVerifyWindowController::addRow(const ui::ViewRef& content, double y, ui::TextFieldRef& label,
                                                     const char* title)
{
    label = ui::TextField::labelWithString(title);
    // The label ends 6 short of the value column: 130 - 20 - 6 = 104 wide. The value then takes
    // 480 - 130 - 20 = 330, up to the right margin.
    label->setFrame(ui::Rect(kLabelX, y, kValueX - kLabelX - 6, 20));
    auto value = ui::TextField::labelWithString({});
    value->setUsesSingleLineMode(true);
    value->setFrame(ui::Rect(kValueX, y, kVerifyWidth - kValueX - kLabelX, 20));
    content->addSubview(label);
    content->addSubview(value);
    return value;
}

void VMSSLVerifyWindowController::windowDidLoad()
{
    window()->setTitle(localized("Security Certificate"));
    m_titleTextField->setStringValue(localized("Do you want to trust this connection?"));
    m_discriptionTextField->setStringValue(
        localized("The security certificate presented by this connection was not issued by a trusted authority."));
    m_issuedToLabel->setStringValue(localized("Issued to:"));
    m_issuedByLabel->setStringValue(localized("Issued by:"));
    m_serialNumberLabel->setStringValue(localized("Serial Number:"));
    m_fingerPrintLabel->setStringValue(localized("Fingerprint:"));
    m_okButton->setTitle(localized("Trust"));
    m_cancelButton->setTitle(localized("Don't Trust"));
    // Must follow the titles: the fitting sizes are taken from them, and a long translation would
    // otherwise be cut off at the minimum width.
    resetControlsSizeToFit();
}

// Lays the buttons out from right to left: Don't Trust ends at the inset from the right edge, and
// Trust ends kButtonGap before it. A wider Don't Trust therefore pushes Trust to the left. Neither
// button gets narrower than its minimum.
void VMSSLVerifyWindowController::resetControlsSizeToFit()
{
    const double right = window()->contentView()->bounds().size.width - kButtonInset;
    const double dontTrustWidth = std::max(kDontTrustMinWidth, m_cancelButton->fittingSize().width);
    const double trustWidth = std::max(kTrustMinWidth, m_okButton->fittingSize().width);
    const double dontTrustX = right - dontTrustWidth;
    m_cancelButton->setFrame(ui::Rect(dontTrustX, kButtonBottom, dontTrustWidth, m_cancelButton->frame().size.height));
    m_okButton->setFrame(
        ui::Rect(dontTrustX - kButtonGap - trustWidth, kButtonBottom, trustWidth, m_okButton->frame().size.height));
}

void VMSSLVerifyWindowController::showWindowWithEvent(const VelaCertEvent_s& event)
{
    // The event is kept because the answer is sent later, from a button handler, and has to carry
    // the same event. A second call replaces it, after which the earlier question can no longer be
    // answered from here.
    m_verifyEvent = event;
    const VelaCertItem_s& item = m_verifyEvent.cert_item_;
    m_serialNumberTextField->setStringValue(shownValue(item.serial_number_));
    m_fingerPrintTextField->setStringValue(shownValue(item.ca_finger_print_));
    m_issuedToTextField->setStringValue(shownValue(item.dns_name_));
    m_issuedByTextField->setStringValue(shownValue(item.issuer_));
    // The window is reused, so it is centred again for each question instead of reappearing where
    // the user last left it.
    window()->center();
    showWindow();
}

void VMSSLVerifyWindowController::onOkButtonClicked() { answer(true); }

void VMSSLVerifyWindowController::onCancelButtonClicked() { answer(false); }

// Without the business interface the question stays open.
void VMSSLVerifyWindowController::answer(bool trust)
{
    ITNPTAppAPI* app = VMPTHelper::getPTAppApi();
    if (!app)
        return;
    // The one choice fills both flags: Trust sends true and true, Don't Trust sends false and
    // false. The window closes only after the answer has been handed over.
    app->AnswerCertEvent(m_verifyEvent, trust, trust);
    window()->close();
}

void VMSSLVerifyWindowController::cleanUp()
{
    // Without this check window() would load the window just to close it.
    if (!isWindowLoaded())
        return;
    // With action and target gone, a later click can no longer reach answer().
    for (const ui::ButtonRef& button : { m_okButton, m_cancelButton }) {
        button->setAction(nullptr);
        button->setTarget(nullptr);
    }
    window()->close();
}

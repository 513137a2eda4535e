/*
 * Asks for a host key and sends it to the conference API, or starts a claim by login instead.
 * create() builds the controls first and then fills in their texts and colours. Typing reaches
 * controlTextDidChange() as the field's delegate, which shows the OK button once the key is long
 * enough and lays the row out again. A key that the API accepts for checking leaves the dialog
 * waiting with its field disabled. showHostKeyError() or resetClaimHostKeyView() ends that wait.
 * cleanUp() cuts the callbacks and closes the window.
 */
#include "participants/VMClaimHostWindowController.h"

#include <algorithm>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMFormatTextField.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfMgrAPI.h"
#include "core/VMConfHelper.h"
#include "ui/BindAction.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

const ui::Rect chKClaimHostContentRect { 0, 0, 420, 200 };

ui::TextFieldRef chClaimHostLabel(const ui::Rect& frame)
{
    auto label = ui::TextField::create(frame);
    label->setEditable(false);
    label->setSelectable(false);
    label->setBordered(false);
    label->setBezeled(false);
    label->setDrawsBackground(false);
    return label;
}

ui::ColorRef chClaimHostCalibrated(int red, int green, int blue)
{
    return ui::Color::colorWithCalibratedRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

} // namespace

// The order matters: windowDidLoad() uses the window and every control without null checks, so
// buildWindow() has to create them first.
std::shared_ptr<VMClaimHostWindowController> VMClaimHostWindowController::create()
{
    std::shared_ptr<VMClaimHostWindowController> controller(new VMClaimHostWindowController());
    controller->buildWindow();
    controller->windowDidLoad();
    return controller;
}

// Prompt and key field at the top, the hint under them, "OR" and the
// sign-in button below.
void VMClaimHostWindowController::buildWindow()
{
    auto window = ui::Window::create(chKClaimHostContentRect, ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    // The controller keeps its own reference to the window and uses it again after close(), so
    // closing must not release it.
    window->setReleasedWhenClosed(false);
    window->setContentView(VMBackgroundView::create(chKClaimHostContentRect));
    m_hostKeyLabel = chClaimHostLabel(ui::Rect(20, 160, 380, 20));
    m_hostKeyTextField = VMFormatTextField::create(ui::Rect(20, 128, 180, 24));
    m_hostKeyTextField->setDelegate(self<VMClaimHostWindowController>());
    m_hostKeyTipLabel = chClaimHostLabel(ui::Rect(20, 104, 380, 18));
    m_orLabel = chClaimHostLabel(ui::Rect(200, 80, 20, 18));
    m_okButton = VMButton::create(ui::Rect(207, 128, 100, 24));
    m_cancelButton = VMButton::create(ui::Rect(150, 45, 120, 24));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_hostKeyLabel, m_hostKeyTextField, m_hostKeyTipLabel,
                                                                        m_orLabel, m_okButton, m_cancelButton })
        window->contentView()->addSubview(view);
    auto me = self<VMClaimHostWindowController>();
    ui::bindAction(m_okButton, me, &VMClaimHostWindowController::onOKButtonClicked, "onOKButtonClicked:");
    ui::bindAction(m_cancelButton, me, &VMClaimHostWindowController::onCancelButtonClicked, "onCancelButtonClicked:");
    setWindow(window);
}

// Puts the dialog in its starting state: texts and colours set, "OR" and the login button visible,
// the OK button hidden because no key has been typed yet.
void VMClaimHostWindowController::windowDidLoad()
{
    auto shown = window();
    shown->setLevel(VMUtil::getFloatingWindowLevel());
    shown->setTitle(VPBundleHelper::localizedString("Claim Host"));
    m_okButton->setTitle(VPBundleHelper::localizedString("Claim Host"));
    m_okButton->setHidden(true);
    m_cancelButton->setTitle(VPBundleHelper::localizedString("Login to Claim Host"));
    m_hostKeyLabel->setStringValue(VPBundleHelper::localizedString("Enter the Host Key to claim host role"));
    m_hostKeyTipLabel->setStringValue(VPBundleHelper::localizedString("Host Key is a 6-digit number"));
    m_orLabel->setStringValue(VPBundleHelper::localizedString("OR"));
    m_okButton->setNormalImage(nullptr);
    m_okButton->setButtonStyle(VMButton::kStyleRounded);
    m_okButton->setNormalTitleColor(ui::Color::whiteColor());
    m_okButton->setBackgroundColor(chClaimHostCalibrated(45, 155, 255));
    m_okButton->setPressBackgoundColor(chClaimHostCalibrated(45, 140, 255));
    m_cancelButton->setNormalImage(nullptr);
    m_cancelButton->setNormalTitleColor(chClaimHostCalibrated(74, 144, 226));
    m_cancelButton->setPressTitleColor(ui::Color::colorWithDeviceRed(81 / 255.0, 140 / 255.0, 219 / 255.0, 1));
    // The background is coloured through the concrete view type; with another kind of content view
    // the colour is just skipped.
    if (auto background = std::dynamic_pointer_cast<VMBackgroundView>(shown->contentView()))
        background->setBackgroundColor(ui::Color::colorWithCalibratedRed(248 / 255.0, 248 / 255.0, 248 / 255.0, 1));
    m_hostKeyTextField->setFormat(kHostKeyFormat, kHostKeyCharacters);
    m_orLabel->setHidden(false);
    m_cancelButton->setHidden(false);
    // Runs after the titles are set, because the login button's width comes from its localized
    // title. The OK button is still hidden and is left for a later pass.
    resetButtonSizeToFit();
}

// Fits the visible buttons to their titles and the window. Hidden buttons are skipped, so code
// that shows one has to call this afterwards or the button keeps an old frame.
void VMClaimHostWindowController::resetButtonSizeToFit()
{
    auto shown = window();
    if (!shown)
        return;
    const double contentWidth = shown->contentView()->frame().size.width;
    if (!m_okButton->isHidden()) {
        const ui::Rect field = m_hostKeyTextField->frame();
        const double x = field.origin.x + field.size.width + 7;
        // The button starts 7 points after the key field and takes at least 100 points, but never
        // runs past the content edge. With the field at 20 and 180 wide, x is 207 and 213 points
        // remain of 420: a title needing 60 gives 100, one needing 130 gives 130, one needing 300
        // gives 213.
        const double width = std::min(contentWidth - x, std::max(100.0, m_okButton->fittingSize().width));
        const ui::Rect frame = m_okButton->frame();
        m_okButton->setFrame(ui::Rect(x, frame.origin.y, width, frame.size.height));
    }
    if (!m_cancelButton->isHidden()) {
        // At least 80 points, then centred: a title needing 160 in a content width of 420 puts the
        // button at x 130. A title wider than the content falls back to half the width less 20,
        // here 190 at x 115.
        double width = std::max(80.0, m_cancelButton->fittingSize().width);
        if (width > contentWidth)
            width = contentWidth * 0.5 - 20;
        m_cancelButton->setFrame(ui::Rect((contentWidth - width) * 0.5, 45, width, m_cancelButton->frame().size.height));
    }
    m_orLabel->setFrameOrigin({ m_orLabel->frame().origin.x, 80 });
}

void VMClaimHostWindowController::controlTextDidChange(ui::TextField&)
{
    // Counts the characters in the field: five keep the button hidden, six show it, and deleting
    // one hides it again. This only tests the length; whether the key is right is settled after it
    // is sent.
    m_okButton->setHidden(m_hostKeyTextField->stringValue().size() < 6);
    resetButtonSizeToFit();
}

// Prompts, progress and errors share the one line under the field, so each call replaces both text
// and colour. Setting the colour every time keeps the red of an earlier error from staying on a
// normal hint.
void VMClaimHostWindowController::showHint(const std::string& text, bool error)
{
    m_hostKeyTipLabel->setStringValue(text);
    m_hostKeyTipLabel->setTextColor(error ? chClaimHostCalibrated(255, 27, 39)
                                          : ui::Color::colorWithDeviceRed(58 / 255.0, 58 / 255.0, 58 / 255.0, 1));
}

// Sends the typed key. Without a conference API or with an empty field nothing changes and the
// dialog stays as it is.
void VMClaimHostWindowController::onOKButtonClicked()
{
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    const std::string key = m_hostKeyTextField->stringValue();
    if (!conf || key.empty())
        return;
    // False means the claim was not even started, so the error appears at once and the user can
    // try again. True only starts the check, whose outcome is not known here.
    if (!conf->ClaimHostWithKey(Qor::CStringT<char>(key.c_str()))) {
        showHostKeyError(VPBundleHelper::localizedString("Claim hostkey failed"));
        return;
    }
    // While the key is being checked it can be neither edited nor sent a second time. Both
    // controls stay this way until showHostKeyError() or resetClaimHostKeyView() is called.
    m_okButton->setHidden(true);
    m_hostKeyTextField->setEnabled(false);
    showHint(VPBundleHelper::localizedString("Verifying Host Key..."), false);
}

// Hands the claim over to the login path and closes without looking at a result. Without a
// conference API the dialog stays open.
void VMClaimHostWindowController::onCancelButtonClicked()
{
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    if (!conf)
        return;
    conf->ClaimHostByLogin();
    close();
}

// Ends the wait after a failed claim. The typed key is kept so that it can be corrected, and an
// empty text leaves the present hint in place.
void VMClaimHostWindowController::showHostKeyError(const std::string& text)
{
    m_okButton->setHidden(false);
    m_hostKeyTextField->setEnabled(true);
    if (!text.empty())
        showHint(text, true);
    // Needed because the button has just been made visible, and layouts made while it was hidden
    // passed it over.
    resetButtonSizeToFit();
}

void VMClaimHostWindowController::resetHostKeyTextField() { m_hostKeyTextField->setStringValue(""); }

// Returns the dialog to its state before typing, also from a wait or an error. The button is
// hidden directly here, not left to the text delegate.
void VMClaimHostWindowController::resetClaimHostKeyView()
{
    m_okButton->setHidden(true);
    m_hostKeyTextField->setEnabled(true);
    showHint(VPBundleHelper::localizedString("Host Key is a 6-digit number"), false);
    resetHostKeyTextField();
}

// Detaches the buttons and the field before closing, so that none of them calls back into a
// controller that is going away. The null checks let it run when the controls were not built.
void VMClaimHostWindowController::cleanUp()
{
    for (const auto& button : { m_okButton, m_cancelButton }) {
        if (!button)
            continue;
        button->setTarget(nullptr);
        button->setAction(nullptr);
    }
    if (m_hostKeyTextField)
        m_hostKeyTextField->setDelegate(nullptr);
    close();
}

/*
 * Builds the phone screen's subviews once, hidden, and then switches between dialling, searching,
 * tone entry and the call screens by showing, hiding and moving them. updateUIByType runs the
 * layout steps from top to bottom, because a later step reads the frames an earlier one set. Two
 * separate states decide what is usable: the registration result drives the fields and the dial
 * pad, and the phone service's status drives the call button. cleanUp releases the views, which is
 * why the methods reached by outside events check their pointers first.
 */
#include "phone/VMCallView.h"

#include "VCommonUI/VMGradientButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/PTManagers.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPConfiguration.h"
#include "phone/callview/CallViewStatus.h"
#include "phone/dialpad/VMSIPDialView.h"
#include "phone/history/VMSIPCallHistoryView.h"
#include "phone/search/VMSIPUserSearchView.h"
#include "phone/widgets/VMSIPErrorView.h"
#include "phone/widgets/VMSIPInputField.h"
#include "phone/widgets/VMSIPUserInfoView.h"
#include "phone/widgets/VMSIPViewStyle.h"
#include "phone/widgets/VMSegmentedView.h"
#include "phone/widgets/VMToastView.h"
#include "ui/BindAction.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kCallViewSwitchHeight = 67;
// Used only while the subviews are built; showing the dial or search screen sets the switch to its
// full height of 67.
constexpr double kCallViewInitialSwitchHeight = 63;
constexpr double kCallViewFieldHeight = 40;
constexpr double kCallViewDialButtonWidth = 204;
constexpr double kCallViewDialButtonHeight = 44;
constexpr double kCallViewDialButtonBottom = 56;
// The dial view's top on screens without the switch, where the number field's frame is no guide
// because the field is hidden.
constexpr double kCallViewDialTopWithoutSwitch = 122;
constexpr const char* kCallViewServiceNotAvailableKey = "LN_Phone_Service_Not_Avaliable_20377";

bool callViewIsDialOrSearch(int type) { return type == VMCallView::kTypeDial || type == VMCallView::kTypeSearch; }

// The localized text for a registration's SIP response code.
std::string callViewRegistrationErrorText(int respCode)
{
    // Codes not listed, 0 included, fall back to the general text that the service is not
    // available.
    switch (respCode) {
    case 403: return VPBundleHelper::localizedString("Your phone has an internal configuration error");
    case 404: return VPBundleHelper::localizedString("Your account is not available");
    case 408: return VPBundleHelper::localizedString("Your service is affected by a network issue");
    case 480: return VPBundleHelper::localizedString("The call recipient is not available");
    default: return VPBundleHelper::localizedString(kCallViewServiceNotAvailableKey);
    }
}

// The common look of the number field and the tone field, which take each other's place on screen.
// Both start hidden; layoutNumberArea decides which one shows.
std::shared_ptr<VMSIPInputField> callViewNumberStyleField(const ui::Rect& frame, float edge)
{
    auto field = VMSIPInputField::create(frame);
    field->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    field->setDrawsBackground(false);
    field->setAlignment(ui::TextAlignment::Center);
    field->setWraps(false);
    field->setUsesSingleLineMode(true);
    field->setFont(ui::Font::fontWithNameOrSystemFont("HelveticaNeue-Thin", 30));
    field->cell().setEdge(edge);
    field->setBordered(false);
    field->setBezeled(false);
    field->setHidden(true);
    return field;
}

} // namespace

std::shared_ptr<VMCallView> VMCallView::create(const ui::Rect& frame)
{
    auto view = std::shared_ptr<VMCallView>(new VMCallView(frame));
    // Done once a shared_ptr owns the view, because the build steps hand out self<VMCallView>() as
    // delegate and action target.
    view->initSubview();
    return view;
}

// In a destructor the call resolves to this class's cleanUp. After an earlier cleanUp the view
// pointers are null, so the second pass drops nothing.
VMCallView::~VMCallView() { cleanUp(); }

void VMCallView::drawRect(const ui::Rect& dirtyRect)
{
    // Only the part being redrawn is filled white; without a current context nothing is drawn.
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(dirtyRect);
    }
}

// ---- Construction ----

void VMCallView::initSubview()
{
    // The order matters: the tone field copies the number field's frame, the From line hangs below
    // the button, and the history, search and error views start from the bottom edges of the
    // switch and the number field.
    makeSegmentedView();
    makeNumberField();
    makeToneField();
    makeDialButton();
    makeFromLine();
    makeHistoryAndDialViews();
    makeSearchToastAndErrorViews();
    // Everything starts greyed and stays so until registerResult reports a success. This must come
    // last, as it skips controls that do not exist yet.
    enabledAllContorls(false);
}

void VMCallView::makeSegmentedView()
{
    // Like the other build steps, this one keeps a view that already exists, so building twice
    // adds no second copy.
    if (m_segmentedView)
        return;
    m_segmentedView = VMSegmentedView::create(ui::Rect(0, 0, bounds().size.width, kCallViewInitialSwitchHeight));
    m_segmentedView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MaxYMargin);
    m_segmentedView->setHidden(true);
    addSubview(m_segmentedView);
}

void VMCallView::makeNumberField()
{
    if (m_sipUrlTxtField)
        return;
    const std::string placeholder = VPBundleHelper::localizedString("Contact name or phone number");
    m_sipUrlTxtField = callViewNumberStyleField(ui::Rect(0, kCallViewInitialSwitchHeight - 2, bounds().size.width, kCallViewFieldHeight), 35);
    m_sipUrlTxtField->setDelegate(self<VMCallView>());
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(16);
    attributes.foregroundColor = sipRGB(166, 166, 186);
    ui::ParagraphStyle paragraph;
    paragraph.setAlignment(ui::TextAlignment::Center);
    attributes.paragraphStyle = paragraph;
    m_sipUrlTxtField->setPrivatePlaceHolderAttrString(ui::AttributedString(placeholder, attributes));
    m_sipUrlTxtField->setAccessibilityDescription(placeholder);
    m_sipUrlTxtField->updateExtendBtnVisible();
    addSubview(m_sipUrlTxtField);
}

void VMCallView::makeToneField()
{
    if (m_dtmfTxtField)
        return;
    // Placed exactly over the number field, which therefore has to exist already. It is display
    // only: keys come from the dial pad, not from typing.
    m_dtmfTxtField = callViewNumberStyleField(m_sipUrlTxtField->frame(), 30);
    m_dtmfTxtField->setEditable(false);
    // The latest keys stay visible.
    m_dtmfTxtField->setLineBreakMode(ui::LineBreakMode::ByTruncatingHead);
    m_dtmfTxtField->setIsExtendBtnEnabled(false);
    addSubview(m_dtmfTxtField);
}

void VMCallView::makeDialButton()
{
    if (m_dialBtn)
        return;
    const ui::Rect box = bounds();
    // In a view 400 wide and 600 high the button lands at x = (400 - 204) / 2 = 98 and y = 600 -
    // 56 - 44 = 500, leaving 56 below it for the From line.
    m_dialBtn = VMGradientButton::create(ui::Rect((box.size.width - kCallViewDialButtonWidth) / 2,
                                                  box.size.height - kCallViewDialButtonBottom - kCallViewDialButtonHeight, kCallViewDialButtonWidth,
                                                  kCallViewDialButtonHeight));
    // Fixed to the bottom (the top margin of a flipped view follows) and centred.
    m_dialBtn->setAutoresizingMask(ui::Autoresizing::MinYMargin | ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin);
    m_dialBtn->setButtonStyle(1);
    m_dialBtn->setButtonType(ui::ButtonType::MomentaryPushIn);
    m_dialBtn->setNormalTitleColor(ui::Color::whiteColor());
    m_dialBtn->setFont(ui::Font::fontWithNameOrSystemFont("SFUIText-Bold", 16));
    m_dialBtn->setCornerRadius(3);
    m_dialBtn->setBorderWidth(1);
    m_dialBtn->setGradientAngle(-180);
    // The title and colours start as for placing a call; layoutDialButton changes them when a
    // screen needs "End call".
    applyCallButtonStyle(false);
    ui::bindAction(m_dialBtn, self<VMCallView>(), &VMCallView::onDialBtnClicked, "onDialBtnClicked:");
    m_dialBtn->setEnabled(false);
    m_dialBtn->setAlphaValue(kGreyedAlpha);
    m_dialBtn->setHidden(true);
    addSubview(m_dialBtn);
}

void VMCallView::makeFromLine()
{
    if (m_txtLabel)
        return;
    // Continuing the 600-high example, the button ends at 544, so this line runs from 557 to 577.
    // It keeps its distance from the bottom, as the button does, so the two move together.
    const ui::Rect button = m_dialBtn->frame();
    m_txtLabel = makeSIPLabel(ui::Rect(10, button.maxY() + 13, bounds().size.width - 20, 20), "SFUIText-Regular", 12,
                              ui::Color::blackColor(), ui::TextAlignment::Center, true);
    m_txtLabel->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    m_txtLabel->setHidden(true);
    addSubview(m_txtLabel);
}

void VMCallView::makeHistoryAndDialViews()
{
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    const uint32_t fill = ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable;
    if (!m_callHistoryView) {
        const double top = m_segmentedView->frame().maxY();
        m_callHistoryView = VMSIPCallHistoryView::create(ui::Rect(0, top, w, h - top));
        m_callHistoryView->setAutoresizingMask(fill);
        m_callHistoryView->setHidden(true);
        addSubview(m_callHistoryView);
    }
    if (!m_dialView) {
        m_dialView = VMSIPDialView::create(ui::Rect(0, 70, w, VMSIPDialView::DialViewExpectHeight()));
        m_dialView->setAutoresizingMask(fill);
        // Key presses on the pad come to this view through its private delegate.
        if (auto pad = m_dialView->dialPadView())
            pad->setPrivateDelegate(self<VMCallView>());
        m_dialView->setHidden(true);
        addSubview(m_dialView);
    }
    if (!m_sipUserInfoView) {
        m_sipUserInfoView = VMSIPUserInfoView::create(ui::Rect(0, 58, w, 65));
        m_sipUserInfoView->setAutoresizingMask(fill);
        m_sipUserInfoView->setHidden(true);
        addSubview(m_sipUserInfoView);
    }
}

void VMCallView::makeSearchToastAndErrorViews()
{
    // These views are added last, so they lie above the ones built before them. The toast comes at
    // the very end for that reason.
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    if (!m_searchingView) {
        // The number field's frame at this point is the built one; layoutSearchView places the
        // results anew each time the search screen shows.
        const double top = m_sipUrlTxtField->frame().maxY();
        m_searchingView = VMSIPUserSearchView::create(ui::Rect(0, top, w, h - top));
        m_searchingView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
        m_searchingView->setHidden(true);
        addSubview(m_searchingView);
    }
    if (!m_errorPromptView) {
        m_errorPromptView = VMSIPErrorView::create(ui::Rect(0, m_segmentedView->frame().maxY() - 2, w, 90));
        m_errorPromptView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
        m_errorPromptView->updateUI(VPBundleHelper::localizedString(kCallViewServiceNotAvailableKey));
        m_errorPromptView->setHidden(true);
        addSubview(m_errorPromptView);
    }
    if (!m_toastView) {
        // Centred: in a view of 400 by 600 it sits at 125, 275. All four margins may stretch, so
        // it stays centred when the view is resized.
        m_toastView = VMToastView::create(ui::Rect((w - 150) / 2, (h - 50) / 2, 150, 50));
        m_toastView->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin
                                         | ui::Autoresizing::MaxYMargin);
        m_toastView->setHidden(true);
        // Above every other subview.
        addSubview(m_toastView);
    }
}

// ---- Screens ----

void VMCallView::updateUIByType(int type)
{
    // Stored first, because enabledAllContorls later reads it to tell whether the dial screen
    // needs laying out again.
    m_curViewType = type;
    layoutSegmentedView(type);
    layoutNumberArea(type);
    layoutSearchView(type);
    layoutDialView(type);
    layoutDialButton(type);
    // The steps above may have shown dial or search views while the second segment is still
    // selected. Its click handler runs again, so the screen follows the selection and not just the
    // type.
    if (m_segmentedView && !m_segmentedView->isHidden() && m_segmentedView->selectedSegmentIndex() == 1)
        if (auto control = m_segmentedView->segmentedControl())
            onSegmentedControlClicked(*control);
}

void VMCallView::layoutSegmentedView(int type)
{
    // Only the dial and search screens have the switch. The others hide it together with the
    // history view, which would otherwise stay over the call screen.
    if (callViewIsDialOrSearch(type)) {
        m_segmentedView->setFrame(ui::Rect(0, 0, bounds().size.width, kCallViewSwitchHeight));
        m_segmentedView->setHidden(false);
        return;
    }
    m_segmentedView->setHidden(true);
    m_callHistoryView->setHidden(true);
}

void VMCallView::layoutNumberArea(int type)
{
    const double w = bounds().size.width;
    if (callViewIsDialOrSearch(type)) {
        m_sipUrlTxtField->setHidden(false);
        m_dtmfTxtField->setHidden(true);
        m_sipUserInfoView->setHidden(true);
        // Hidden first as a default; layoutRegistrationError below brings it back when the dial
        // screen needs it.
        m_errorPromptView->setHidden(true);
        m_sipUserInfoView->updateUI(type);
        // With the switch 67 high the field starts at 79 and ends at 119. The search and dial
        // views are placed from that edge, so this step must run before theirs.
        m_sipUrlTxtField->setFrame(ui::Rect(2, m_segmentedView->frame().maxY() + 12, w - 4, kCallViewFieldHeight));
        if (type == kTypeDial)
            layoutRegistrationError();
        return;
    }
    // Screens of a running call: tone entry shows the collected keys, the others show who the call
    // is with.
    m_sipUrlTxtField->setHidden(true);
    if (type == kTypeToneEntry) {
        m_dtmfTxtField->setHidden(false);
        m_dtmfTxtField->setFrame(ui::Rect(0, 58, w, kCallViewFieldHeight));
        m_sipUserInfoView->setHidden(true);
        return;
    }
    m_dtmfTxtField->setHidden(true);
    m_sipUserInfoView->setHidden(false);
    m_sipUserInfoView->updateUI(type);
}

// Until the account registers, the dial screen's number field is greyed;
// once an attempt has completed unregistered, the error view takes its place.
// The helper tells a registration's result before its new status, so the
// field greyed then takes the controls' state back once the registered status
// arrives; without that it would stay greyed after every registration.
void VMCallView::layoutRegistrationError()
{
    auto helper = ptmanagers::sipCallHelper();
    // With another segment selected the field and the error view are left as they are, so no error
    // appears over that segment's content.
    if (m_segmentedView->selectedSegmentIndex() != 0)
        return;
    if (helper && helper->isSIPRegistered()) {
        // Being registered is not enough to enable the field: it takes the state last set by
        // enabledAllContorls.
        m_sipUrlTxtField->setEnabled(m_controlsEnabled);
        m_sipUrlTxtField->setAlphaValue(m_controlsEnabled ? 1.0 : kGreyedAlpha);
        return;
    }
    m_sipUrlTxtField->setEnabled(false);
    const ui::Rect error = m_errorPromptView->frame();
    m_errorPromptView->setFrameOrigin(ui::Point(error.origin.x, m_segmentedView->frame().maxY() - 2));
    // Before the first attempt has completed there is no failure to report, so the field stays
    // visible but disabled.
    if (!helper || !helper->hasFirstRegistered())
        return;
    m_sipUrlTxtField->setHidden(true);
    // The style follows the helper's stored error code; the text was set earlier, by
    // registerResult or when the view was built.
    m_errorPromptView->updateUIStyleByErrCode(helper->sipRegisterErrCode());
    m_errorPromptView->setHidden(false);
}

void VMCallView::layoutSearchView(int type)
{
    if (type != kTypeSearch) {
        m_searchingView->setHidden(true);
        return;
    }
    // With the field ending at 119 the results start at 121, and in a view 600 high they get 600 -
    // 20 - 121 = 459. In a view lower than 141 the difference would be negative, so the height
    // stops at 0.
    const double top = m_sipUrlTxtField->frame().maxY() + 2;
    m_searchingView->setFrame(ui::Rect(0, top, bounds().size.width, std::max(0.0, bounds().size.height - 20 - top)));
    m_searchingView->setHidden(false);
}

void VMCallView::layoutDialView(int type)
{
    if (type == kTypeSearch) {
        m_dialView->setHidden(true);
        return;
    }
    ui::Rect frame = m_dialView->frame();
    // Only the vertical position changes; width and height stay with autoresizing. With the switch
    // shown the top is 119 + 10 = 129, without it 122. Both values depend on layoutSegmentedView
    // and layoutNumberArea having run.
    frame.origin.y = m_segmentedView->isHidden() ? kCallViewDialTopWithoutSwitch : m_sipUrlTxtField->frame().maxY() + 10;
    m_dialView->setFrame(frame);
    m_dialView->setHidden(false);
    m_dialView->updateUIByType(type);
}

void VMCallView::layoutDialButton(int type)
{
    if (type == kTypeSearch) {
        m_dialBtn->setHidden(true);
        m_txtLabel->setHidden(true);
        return;
    }
    // The service may have changed while the button was hidden on the search screen, so its state
    // is read again before it shows.
    checkDialBtnEnabledStatus();
    m_dialBtn->setHidden(false);
    m_txtLabel->setHidden(true);
    // Every type that gets here other than dialling belongs to a call, so the button ends that
    // call. The From line is useful only before dialling and shows only there.
    applyCallButtonStyle(type != kTypeDial);
    if (type == kTypeDial)
        m_txtLabel->setHidden(false);
}

// Sets every property that differs between the two looks, in both branches, so switching back
// leaves no colour of the other look behind.
void VMCallView::applyCallButtonStyle(bool hangUp)
{
    if (hangUp) {
        m_dialBtn->setTitle(VPBundleHelper::localizedString("End call"));
        m_dialBtn->setNormalGradient(ui::Gradient::create(sipRGB(235, 90, 90), 0, sipRGB(240, 96, 96), 1));
        m_dialBtn->setPressedGradient(ui::Gradient::create(sipRGB(204, 53, 53), sipRGB(204, 53, 53)));
        m_dialBtn->setBorderColor(sipRGB(204, 53, 53, 0.6));
        m_dialBtn->setDisableBackgroundColor(sipRGB(235, 90, 90));
        return;
    }
    m_dialBtn->setTitle(VPBundleHelper::localizedString("Call"));
    m_dialBtn->setNormalGradient(ui::Gradient::create(sipRGB(46, 160, 255), 0.02, sipRGB(46, 140, 255), 0.98));
    m_dialBtn->setPressedGradient(ui::Gradient::create(sipRGB(40, 118, 213), sipRGB(40, 118, 213)));
    m_dialBtn->setBorderColor(ui::Color::clearColor());
    // A disabled button draws no ramp: its plain colour, greyed by its alpha,
    // keeps it in sight.
    m_dialBtn->setDisableBackgroundColor(sipRGB(46, 150, 255));
}

void VMCallView::enabledAllContorls(bool enabled)
{
    // Kept for layoutRegistrationError, which needs it when the registered status arrives after
    // the result.
    m_controlsEnabled = enabled;
    const double alpha = enabled ? 1.0 : kGreyedAlpha;
    if (m_sipUrlTxtField) {
        m_sipUrlTxtField->setEnabled(enabled);
        m_sipUrlTxtField->setAlphaValue(alpha);
    }
    if (m_dtmfTxtField)
        m_dtmfTxtField->setEnabled(enabled);
    if (m_dialView)
        m_dialView->enableAllControls(enabled);
    // The button takes its state from the phone service, so `enabled` is not applied to it; it is
    // only brought up to date here.
    checkDialBtnEnabledStatus();
    if (m_txtLabel)
        m_txtLabel->setAlphaValue(alpha);
    // On the dial screen the registration status has the last word on the number field: this can
    // disable it again or put the error view in its place. Keep it after the field is set above,
    // or that decision would be overwritten.
    if (m_curViewType == kTypeDial && m_sipUrlTxtField)
        layoutNumberArea(kTypeDial);
}

// The call button follows the phone service, not the other controls.
void VMCallView::checkDialBtnEnabledStatus()
{
    if (!m_dialBtn)
        return;
    auto helper = ptmanagers::sipCallHelper();
    // Without a helper the status counts as 0, and isServiceDown decides what that means for the
    // button.
    const bool enabled = !call_view_status::isServiceDown(helper ? helper->serviceStatus() : 0);
    m_dialBtn->setEnabled(enabled);
    m_dialBtn->setAlphaValue(enabled ? 1.0 : kGreyedAlpha);
}

void VMCallView::registerResult(int result, int respCode, const std::string&)
{
    // The text is prepared even for a success, which does no harm as long as the error view is
    // hidden. It comes before the controls are updated, because that step may show the error view.
    if (m_errorPromptView) {
        m_errorPromptView->updateUI(callViewRegistrationErrorText(respCode));
        m_errorPromptView->resetViews();
    }
    // A result of 0 means registered. This also lays the dial screen out again through
    // enabledAllContorls, so the error view appears or goes without a separate call.
    enabledAllContorls(result == 0);
}

void VMCallView::onSelfSIPConfigReady()
{
    auto helper = ptmanagers::sipCallHelper();
    // While the service is unavailable the line keeps its present text and colour.
    if (!m_txtLabel || !helper || call_view_status::isServiceUnavailable(helper->serviceStatus()))
        return;
    const auto& config = helper->sipConfig();
    // Without an account or a user name the line shows the localized "From:" text with nothing
    // filled in.
    const std::string name = config ? config->userName.value_or("") : std::string();
    m_txtLabel->setTextColor(ui::Color::blackColor());
    m_txtLabel->setStringValue(base::stringWithFormat(VPBundleHelper::localizedString("From: %@"), { name }));
}

void VMCallView::cleanSIPURLTxtFieldContents()
{
    if (m_sipUrlTxtField)
        m_sipUrlTxtField->setStringValue("");
}

void VMCallView::cleanSIPDTMFTxtFieldContents()
{
    if (m_dtmfTxtField)
        m_dtmfTxtField->setStringValue("");
}

void VMCallView::onMuteStatusChanged()
{
    if (m_dialView)
        m_dialView->updateMuteBtn();
}

void VMCallView::onCallHistoryAdded(int)
{
    // A hidden history is not refreshed here, but the missed-call count is brought up to date
    // either way, since it matters while the history is out of sight.
    if (m_callHistoryView && !m_callHistoryView->isHidden())
        m_callHistoryView->updteUI();
    updateMissCallCount();
}

void VMCallView::updateHistoryView(bool show)
{
    if (m_callHistoryView)
        m_callHistoryView->setHidden(!show);
}

// ---- Teardown ----

void VMCallView::cleanUp()
{
    // Cancelled before the views go, so that nothing still pending there runs against a view
    // already dropped.
    m_toastDelay.cancelAll();
    // Cleans a view up while it is still in place, then takes it out of this view, then lets go of
    // the pointer. Null pointers are skipped, which lets cleanUp run again from the destructor.
    // The parameter is generic because the views have different types.
    auto drop = [](auto& view) {
        if (!view)
            return;
        view->cleanUp();
        view->removeFromSuperview();
        view.reset();
    };
    drop(m_segmentedView);
    drop(m_sipUrlTxtField);
    drop(m_dtmfTxtField);
    drop(m_sipUserInfoView);
    drop(m_errorPromptView);
    drop(m_searchingView);
    drop(m_dialView);
    drop(m_callHistoryView);
    drop(m_toastView);
    if (m_dialBtn) {
        m_dialBtn->cleanUp();
        m_dialBtn->removeFromSuperview();
        m_dialBtn.reset();
    }
    // The label has no cleanUp step here; it is only removed and released.
    if (m_txtLabel) {
        m_txtLabel->removeFromSuperview();
        m_txtLabel.reset();
    }
}

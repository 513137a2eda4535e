// The Call Me tab's controls, built in code: the country, number and
// history row, the remember checkbox, the number being called; their look
// and their actions.
#include "audio/joinaudio/VMAudioInfoWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/joinaudio/AudioWindowColors.h"
#include "audio/joinaudio/AudioWindowLabel.h"
#include "ui/BindAction.h"
#include "ui/Font.h"

namespace {

// Builds, styles and wires the Call Me tab's controls in three separate steps. buildCallMeControls
// creates the row, the checkbox and the called-number label; the styling and binding steps
// dereference those members, so it has to run before them. The two parent views and the Call Me
// and hang-up buttons are used here but not created, so they must exist beforehand. After binding,
// clicks go to the controller's handlers and the number field reports to the controller as its
// delegate.
constexpr double kCountryNumberWidth = 320;
constexpr double kCountryButtonWidth = 96;
constexpr double kHistoryButtonWidth = 26;

// Takes the window's common label and changes just its font size, so other changes to
// makeAudioWindowLabel reach this label too.
ui::TextFieldRef makeCallMeLabel(const ui::Rect& frame)
{
    auto field = makeAudioWindowLabel(frame);
    field->setFont(ui::Font::systemFontOfSize(15));
    return field;
}

} // namespace

// The row of the country, the number and the history sits above the
// checkbox and the Call Me button; the hang-up view shows the number called
// above its button.
void VMAudioInfoWindowController::buildCallMeControls()
{
    // The row is centred on the view's width at the time of the call: a width of 500 gives a left
    // edge of (500 - 320) / 2 = 90.
    const double width = m_callMeView->bounds().size.width;
    const double left = (width - kCountryNumberWidth) / 2;
    m_countryNumberView = ui::View::create(ui::Rect(left, 200, kCountryNumberWidth, 30));
    // Frames inside the row are relative to m_countryNumberView, so the row can be moved without
    // touching its three children.
    m_countryFlagButton = VMAudioCountryButton::create(ui::Rect(0, 0, kCountryButtonWidth, 30));
    // The field fills what the two buttons leave, with a gap of 4 on either side: it starts at 100
    // and is 320 - 96 - 26 - 8 = 190 wide, ending at 290, and the history button starts at 294.
    m_phoneNumberTextField = ui::TextField::create(
        ui::Rect(kCountryButtonWidth + 4, 4, kCountryNumberWidth - kCountryButtonWidth - kHistoryButtonWidth - 8, 22));
    m_callMeHistoryCountryButton = VMPopupMenuButton::create(
        ui::Rect(kCountryNumberWidth - kHistoryButtonWidth, 4, kHistoryButtonWidth, 22));
    // The list type is spelled out because the three controls have different pointer types, from
    // which a plain braced list could not deduce one.
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_countryFlagButton, m_phoneNumberTextField,
                                                                         m_callMeHistoryCountryButton })
        m_countryNumberView->addSubview(view);
    m_rememberNumberCheckBox = ui::Button::checkboxWithTitle({});
    // Only the origin is set, as the checkbox has no title yet; styleCallMeControls sizes it once
    // the title is known.
    m_rememberNumberCheckBox->setFrameOrigin(ui::Point(left, 160));
    m_callMeView->addSubview(m_countryNumberView);
    m_callMeView->addSubview(m_rememberNumberCheckBox);
    // This label lives in m_hangUpView but uses the left edge worked out from m_callMeView, at the
    // same height of 200 as the row. It stays without a number until onCallMeButtonClicked starts
    // a call.
    m_callMeTeleTextField = makeCallMeLabel(ui::Rect(left, 200, kCountryNumberWidth, 24));
    m_hangUpView->addSubview(m_callMeTeleTextField);
}

void VMAudioInfoWindowController::styleCallMeControls()
{
    m_phoneNumberTextField->setPlaceholderString(VPBundleHelper::localizedString("The number you want us to call you"));
    m_rememberNumberCheckBox->setTitle(VPBundleHelper::localizedString("Remember the number on this computer"));
    // Has to follow setTitle, since the fitted size depends on the localized text.
    m_rememberNumberCheckBox->sizeToFit();
    m_callMeButton->setNormalTitleColor(ui::Color::whiteColor());
    m_callMeButton->setBackgroundColor(audioWindowColor(26, 188, 56));
    m_callMeButton->setPressBackgoundColor(audioWindowColor(26, 100, 56));
    m_callMeButton->setButtonStyle(2);
    m_hangupButton->setNormalTitleColor(ui::Color::whiteColor());
    m_hangupButton->setBackgroundColor(audioWindowColor(243, 0, 9));
    m_hangupButton->setPressBackgoundColor(audioWindowColor(156, 0, 9));
    m_hangupButton->setButtonStyle(2);
    // The button draws only its image, so this title is not visible on it.
    m_callMeHistoryCountryButton->setTitle(VPBundleHelper::localizedString("LN_Accessibility_Call_Me_History_21342"));
    m_callMeHistoryCountryButton->setImagePosition(ui::ImagePosition::ImageOnly);
    m_callMeHistoryCountryButton->setBackgroundColor(audioWindowColor(240, 240, 240));
    // The face of a pressed control.
    m_callMeHistoryCountryButton->setPressBackgoundColor(ui::Color::lightGrayColor());
    m_callMeHistoryCountryButton->setTriangleDirection(3);
    // The button keeps the block, so the block holds the button weakly; a strong pointer would
    // make the button own itself and never be freed.
    std::weak_ptr<VMAudioCountryButton> weakCountry = m_countryFlagButton;
    // The text is put together when it is asked for, so it follows later changes of country: with
    // a tag of 44 it ends in the button's title and "+44".
    m_countryFlagButton->setAccessibilityDescriptionBlock([weakCountry]() {
        auto country = weakCountry.lock();
        if (!country)
            return std::string();
        return VPBundleHelper::localizedString("LN_Accessibility_Select_Country_Code_21342") + " " + country->title() + " +"
            + std::to_string(country->tag());
    });
}

void VMAudioInfoWindowController::bindCallMeActions()
{
    // The same controller pointer serves as target of the five bindings and, below, as the text
    // field's delegate.
    auto me = self<VMAudioInfoWindowController>();
    ui::bindAction(m_callMeButton, me, &VMAudioInfoWindowController::onCallMeButtonClicked, "onCallMeButtonClicked:");
    ui::bindAction(m_hangupButton, me, &VMAudioInfoWindowController::onHangUp, "onHangUp:");
    ui::bindAction(m_countryFlagButton, me, &VMAudioInfoWindowController::onCountryFlagButtonClicked,
                   "onCountryFlagButtonClicked:");
    ui::bindAction(m_callMeHistoryCountryButton, me, &VMAudioInfoWindowController::onCallMeHistoryNumberButtonClicked,
                   "onCallMeHistoryNumberButtonClicked:");
    ui::bindAction(m_rememberNumberCheckBox, me, &VMAudioInfoWindowController::onRememberNumberButtonClicked,
                   "onRememberNumberButtonClicked:");
    m_phoneNumberTextField->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(me));
}

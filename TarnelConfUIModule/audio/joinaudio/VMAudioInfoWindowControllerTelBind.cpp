// The Dial In tab's controls built in code (information text, binding line,
// country button, link and close button) and the phone-binding view that
// repeats the participant ID in large type.
#include "audio/joinaudio/VMAudioInfoWindowController.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "audio/joinaudio/AudioWindowColors.h"
#include "audio/joinaudio/AudioWindowLabel.h"
#include "audio/joinaudio/ParticipantIdCode.h"
#include "audio/joinaudio/VMAudioCallInCountryButton.h"
#include "audio/joinaudio/VMAudioTelInfoTextView.h"
#include "base/Strings.h"
#include "business/IQorUser.h"
#include "core/VMUserHelper.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextStorage.h"
#include "video/VPConfImageHelper.h"

namespace {

constexpr const char* kBindingFontName = "SFUIText-Regular";

} // namespace

// ---- The Dial In view ----

void VMAudioInfoWindowController::buildCallInControls()
{
    // Needs m_callInView, which buildTelephoneViews() creates just before this call. The positions
    // below are derived from its width, 600 as built.
    const double width = m_callInView->bounds().size.width;
    // Runs from x 130 to 580 and y 70 to 270. The column left of it is kept free for the country
    // button that bindCallInActions() adds later.
    m_callInInfoScrollView = ui::ScrollView::create(ui::Rect(130, 70, width - 150, 200));
    m_teleInfoTextField = VMAudioTelInfoTextView::create(ui::Rect(0, 0, width - 150, 200));
    m_teleInfoTextField->setEditable(false);
    // As the scroll view's document, the text can grow beyond the 200 visible points and be
    // scrolled.
    m_callInInfoScrollView->setDocumentView(m_teleInfoTextField);
    m_pressParticipantIdTextField = makeAudioWindowLabel(ui::Rect(20, 40, width - 40, 20));
    m_internationalNumberButton = VMButton::create(ui::Rect(20, 12, 220, 18));
    m_closeCallInTabButton = VMButton::create(ui::Rect(width - 100, 8, 80, 26));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> {
             m_callInInfoScrollView, m_pressParticipantIdTextField, m_internationalNumberButton, m_closeCallInTabButton })
        m_callInView->addSubview(view);
}

// The country button is made when the window loads, above the information
// text, showing the US flag until a country is known.
void VMAudioInfoWindowController::bindCallInActions()
{
    // Ends at x 128, two points short of the information text at 130. Widening it would make the
    // two overlap.
    m_callInCountryFlagButton = VMAudioCallInCountryButton::create(ui::Rect(69, 161, 59, 21));
    m_callInCountryFlagButton->setButtonStyle(2);
    m_callInCountryFlagButton->setImage(VPConfImageHelper::getConfImage("US"));
    m_callInCountryFlagButton->setTitle("US");
    m_callInCountryFlagButton->setBackgroundColor(ui::Color::clearColor());
    m_callInCountryFlagButton->setPressBackgoundColor(audioWindowColor(200, 200, 200));
    m_callInCountryFlagButton->setHoverBorderColor(ui::Color::grayColor());
    m_callInCountryFlagButton->setPressBorderColor(ui::Color::grayColor());
    m_callInCountryFlagButton->setBorderWidth(1);
    // Flexible right and bottom margins keep the button at its distance from the left and top
    // edges when the view is resized.
    m_callInCountryFlagButton->setAutoresizingMask(ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
    // The button stores the block below, so a strong pointer captured in it would make the button
    // keep itself alive.
    std::weak_ptr<VMAudioCallInCountryButton> weakButton = m_callInCountryFlagButton;
    m_callInCountryFlagButton->setAccessibilityDescriptionBlock([weakButton]() {
        auto button = weakButton.lock();
        // The title is read when the description is asked for, not when the block is set, so it
        // follows later changes of country.
        return button ? VPBundleHelper::localizedString("LN_Accessibility_Select_Country_Code_21342") + " " + button->title()
                      : std::string();
    });
    m_callInView->addSubview(m_callInCountryFlagButton);
    m_internationalNumberButton->setTitle(VPBundleHelper::localizedString("International numbers available"));
    m_closeCallInTabButton->setTitle(VPBundleHelper::localizedString("Close"));
    // Lets the user select and copy the numbers, while buildCallInControls() has already ruled out
    // editing.
    m_teleInfoTextField->setSelectable(true);
    auto me = self<VMAudioInfoWindowController>();
    ui::bindAction(m_callInCountryFlagButton, me, &VMAudioInfoWindowController::onCallInCountryFlagButtonClicked,
                   "onCallInCountryFlagButtonClicked:");
    ui::bindAction(m_internationalNumberButton, me, &VMAudioInfoWindowController::onInternationalNumber, "onInternationalNumber:");
    ui::bindAction(m_closeCallInTabButton, me, &VMAudioInfoWindowController::onCloseCallInTabButtonClicked,
                   "onCloseCallInTabButtonClicked:");
}

// ---- The phone-binding view ----

void VMAudioInfoWindowController::initTelBindView()
{
    // Needs the container from buildWindow(). The view only takes its size here and is not
    // attached to it.
    const ui::Rect container = m_viewContainer->bounds();
    m_telBindView = ui::View::create(container);
    // The sizes of the text and the button are provisional, 500 by 54 for the text in a container
    // 600 wide. updateTelBindView() fits both to their contents and places them.
    m_telBindingTextView = ui::TextView::create(ui::Rect(0, 0, std::ceil(container.size.width - 100), 54));
    m_showDialInNumberButton = VMButton::create(ui::Rect(0, 0, 120, 14));
    m_telBindView->addSubview(m_telBindingTextView);
    m_telBindView->addSubview(m_showDialInNumberButton);
    ui::bindAction(m_showDialInNumberButton, self<VMAudioInfoWindowController>(),
                   &VMAudioInfoWindowController::onShowDailInNumBtnClick, "onShowDailInNumBtnClick:");
}

// Rebuilds the text, its styling and the layout from scratch, so it can be called again whenever
// the participant ID changes. initTelBindView() must have run first, because the views are used
// unchecked.
void VMAudioInfoWindowController::updateTelBindView()
{
    VMUserHelper* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    // Without the user's own entry there is no ID to show; the earlier text stays and the button
    // below is not styled either.
    if (!me)
        return;
    const std::string code = participantIdCode(me->GetParticipantId());
    const std::string format = VPBundleHelper::localizedString(
        "Enter %@ on your phone\nto associate your phone call with this computer as one participant.");
    // The placeholder is replaced by hand, and only its first occurrence. In the English text it
    // is at offset 6: the first 6 bytes are kept, the code is inserted, and the rest follows from
    // offset 8. A translation without the placeholder is shown as it is, with no code.
    const size_t at = format.find("%@");
    const std::string text = at == std::string::npos ? format : format.substr(0, at) + code + format.substr(at + 2);
    ui::ParagraphStyle centred = ui::ParagraphStyle::defaultParagraphStyle();
    centred.setAlignment(ui::TextAlignment::Center);
    centred.setMinimumLineHeight(27);
    ui::AttributedString styled(text, { .font = ui::Font::fontWithNameOrSystemFont(kBindingFontName, 14),
                                        .foregroundColor = audioWindowColor(113, 113, 131),
                                        .paragraphStyle = centred });
    // Skipped when there was no placeholder, since no code stands in the text to be enlarged.
    if (at != std::string::npos) {
        // The offset from find() counts bytes, but the attributed text is ranged in UTF-16 units,
        // hence the conversion. Two Chinese characters before the code take 6 bytes in UTF-8 but
        // only 2 units, so the raw offset would style the wrong characters. The offset is valid in
        // the finished text because the part before the code is unchanged.
        const base::Range range = { base::utf16Length(std::string_view(text).substr(0, at)), base::utf16Length(code) };
        styled.addAttributes({ .font = ui::Font::fontWithNameOrSystemFont(kBindingFontName, 28),
                               .foregroundColor = audioWindowColor(116, 194, 120) },
                             range);
    }
    m_telBindingTextView->textStorage()->setAttributedString(styled);
    // Must follow the new text and precede reading the frame, or the centring below would use the
    // size of the previous text.
    m_telBindingTextView->sizeToFit();
    const ui::Rect view = m_telBindView->bounds();
    const ui::Size size = m_telBindingTextView->frame().size;
    // Centres the text, then lifts it 20 points to leave room for the button at the bottom. In a
    // view of 600 by 310, a text of 300 by 70 goes to x 150 and y 120 + 20 = 140.
    m_telBindingTextView->setFrameOrigin(ui::Point(std::ceil((view.size.width - size.width) / 2),
                                                   std::ceil((view.size.height - size.height) / 2) + 20));
    m_telBindingTextView->setEditable(false);
    m_telBindingTextView->setSelectable(false);
    // The width follows the view, while flexible margins above and below share out any change in
    // height.
    m_telBindingTextView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin
                                              | ui::Autoresizing::MaxYMargin);
    styleShowDialInNumberButton();
}

void VMAudioInfoWindowController::styleShowDialInNumberButton()
{
    ui::TextAttributes title { .font = ui::Font::fontWithNameOrSystemFont(kBindingFontName, 12),
                               .foregroundColor = audioWindowColor(175, 175, 194), .underlineStyle = 1 };
    // The plain title has to be set first, because the attributed title below is built from
    // title().
    m_showDialInNumberButton->setTitle(VPBundleHelper::localizedString("Show Dial-in Number"));
    m_showDialInNumberButton->setNormalTitleColor(title.foregroundColor);
    m_showDialInNumberButton->setFont(title.font);
    m_showDialInNumberButton->setAttributedTitle(ui::AttributedString(m_showDialInNumberButton->title(), title));
    // Replaces the provisional 120 by 14 with the size of the translated title, which the centring
    // below needs.
    m_showDialInNumberButton->sizeToFit();
    // Flexible on the left, right and top, so after a resize the button stays centred and keeps
    // its distance from the bottom.
    m_showDialInNumberButton->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin
                                                  | ui::Autoresizing::MaxYMargin);
    const double width = m_showDialInNumberButton->frame().size.width;
    // In a view 600 wide, a button 121 wide gets x = ceil(479 / 2) = 240; rounding up keeps it on
    // a whole point.
    m_showDialInNumberButton->setFrameOrigin(ui::Point(std::ceil((m_telBindView->bounds().size.width - width) / 2), 19));
}

// The way back from onAlreadyJoinedByPhoneButtonClicked(), which selects the phone-binding tab
// through the same method.
void VMAudioInfoWindowController::onShowDailInNumBtnClick() { selecteAudioTabWithTag(kTabDialIn); }

// The Call Me tab's country, number and history controls: the initial
// country, the country menu and its titles, typing the number, the tab's
// refresh and the Call Me button's look.
#include "audio/joinaudio/VMAudioInfoWindowController.h"

#include <algorithm>

#include "VCommonUI/VMAudioCountryInfo.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/joinaudio/AudioWindowColors.h"
#include "audio/joinaudio/CountryNameOrder.h"
#include "core/VPConfHelper.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/MenuItem.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextMeasurer.h"
#include "video/VPConfImageHelper.h"

namespace {

// Used as a set of single characters by the find_first_of family, not as a pattern, so the "-"
// stands for itself and the order has no meaning.
constexpr const char* kAllowedPhoneCharacters = "1234567890*#()-+";
// A country name wider than this is cut to at most kMenuNameCutWidth plus
// "..."; the code column starts where the tabs reach kMenuCodeColumn.
constexpr double kMenuNameMaxWidth = 190;
// Lower than the 190 limit to leave room for the dots before the code column at 195. A name 185
// wide stays whole; one 200 wide is cut to 180 or less and then gets "...".
constexpr double kMenuNameCutWidth = 180;
constexpr double kMenuCodeColumn = 195;

// The same attributes serve for measuring and for the finished title. If the two differed, the cut
// and the tab padding would be computed for another font than the one shown.
ui::TextAttributes countryMenuTitleAttributes()
{
    ui::ParagraphStyle paragraph = ui::ParagraphStyle::defaultParagraphStyle();
    paragraph.setMinimumLineHeight(20);
    paragraph.setMaximumLineHeight(0);
    paragraph.setLineSpacing(5);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(13);
    attributes.foregroundColor = ui::Color::colorWithCalibratedRed(0.2, 0.2, 0.2, 1);
    attributes.paragraphStyle = paragraph;
    return attributes;
}

double widthOf(const std::string& text, const ui::TextAttributes& attributes)
{
    return ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(text, attributes)).width;
}

// Drops the last character (a whole UTF-8 sequence).
void dropLastCharacter(std::string& text)
{
    // Continuation bytes of UTF-8 have the form 10xxxxxx, so removal goes on until a byte of
    // another form has been taken. For "é" (C3 A9), A9 & C0 is 80 and the loop continues; C3 & C0
    // is C0 and it stops. Empty text is left as it is.
    while (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80)
            break;
    }
}

} // namespace

// ---- The initial country ----

void VMAudioInfoWindowController::initCountryButton()
{
    auto mgr = audioMgr();
    if (!mgr)
        return;
    std::optional<std::string> savedId;
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->getStringSettingValueForKey(kCallMeCountryIdKey, &savedId);
    const CountryInfoRef saved = savedId ? mgr->getCallMeCountryInfoById(savedId) : nullptr;
    const CountryInfoRef us = mgr->getCallMeCountryInfoById(std::string("US"));
    const auto list = mgr->getCallOutCountryArray();
    const int32_t kind = mgr->getCalloutType();
    // The saved country counts only for type 2; otherwise the US entry is taken. If the manager
    // has no US entry, type 2 falls back to the first listed country, and what remains null ends
    // in the fixed United States values below, with code 1.
    CountryInfoRef country = saved && kind == 2 ? saved : us;
    if (!country && kind == 2 && list && !list->empty())
        country = list->front();
    if (isRememberingPhone()) {
        m_rememberNumberCheckBox->setState(ui::ControlState::On);
        // The "US" fallback matches the fixed country set at the end, so number and flag belong
        // together even when no entry was found.
        m_phoneNumberTextField->setStringValue(rememberedNumberFor(country ? country->countryId() : std::optional<std::string>("US")));
    } else {
        m_rememberNumberCheckBox->setState(ui::ControlState::Off);
    }
    // Has to follow the change of the number field, because it enables the button from the text
    // found there.
    updateCallMeButton();
    if (country)
        setCallMeCountry(country->countryCode(), country->countryFlag(), country->countryName().value_or(""), country->countryId());
    else
        setCallMeCountry(1, VPConfImageHelper::getConfImage("US"), "United States", std::string("US"));
}

void VMAudioInfoWindowController::setCallMeCountry(long code, const ui::ImageRef& flag, const std::string& name,
                                                   const std::optional<std::string>& countryId)
{
    m_countryFlagButton->setTag(code);
    m_countryFlagButton->setTitle(name);
    m_countryFlagButton->setImage(flag);
    m_countryFlagButton->setCountryId(countryId);
    m_countryFlagButton->setNeedsDisplay(true);
}

bool VMAudioInfoWindowController::isRememberingPhone() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->getBoolSettingValueForKey(kRememberPhoneKey);
}

std::string VMAudioInfoWindowController::rememberedNumberFor(const std::optional<std::string>& countryId) const
{
    auto mgr = audioMgr();
    const CountryInfoRef entry = mgr ? mgr->getCallMeHistoryCountryInfoById(countryId) : nullptr;
    return entry ? entry->countryNumber().value_or("") : std::string();
}

// ---- The country menu ----

void VMAudioInfoWindowController::initCallOutCountryMenu()
{
    auto mgr = audioMgr();
    auto countries = mgr ? mgr->getCallOutCountryArray() : std::nullopt;
    // Replaced before the list is checked, so a missing list leaves an empty menu and not the
    // entries of an earlier call.
    m_callOutMenu = ui::Menu::create();
    if (!countries)
        return;
    // Sorts a local copy, so the order of the manager's own list stays as it was.
    sortCountriesByName(*countries);
    auto me = self<VMAudioInfoWindowController>();
    for (const CountryInfoRef& country : *countries) {
        bool shortened = false;
        const std::string name = country->countryName().value_or("");
        auto item = ui::MenuItem::create({});
        item->setTag(country->countryCode());
        item->setAttributedTitle(getMenuTitleWithCountryName(name, std::to_string(country->countryCode()), &shortened));
        if (shortened)
            item->setToolTip(name);
        if (country->countryFlag())
            item->setImage(country->countryFlag());
        // The action needs the entry itself, since the calling code does not identify a country:
        // the United States and Canada both use 1.
        item->setRepresentedObject(base::Value(country));
        ui::bindAction(item, me, &VMAudioInfoWindowController::onCallMeMenuAction, "onCallMeMenuAction:");
        m_callOutMenu->addItem(item);
    }
}

ui::AttributedString VMAudioInfoWindowController::getMenuTitleWithCountryName(const std::string& name,
                                                                              const std::optional<std::string>& code,
                                                                              bool* shouldShowTooltip)
{
    const ui::TextAttributes attributes = countryMenuTitleAttributes();
    if (shouldShowTooltip)
        *shouldShowTooltip = false;
    if (!code)
        return ui::AttributedString(name, attributes);
    std::string padded = name;
    if (widthOf(padded, attributes) > kMenuNameMaxWidth) {
        while (!padded.empty() && widthOf(padded, attributes) > kMenuNameCutWidth)
            dropLastCharacter(padded);
        padded += "...";
        if (shouldShowTooltip)
            *shouldShowTooltip = true;
    }
    // Measures again after each tab, and ends because tabs add to the measured width. An uncut
    // name is at most 190 wide, below 195, so it gets at least one tab; onCallMeMenuAction relies
    // on that tab to find the end of the name.
    while (widthOf(padded, attributes) < kMenuCodeColumn)
        padded += "\t";
    return ui::AttributedString(padded + "+" + *code, attributes);
}

void VMAudioInfoWindowController::onCountryFlagButtonClicked()
{
    if (!m_callOutMenu)
        return;
    const ui::Rect bounds = m_countryFlagButton->bounds();
    // The point is in the button's own coordinates. With bounds at 0,0 and a height of 24 it is
    // (-6, 32).
    m_callOutMenu->popUpMenuPositioningItem(nullptr, ui::Point(bounds.origin.x - 6, bounds.origin.y + bounds.size.height + 8),
                                           m_countryFlagButton.get());
}

void VMAudioInfoWindowController::onCallMeMenuAction(ui::MenuItem& item)
{
    // The cast gives null for an item without a country entry. The button then has no country id,
    // and the saved country is left unchanged.
    auto country = std::dynamic_pointer_cast<VMAudioCountryInfo>(item.representedObject().object());
    const std::string title = item.attributedTitle() ? item.attributedTitle()->string() : item.title();
    const std::optional<std::string> countryId = country ? country->countryId() : std::nullopt;
    // Cuts the padding and the code off the title: "France", tabs and "+33" becomes "France".
    // Without a tab, find returns npos and substr keeps the whole title.
    setCallMeCountry(item.tag(), item.image(), title.substr(0, title.find('\t')), countryId);
    const std::string remembered = isRememberingPhone() ? rememberedNumberFor(countryId) : std::string();
    m_phoneNumberTextField->setStringValue(remembered);
    updateCallMeButton();
    if (auto* helper = VPConfHelper::sharedConfHelper(); helper && countryId)
        helper->setSettingStringValueForKey(kCallMeCountryIdKey, *countryId);
}

// ---- Typing the number ----

// Characters other than digits and * # ( ) - + are dropped from both ends
// of the text; those between allowed ones stay.
void VMAudioInfoWindowController::controlTextDidChange(ui::TextField& field)
{
    if (&field != m_phoneNumberTextField.get())
        return;
    const std::string text = field.stringValue();
    if (text.find_first_not_of(kAllowedPhoneCharacters) != std::string::npos) {
        // For "  555 1234x" first is 2 and last is 9, so 8 characters remain: "555 1234", inner
        // space included. Text with no allowed character gives npos and empties the field. The
        // search goes by bytes, but no byte of a multi-byte UTF-8 character matches the ASCII set,
        // so a character is not split.
        const size_t first = text.find_first_of(kAllowedPhoneCharacters);
        const size_t last = text.find_last_of(kAllowedPhoneCharacters);
        field.setStringValue(first == std::string::npos ? std::string() : text.substr(first, last - first + 1));
    }
    updateCallMeButton();
}

// ---- Refreshing the tab ----

void VMAudioInfoWindowController::updateCallMe()
{
    auto mgr = audioMgr();
    if (!mgr)
        return;
    const int32_t kind = mgr->getCalloutType();
    if (kind == 0) {
        removeCallMeTab();
    } else {
        addCallMeTab();
        // With type 1 the country cannot be changed by hand, which fits initCountryButton ignoring
        // the saved country for that type.
        m_countryFlagButton->setEnabled(kind != 1);
        updateCallMeButton();
        updateCallMeHistoryButton();
    }
    // Runs for type 0 as well, so the two views follow the call state even while the tab is
    // removed.
    if (mgr->isJoinAudioByCallOut())
        showHangoutView();
    else
        hideHangoutView();
}

void VMAudioInfoWindowController::updateCallMeButton()
{
    auto mgr = audioMgr();
    // True only with a manager, which is why the code after the early return can use mgr without
    // another check.
    const bool byTelephone = mgr && mgr->isJoinAudioByTelephone();
    // Any non-empty text is enough; the length or form of the number is not checked here.
    const bool canCall = !byTelephone && !m_phoneNumberTextField->stringValue().empty();
    m_callMeButton->setEnabled(canCall);
    m_callMeButton->setNormalTitleColor(canCall ? ui::Color::whiteColor() : ui::Color::darkGrayColor());
    m_callMeButton->setBackgroundColor(canCall ? audioWindowColor(26, 188, 56) : audioWindowColor(209, 210, 213));
    m_callMeButton->setPressBackgoundColor(canCall ? audioWindowColor(26, 100, 56) : audioWindowColor(209, 210, 213));
    m_countryNumberView->setHidden(byTelephone);
    m_rememberNumberCheckBox->setHidden(byTelephone);
    if (!byTelephone)
        return;
    const char* connected = mgr->isDialIn() ? "Your audio is connected using Dial In." : "Phone Connected";
    m_statusTextField->setStringValue(VPBundleHelper::localizedString(connected));
    m_statusTextField->setTextColor(callStatusGreen());
    m_statusView->setHidden(false);
}

void VMAudioInfoWindowController::updateCallMeHistoryButton()
{
    auto mgr = audioMgr();
    // A missing manager counts as an empty history, so the button is hidden in both cases.
    m_callMeHistoryCountryButton->setHidden(!mgr || mgr->getCallMeHistoryCount() < 1);
}

void VMAudioInfoWindowController::showHangoutView()
{
    m_callMeView->setHidden(true);
    m_hangUpView->setHidden(false);
}

void VMAudioInfoWindowController::hideHangoutView()
{
    m_callMeView->setHidden(false);
    m_hangUpView->setHidden(true);
}

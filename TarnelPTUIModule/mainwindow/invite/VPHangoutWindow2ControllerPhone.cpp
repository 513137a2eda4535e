/*
 * Runs the phone pane from choosing a country to showing how the call goes. The country button
 * carries the shared state: its tag is the calling code, set by initPSOCountryFlagButton or
 * onMenuAction and put before the typed number by onCalloutButtonClicked. That one click handler
 * both starts and cancels calls, depending on what the app helper reports. Further progress
 * arrives as a number in updateCalloutUIWithStatus, which takes the text, button title and locking
 * from calloutLookOfStatus. resetInviteByCalloutStatus returns the pane to its empty state.
 */
#include "mainwindow/VPHangoutWindow2Controller.h"

#include <algorithm>

#include "VCommonUI/VMAudioCountryInfo.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/invite/HangoutServices.h"
#include "mainwindow/invite/HangoutWindowOutlets.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/TextMeasurer.h"

// The Phone tab: a telephone number dialled into the meeting, with the
// country's calling code in front, and the call's progress in a status line.
namespace {

// A space is not among these, so one at either end of the number is trimmed.
constexpr const char* kPhoneCharacters = "1234567890*#()-+";
constexpr double kLongestCountryName = 190;
constexpr double kCutCountryName = 180;
// Wider than the longest uncut name, so at least one tab separates such a name from its code.
constexpr double kCountryColumn = 195;
constexpr double kCountryFontSize = 13;

// Status 3 is the one case where the two flags differ: the call is accepted, so the button reads
// "Call" again while the fields stay locked.
struct CalloutStatusLook {
    const char* text; // localised; "" empties the line
    bool calling;     // button "Cancel" and the fields locked
    bool locked;      // the fields locked
};

// The look of each status the business layer reports, 1 to 16.
CalloutStatusLook calloutLookOfStatus(int status)
{
    switch (status) {
    case 1: return { "Calling...", true, true };
    case 2: return { "Ringing...", true, true };
    case 3: return { "Call accepted", false, true };
    case 4: case 5: case 6: case 13: return { "Busy", false, false };
    case 7: case 9: return { "Failed to Call", false, false };
    case 8: return { "Success", false, false };
    case 10: return { "Disconnection Call", false, false };
    case 11: case 12: return { "Failed to disconnect call", false, false };
    // The key keeps its stray "T"; the string table gives the text without it.
    case 14: return { "TYou cannot call any international phone numbers from this meeting until the host joins.", false, false };
    case 15: return { "The number you dialed is not supported.", false, false };
    case 16: return { "The number you dialed to join the meeting is not responding", false, false };
    // Unknown numbers empty the line and unlock the fields rather than leave an old state
    // standing.
    default: return { "", false, false };
    }
}

// Must measure in the font that addMenuItemWithCountryInfo gives the title; with another font the
// codes would no longer line up.
double countryTitleWidth(const std::string& text)
{
    return ui::TextMeasurer::shared()->sizeOfString(text, ui::Font::systemFontOfSize(kCountryFontSize)).width;
}

// The longest beginning of the name (whole characters) no wider than the limit.
std::string cutCountryNameToWidth(const std::string& name, double limit)
{
    return name.substr(0, ui::TextMeasurer::shared()->lengthOfPrefixFitting(name, ui::Font::systemFontOfSize(kCountryFontSize), limit));
}

// The text followed by tabs until it is at least `width` wide. A tab that
// adds no width (no tab stops) would never get there: then it stops.
std::string padWithTabsToWidth(std::string text, double width)
{
    // With tab stops every 50 points, for example, a name 120 wide grows to 150 and then 200, and
    // stops there because 200 is past the column at 195.
    for (double reached = countryTitleWidth(text); reached < width;) {
        text += '\t';
        const double wider = countryTitleWidth(text);
        if (wider <= reached)
            break;
        reached = wider;
    }
    return text;
}

} // namespace

void VPHangoutWindow2Controller::updateMeetingInfoTabView()
{
    VPPTUtilHelper* util = hangout::utilHelper();
    const int calloutType = hangout::ptAppHelper() ? hangout::ptAppHelper()->getCalloutType() : 0;
    // A callout type of 0, which also stands in for a missing app helper, takes the whole tab
    // away. Type 1 keeps the tab but disables the choice of country.
    if (!util || util->isTelephonyOff() || calloutType == 0) {
        removeNewTabViewItem(m_outlets->meetingInfoTabViewItem);
        return;
    }
    addNewTabViewItem(m_outlets->meetingInfoTabViewItem);
    m_outlets->countryFlagButton->setEnabled(calloutType != 1);
}

void VPHangoutWindow2Controller::initPSOCountryFlagButton()
{
    const auto& button = m_outlets->countryFlagButton;
    // The tag is the calling code that goes before the number, so it needs a value before the
    // first call: with 86, a typed "123" is sent as "86123".
    button->setTag(86);
    button->setTitle(hangout::localized("China"));
    button->setImage(VPBundleHelper::resBundleImageForResource("CN", "png"));
}

void VPHangoutWindow2Controller::initPhonePaneKeyLoop()
{
    const HangoutWindowOutlets& o = *m_outlets;
    // Read before the links change, so that whatever followed the country button now follows the
    // number field. Run this once: a second run would find the number field here and link it to
    // itself.
    const ui::ViewRef afterCountry = o.countryFlagButton->nextKeyView();
    o.inviteeTextField->setNextKeyView(o.countryFlagButton);
    o.countryFlagButton->setNextKeyView(o.phoneNumberTextField);
    o.phoneNumberTextField->setNextKeyView(afterCountry);
    for (const auto& field : { o.inviteeTextField, o.phoneNumberTextField })
        field->setDelegate(self<VPHangoutWindow2Controller>());
}

// ---- Country menu ----

void VPHangoutWindow2Controller::onCountryFlagButtonClicked()
{
    // The menu is built on the first click and reused afterwards.
    if (!m_countryMenu)
        initCountryMenu();
    m_countryMenu->popUpMenuPositioningItem(nullptr, ui::Point(-5, -10), m_outlets->countryFlagButton.get());
}

void VPHangoutWindow2Controller::initCountryMenu()
{
    // Created before the country list is asked for, so the caller has a menu to show even when no
    // list is available.
    m_countryMenu = ui::Menu::create();
    VPPTUtilHelper* util = hangout::utilHelper();
    auto countries = util ? util->getCallOutCountryArray() : std::nullopt;
    if (!countries)
        return;
    std::stable_sort(countries->begin(), countries->end(), [](const auto& a, const auto& b) {
        return base::caseInsensitiveCompare(a->countryName().value_or(""), b->countryName().value_or("")) < 0;
    });
    for (const auto& country : *countries)
        if (country)
            addMenuItemWithCountryInfo(country);
}

// The item carries what onMenuAction later copies to the country button: calling code as tag,
// flag, title and the country object itself.
void VPHangoutWindow2Controller::addMenuItemWithCountryInfo(const std::shared_ptr<VMAudioCountryInfo>& country)
{
    const std::string name = country->countryName().value_or("");
    bool cut = false;
    std::string shownName;
    const std::string title = getMenuTitleWithCountryName(name, country->countryCode(), &cut, &shownName);
    auto item = ui::MenuItem::create(title);
    auto style = ui::ParagraphStyle();
    style.setMinimumLineHeight(20);
    style.setLineSpacing(5);
    ui::TextAttributes attributes = stringAttributesWithColor(NSColorRGB(51, 51, 51),
                                                              ui::Font::systemFontOfSize(kCountryFontSize),
                                                              ui::TextAlignment::Natural);
    attributes.paragraphStyle = style;
    item->setAttributedTitle(ui::AttributedString(title, attributes));
    // The tooltip gives the full name, and only where the title shows a shortened one.
    if (cut)
        item->setToolTip(name);
    item->setTag(country->countryCode());
    item->setImage(country->countryFlag());
    item->setRepresentedObject(base::Value(country));
    ui::bindAction(item, self<VPHangoutWindow2Controller>(), &VPHangoutWindow2Controller::onMenuAction, "onMenuAction:");
    m_countryMenu->addItem(item);
}

// A name wider than 190 points is cut to 180 with "..."; tabs then fill it to
// one column, so that the calling codes line up.
std::string VPHangoutWindow2Controller::getMenuTitleWithCountryName(const std::string& name, long code,
                                                                    bool* shouldShowTooltip, std::string* shownName)
{
    // A name 230 wide is cut to at most 180 and gets "...", while one of exactly 190 stays whole.
    // Code 44 then ends the title as "+44". Both output pointers may be null.
    std::string shown = name;
    const bool cut = countryTitleWidth(name) > kLongestCountryName;
    if (cut)
        shown = cutCountryNameToWidth(name, kCutCountryName) + "...";
    if (shouldShowTooltip)
        *shouldShowTooltip = cut;
    if (shownName)
        *shownName = shown;
    return padWithTabsToWidth(shown, kCountryColumn) + "+" + std::to_string(code);
}

std::optional<std::string> VPHangoutWindow2Controller::getSpaceStringWithTitle(const std::optional<std::string>& title)
{
    if (!title)
        return std::nullopt;
    // Builds a blank made of tabs alone, at least as wide as the title as long as tabs add width.
    return padWithTabsToWidth({}, countryTitleWidth(*title));
}

void VPHangoutWindow2Controller::onMenuAction(ui::MenuItem& item)
{
    const auto& button = m_outlets->countryFlagButton;
    button->setTag(item.tag());
    button->setImage(item.image());
    button->setTitle(item.title());
    const auto country = item.representedObject().objectAs<VMAudioCountryInfo>();
    // An item without a country object clears the ID, so that the previous country's ID doesn't
    // remain.
    button->setCountryId(country ? country->countryId() : std::nullopt);
    button->setNeedsDisplay(true);
}

// ---- Name and number ----

void VPHangoutWindow2Controller::phoneFieldDidChange(ui::TextField& field)
{
    // Filtering comes first because it can empty the field, and the call button depends on what is
    // left.
    if (&field == m_outlets->phoneNumberTextField.get())
        filterPhoneNumber(field);
    updateCallButton();
}

// Characters outside the allowed set are taken off both ends of the number;
// those inside it stay.
void VPHangoutWindow2Controller::filterPhoneNumber(ui::TextField& field)
{
    const std::string text = field.stringValue();
    const std::string_view allowed(kPhoneCharacters);
    // Text made up of allowed characters is not written back to the field.
    if (text.find_first_not_of(allowed) == std::string::npos)
        return;
    const size_t first = text.find_first_of(allowed);
    // " 12 34x" has its first allowed character at 1 and its last at 5, so 5 characters are kept:
    // "12 34". With no allowed character at all the field is emptied.
    const std::string kept = first == std::string::npos ? std::string()
                                                         : text.substr(first, text.find_last_of(allowed) - first + 1);
    field.setStringValue(kept);
}

void VPHangoutWindow2Controller::updateCallButton()
{
    const HangoutWindowOutlets& o = *m_outlets;
    o.calloutButton->setEnabled(!o.phoneNumberTextField->stringValue().empty()
                                && !o.inviteeTextField->stringValue().empty());
}

// ---- Calling ----

void VPHangoutWindow2Controller::onCalloutButtonClicked()
{
    VPPTAppHelperAdapter* app = hangout::ptAppHelper();
    if (!app || !m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    int flag = 0;
    // With no call in progress this starts one. With a call in progress it cancels, but only if
    // the helper also set the flag; otherwise the click just shows the status line.
    if (!app->isCallOutInProgress(&flag)) {
        // The calling code and the typed number with nothing between; no typed number, no number.
        const std::string typed = o.phoneNumberTextField->stringValue();
        const auto number = typed.empty() ? std::nullopt : std::optional(std::to_string(o.countryFlagButton->tag()) + typed);
        const bool accepted = app->inviteCallOutUserWithName(o.inviteeTextField->stringValue(), number);
        // This is only the immediate answer to the request; later stages come through
        // updateCalloutUIWithStatus.
        o.calloutStatusTextField->setStringValue(hangout::localized(accepted ? "Calling..." : "Failed to Call"));
    } else if (flag != 0) {
        app->cancelCallOut();
    }
    o.calloutStatusView->setHidden(false);
}

void VPHangoutWindow2Controller::updateCalloutUIWithStatus(int status)
{
    // Status 0 leaves the pane untouched.
    if (status == 0 || !hangout::ptAppHelper() || !m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    const CalloutStatusLook look = calloutLookOfStatus(status);
    o.calloutStatusTextField->setStringValue(*look.text ? hangout::localized(look.text) : std::string());
    o.calloutButton->setTitle(hangout::localized(look.calling ? "Cancel" : "Call"));
    setPhoneFieldsEnabled(!look.locked);
    // Status 11 hides the line although it has a text; status 12 has the same text and shows it.
    o.calloutStatusView->setHidden(status == 11);
}

// The call button is left out, so that it can still be clicked as "Cancel" while the fields are
// locked.
void VPHangoutWindow2Controller::setPhoneFieldsEnabled(bool enabled)
{
    const HangoutWindowOutlets& o = *m_outlets;
    o.inviteeTextField->setEnabled(enabled);
    o.phoneNumberTextField->setEnabled(enabled);
    o.countryFlagButton->setEnabled(enabled);
}

void VPHangoutWindow2Controller::resetInviteByCalloutStatus()
{
    if (!m_outlets)
        return;
    const HangoutWindowOutlets& o = *m_outlets;
    o.calloutStatusView->setHidden(true);
    o.calloutStatusTextField->setStringValue({});
    o.calloutButton->setTitle(hangout::localized("Call"));
    // Both fields are emptied below, and updateCallButton allows a call only when both have text.
    o.calloutButton->setEnabled(false);
    for (const auto& field : { o.phoneNumberTextField, o.inviteeTextField }) {
        field->setStringValue({});
        field->setEnabled(true);
    }
    o.countryFlagButton->setEnabled(true);
}

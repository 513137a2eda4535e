/*
 * Runs the four exclusive audio choices of a meeting, the box around them and the dial-in
 * countries line. The chosen type is not stored here: it is read from the button states, with each
 * button's tag holding its type, so setUpButtons must run before setType or chosenType.
 * typeOfMeetingItem turns a meeting's flags into a type, and write turns the chosen button back
 * into flags. For the layout, placeButtons returns the number of added rows, requiredBoxHeight
 * turns that and the chosen button into a height, and fitBox applies it.
 */
#include "scheduling/options/MeetingAudioGroup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "scheduling/VMEditCountriesWindowController.h"

namespace {

bool meetingAudioGroupIsOn(const ui::ButtonRef& button) { return button->state() == ui::ControlState::On; }

bool meetingAudioGroupIsBlank(const std::string& text)
{
    return base::stringByTrimmingCharactersInSet(text, base::CharacterSet::whitespaceAndNewlineCharacterSet()).empty();
}

void meetingAudioGroupMoveUp(const ui::ViewRef& view, double by)
{
    const ui::Point origin = view->frame().origin;
    view->setFrameOrigin(ui::Point(origin.x, origin.y + by));
}

// The key's text with each "%@" replaced by the next name and "%d" by `others`.
std::string meetingAudioGroupFormatted(const char* key, const std::vector<std::string>& names, long others = -1)
{
    // Each search starts at the front and finds the first placeholder still left, so names fill
    // the text in order. A translation lacking a placeholder is left as it is, and a negative
    // count leaves "%d" alone.
    std::string text = VPBundleHelper::localizedString(key);
    for (const auto& name : names) {
        const size_t at = text.find("%@");
        if (at != std::string::npos)
            text.replace(at, 2, name);
    }
    if (others >= 0) {
        const size_t at = text.find("%d");
        if (at != std::string::npos)
            text.replace(at, 2, std::to_string(others));
    }
    return text;
}

VPUserProfileAdapter* meetingAudioGroupProfile() { return VPPTAppInterfaceAdapter::sharedUserProfileInstance(); }

} // namespace

MeetingAudioGroup::MeetingAudioGroup(Parts parts, double telephonyToVoipGap)
    : m_parts(std::move(parts))
    , m_telephonyToVoipGap(telephonyToVoipGap)
{
}

void MeetingAudioGroup::setUpButtons() const
{
    // Tags count up from kAudioTelephony in this order, and they are compared with the kAudio
    // constants elsewhere, so the order here must follow the numbering of those constants.
    const std::pair<ui::ButtonRef, const char*> buttons[] = {
        { m_parts.telephony, "Telephone Only" }, { m_parts.voip, "VoIP Only" },
        { m_parts.both, "Both" }, { m_parts.thirdParty, "3rd Party Audio" } };
    long tag = kAudioTelephony;
    for (const auto& [button, caption] : buttons) {
        button->setTag(tag++);
        button->setTitle(VPBundleHelper::localizedString(caption));
    }
    m_parts.editCountries->setTitle(VPBundleHelper::localizedString("Edit"));
}

int MeetingAudioGroup::chosenType() const
{
    for (const auto& button : { m_parts.telephony, m_parts.voip, m_parts.both, m_parts.thirdParty })
        if (meetingAudioGroupIsOn(button))
            return static_cast<int>(button->tag());
    // No button is on; write takes this as a reason to leave the meeting unchanged.
    return -1;
}

// A type that matches no tag, such as -1, turns all four buttons off and hides the third-party
// text.
void MeetingAudioGroup::setType(int type) const
{
    for (const auto& button : { m_parts.telephony, m_parts.voip, m_parts.both, m_parts.thirdParty })
        button->setState(button->tag() == type ? ui::ControlState::On : ui::ControlState::Off);
    m_parts.thirdPartyScrollView->setHidden(type != kAudio3rdParty);
}

void MeetingAudioGroup::updateBothButtonStateByDisable() const
{
    auto* profile = meetingAudioGroupProfile();
    // Past this check either Both is on or nothing is, so an explicit choice of another type is
    // never overridden.
    if (meetingAudioGroupIsOn(m_parts.voip) || meetingAudioGroupIsOn(m_parts.telephony) || meetingAudioGroupIsOn(m_parts.thirdParty))
        return;
    if (!profile || !profile->isScheduleAudioBothDisabled())
        return;
    // The first visible button in this order wins: third party, then telephone, then VoIP. The
    // text view is shown only if third party is the one picked.
    for (const auto& button : { m_parts.thirdParty, m_parts.telephony, m_parts.voip })
        if (!button->isHidden()) {
            button->setState(ui::ControlState::On);
            m_parts.thirdPartyScrollView->setHidden(button != m_parts.thirdParty);
            break;
        }
    m_parts.both->setState(ui::ControlState::Off);
}

// Returns the type to go on with, which differs from the argument only when the choice had to be
// moved to VoIP. The PSTN flag counts only when the account also has a third-party service. Hiding
// Both for a disabled account does not change the choice; updateBothButtonStateByDisable does
// that.
int MeetingAudioGroup::applyAccountVisibility(int type) const
{
    auto* profile = meetingAudioGroupProfile();
    const bool has3rdParty = profile && profile->has3rdPartyTele();
    if (profile && profile->isPSTNDisable() && has3rdParty) {
        m_parts.telephony->setHidden(true);
        m_parts.both->setHidden(true);
        if (!meetingAudioGroupIsOn(m_parts.thirdParty) && !meetingAudioGroupIsOn(m_parts.voip)) {
            setType(kAudioVoip);
            return kAudioVoip;
        }
        return type;
    }
    m_parts.telephony->setHidden(false);
    m_parts.both->setHidden(profile && profile->isScheduleAudioBothDisabled());
    return type;
}

int MeetingAudioGroup::typeOfMeetingItem(const VPMeetingItemAdapter& item) const
{
    int type;
    // Third party outranks the other two flags. Otherwise telephony off with VoIP on gives VoIP,
    // the reverse gives telephone, and equal flags give Both, even when both are off.
    if (!item.isSelfTelephonyOff())
        type = kAudio3rdParty;
    else if (item.isTelephonyOff())
        type = item.isVoipOff() ? kAudioBoth : kAudioVoip;
    else
        type = item.isVoipOff() ? kAudioTelephony : kAudioBoth;
    auto* profile = meetingAudioGroupProfile();
    // The order of these two checks matters: a third-party meeting on an account without the
    // service first becomes Both, and then VoIP if the telephone and Both buttons are hidden. The
    // second check reads the buttons, so applyAccountVisibility must have run for it to count.
    if (type == kAudio3rdParty && !(profile && profile->has3rdPartyTele()))
        type = kAudioBoth;
    if (m_parts.telephony->isHidden() && m_parts.both->isHidden() && type != kAudioVoip && type != kAudio3rdParty)
        type = kAudioVoip;
    return type;
}

void MeetingAudioGroup::write(VPMeetingItemAdapter& item) const
{
    const int type = chosenType();
    if (type < 0)
        return;
    // Telephone, for example, keeps telephony on and turns VoIP and self telephony off, which
    // typeOfMeetingItem reads back as telephone. Third party turns the first two off and self
    // telephony on.
    item.turnOffTelephony(type == kAudioVoip || type == kAudio3rdParty);
    item.turnOffVoip(type == kAudioTelephony || type == kAudio3rdParty);
    // Self telephony is the 3rd-party service.
    item.turnOffSelfTelephony(type != kAudio3rdParty);
    // Other types leave the meeting's stored third-party text untouched.
    if (type == kAudio3rdParty)
        item.setOtherTeleConfInfo(m_parts.thirdPartyTextView->string());
}

void MeetingAudioGroup::showCountriesOption(int type) const
{
    // Dial-in countries matter only where callers use the telephone; a type of -1 shows the option
    // as well.
    const bool hidden = type == kAudioVoip || type == kAudio3rdParty;
    m_parts.countriesSummary->setHidden(hidden);
    m_parts.editCountries->setHidden(hidden);
}

int MeetingAudioGroup::placeButtons() const
{
    std::vector<ui::ButtonRef> shown;
    for (const auto& button : { m_parts.telephony, m_parts.voip, m_parts.both, m_parts.thirdParty })
        if (!button->isHidden()) {
            // Widths must be final before the trial run below adds them up.
            button->sizeToFit();
            shown.push_back(button);
        }
    const bool onlyVoipAnd3rdParty = shown.size() == 2 && shown[0] == m_parts.voip && shown[1] == m_parts.thirdParty;
    auto gapAfter = [&](size_t index) {
        if (onlyVoipAnd3rdParty)
            return 26.0;
        const bool voipNext = index + 1 < shown.size() && shown[index + 1] == m_parts.voip;
        return shown[index] == m_parts.telephony && voipNext ? m_telephonyToVoipGap : 5.0;
    };
    // A trial run decides between one row and two columns. Each button's right edge is tested
    // without the gap after it, so a last button that just fits stays in the row.
    double x = kButtonsLeft;
    bool oneRow = true;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (x + shown[i]->frame().size.width > kButtonsRight)
            oneRow = false;
        x += shown[i]->frame().size.width + gapAfter(i);
    }
    const double top = m_parts.box->contentView()->frame().size.height - kFirstRowFromTop;
    int rows = 0;
    x = kButtonsLeft;
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& button = shown[i];
        double left = x;
        double y = top;
        if (!oneRow) {
            // Two buttons go in each row: indexes 0 and 1 at the top, 2 and 3 one step lower.
            // Three or four wrapped buttons thus make 2 rows, and the method returns 1 added row.
            y = top - kRowStep * static_cast<double>(i / 2);
            // The right-hand button starts at the second column, or 5 past its left neighbour if
            // that one is wide. The neighbour was placed in the previous pass, so its frame is
            // current.
            left = i % 2 == 0 ? kButtonsLeft : std::max(kSecondColumn, shown[i - 1]->frame().maxX() + 5);
        }
        button->setFrameOrigin(ui::Point(left, y));
        x = button->frame().maxX() + gapAfter(i);
        rows = oneRow ? 1 : static_cast<int>(i / 2) + 1;
    }
    // The lower bound of 0 keeps the countries line just below the first row when no button is
    // shown.
    const double lowest = top - kRowStep * std::max(rows - 1, 0);
    for (const ui::ViewRef& row : { ui::ViewRef(m_parts.countriesSummary), ui::ViewRef(m_parts.editCountries) })
        row->setFrameOrigin(ui::Point(row->frame().origin.x, lowest - kRowStep));
    return std::max(rows - 1, 0);
}

double MeetingAudioGroup::requiredBoxHeight(int addedLines) const
{
    // The extra height follows the button that is on, so the type must be set before this is
    // called. VoIP adds nothing.
    double height = kBoxBaseHeight + kRowStep * addedLines;
    if (meetingAudioGroupIsOn(m_parts.telephony) || meetingAudioGroupIsOn(m_parts.both))
        height += kCountriesRowHeight;
    else if (meetingAudioGroupIsOn(m_parts.thirdParty))
        height += k3rdPartyTextHeight;
    return height;
}

double MeetingAudioGroup::fitBox(double height) const
{
    ui::Rect frame = m_parts.box->frame();
    const double by = height - frame.size.height;
    if (by == 0)
        return 0;
    // The origin is the bottom edge, so lowering it by the growth keeps the top edge still.
    // Growing from 100 to 120 moves the box down 20 and its subviews up 20, which keeps their
    // distance from the top. A smaller height gives a negative shift and works in reverse.
    frame.origin.y -= by;
    frame.size.height += by;
    m_parts.box->setFrame(frame);
    for (const auto& view : m_parts.box->contentView()->subviews())
        meetingAudioGroupMoveUp(view, by);
    return by;
}

bool MeetingAudioGroup::thirdPartyTextMissing() const
{
    // Text made only of spaces and line breaks counts as missing, and other audio types never do.
    return meetingAudioGroupIsOn(m_parts.thirdParty) && meetingAudioGroupIsBlank(m_parts.thirdPartyTextView->string());
}

void MeetingAudioGroup::updateCountriesSummary(const VMEditCountriesWindowController* sheet) const
{
    if (!sheet || !sheet->countryContent())
        return;
    const auto& codes = *sheet->countryContent()->selectedCountries();
    // With no chosen country the field keeps the text it already has.
    if (codes.empty())
        return;
    std::vector<std::string> names;
    for (const auto& code : codes)
        names.push_back(VPPTUtilHelper::getCountryNameByCode(code).value_or(code));
    std::string summary;
    // From three countries on, only the first is named and the rest are counted: five give the
    // first name and 4.
    if (names.size() == 1)
        summary = meetingAudioGroupFormatted("LN_Schedule_Selected_One_DialinCountry_16058", { names[0] });
    else if (names.size() == 2)
        summary = meetingAudioGroupFormatted("LN_Schedule_Selected_Two_DialinCountry_16058", { names[0], names[1] });
    else
        summary = meetingAudioGroupFormatted("LN_Schedule_Selected_Morethan_Two_DialinCountry_16058", { names[0] },
                                             static_cast<long>(names.size()) - 1);
    const ui::TextFieldRef& field = m_parts.countriesSummary;
    if (base::utf16Length(summary) > kCountriesSummaryMaxLength) {
        field->setToolTip(summary);
        // The three dots are part of the limit, so a cut summary is exactly
        // kCountriesSummaryMaxLength long.
        summary = base::substringWithRange(summary, base::Range { 0, kCountriesSummaryMaxLength - 3 }) + "...";
    } else {
        field->setToolTip({});
    }
    field->setStringValue(summary);
    field->sizeToFit();
    const ui::Rect frame = field->frame();
    // The Edit button follows the fitted text, so this must come after sizeToFit. Only x changes
    // here; placeButtons sets the height of the line and leaves x alone.
    m_parts.editCountries->setFrameOrigin(ui::Point(frame.maxX() + 5, m_parts.editCountries->frame().origin.y));
}

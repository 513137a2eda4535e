// The schedule window's audio group: which kinds of audio the meeting offers,
// the account's default and "Both" rule, the 3rd-party description, the
// height of the box, and the summary of the chosen dial-in countries.
#include <algorithm>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "ui/Beep.h"
#include "base/Strings.h"
#include "base/UserDefaults.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/VPScheduleWindowController.h"

#include "scheduling/alternatehost/AlternateHostField.h"
#include "scheduling/controls/TextViewLengthLimit.h"
#include "scheduling/schedule/ScheduleDefaults.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"

using schedule_defaults::isOn;

namespace {

constexpr const char* kAudioOptionKey = "VPAudioOption";
constexpr double kButtonsLeft = 16;
constexpr double kButtonsRight = 448;
constexpr double kSecondColumn = 224;
constexpr double kRowStep = 24;
constexpr double kFirstRowFromTop = 40;
constexpr double kBoxBaseHeight = 58;
constexpr double kCountriesRowHeight = 24;
constexpr double k3rdPartyTextHeight = 70;

void moveDown(const ui::ViewRef& view, double by)
{
    ui::Point origin = view->frame().origin;
    view->setFrameOrigin(ui::Point(origin.x, origin.y - by));
}

std::string formatted(const char* key, const std::vector<std::string>& names, long others = -1)
{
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

} // namespace

void VPScheduleWindowController::initAudioButtons()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    const std::pair<ui::ButtonRef, const char*> buttons[] = {
        { o.telephonyButton, "Telephone Only" }, { o.voipButton, "VoIP Only" },
        { o.bothButton, "Both" }, { o.thirdPartyButton, "3rd Party Audio" } };
    long tag = kAudioTelephony;
    auto weak = weakSelf<VPScheduleWindowController>();
    for (const auto& [button, caption] : buttons) {
        button->setTag(tag++);
        button->setTitle(VPBundleHelper::localizedString(caption));
        std::weak_ptr<ui::Button> pressed = button;
        button->setAction([weak, pressed](ui::Control&) {
            auto controller = weak.lock();
            auto shown = pressed.lock();
            if (controller && shown)
                controller->clickAudioButton(shown);
        }, "clickAudioButton:");
    }
    o.editCountriesButton->setTitle(VPBundleHelper::localizedString("Edit"));
}

int VPScheduleWindowController::getDefaultAudioType() const
{
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    if (profile && profile->alwaysUseBothAsDefaultAudio())
        return kAudioBoth;
    if (profile && profile->alwaysUseTelephonyAsDefaultAudio())
        return kAudioTelephony;
    auto* defaults = base::UserDefaults::standardUserDefaults();
    if (defaults && !defaults->objectForKey(kAudioOptionKey).isNull())
        return static_cast<int>(defaults->integerForKey(kAudioOptionKey));
    if (profile && profile->alwaysUse3rdPartyAsDefaultAudio())
        return kAudio3rdParty;
    return kAudioBoth;
}

void VPScheduleWindowController::setDefaultAudioType(int type)
{
    if (auto* defaults = base::UserDefaults::standardUserDefaults())
        defaults->setInteger(type, kAudioOptionKey);
}

int VPScheduleWindowController::chosenAudioType() const
{
    const ScheduleWindowOutlets& o = *m_outlets;
    for (const auto& button : { o.telephonyButton, o.voipButton, o.bothButton, o.thirdPartyButton })
        if (isOn(button))
            return static_cast<int>(button->tag());
    return -1;
}

void VPScheduleWindowController::setAudioType(int type)
{
    const ScheduleWindowOutlets& o = *m_outlets;
    for (const auto& button : { o.telephonyButton, o.voipButton, o.bothButton, o.thirdPartyButton })
        button->setState(button->tag() == type ? ui::ControlState::On : ui::ControlState::Off);
    o.thirdPartyAudioScrollView->setHidden(type != kAudio3rdParty);
}

void VPScheduleWindowController::initAudioOption()
{
    if (!m_outlets)
        return;
    const ScheduleWindowOutlets& o = *m_outlets;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    const bool has3rdParty = profile && profile->has3rdPartyTele();
    const bool pstnDisabled = profile && profile->isPSTNDisable();
    int type = getDefaultAudioType();

    o.thirdPartyButton->setHidden(!has3rdParty);
    updateAudioOptionBoxAvailability();

    if (!has3rdParty && type == kAudio3rdParty) {
        type = kAudioBoth;
        setAudioType(kAudioBoth);
    } else {
        setAudioType(type);
        if (o.thirdPartyAudioTextView->string().empty() && profile)
            if (auto info = profile->get3rdPartyTeleInfo(); info && !info->empty())
                o.thirdPartyAudioTextView->setString(*info);
    }
    updateBothButtonStateByDisable();

    if (pstnDisabled && has3rdParty) {
        o.telephonyButton->setHidden(true);
        o.bothButton->setHidden(true);
        if (!isOn(o.thirdPartyButton) && !isOn(o.voipButton)) {
            setAudioType(kAudioVoip);
            type = kAudioVoip;
        }
    } else {
        o.telephonyButton->setHidden(false);
        o.bothButton->setHidden(profile && profile->isScheduleAudioBothDisabled());
    }
    placeAudioButtons();
    showEditCountriesOption(type);
    adjustAudioOptionsBox();
    checkScheduleButtonStatus();
}

// The visible buttons in one row from x = 16, or in two columns (x = 16 and
// 224) when a row would pass x = 448; the countries row one row below the last.
void VPScheduleWindowController::placeAudioButtons()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    std::vector<ui::ButtonRef> shown;
    for (const auto& button : { o.telephonyButton, o.voipButton, o.bothButton, o.thirdPartyButton })
        if (!button->isHidden()) {
            button->sizeToFit();
            shown.push_back(button);
        }
    const bool onlyVoipAnd3rdParty = shown.size() == 2 && shown[0] == o.voipButton && shown[1] == o.thirdPartyButton;
    double x = kButtonsLeft;
    bool oneRow = true;
    for (const auto& button : shown) {
        if (x + button->frame().size.width > kButtonsRight)
            oneRow = false;
        x += button->frame().size.width + (onlyVoipAnd3rdParty ? 26 : 5);
    }
    const double top = o.audioOptionBox->contentView()->frame().size.height - kFirstRowFromTop;
    int rows = 0;
    x = kButtonsLeft;
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& button = shown[i];
        double left = x;
        double y = top;
        if (!oneRow) {
            const size_t row = i / 2;
            y = top - kRowStep * static_cast<double>(row);
            left = i % 2 == 0 ? kButtonsLeft : std::max(kSecondColumn, shown[i - 1]->frame().maxX() + 5);
        }
        button->setFrameOrigin(ui::Point(left, y));
        x = button->frame().maxX() + (onlyVoipAnd3rdParty ? 26 : 5);
        rows = oneRow ? 1 : static_cast<int>(i / 2) + 1;
    }
    const double lowest = top - kRowStep * std::max(rows - 1, 0);
    for (const auto& row : { std::static_pointer_cast<ui::View>(o.selectedCountriesDes), std::static_pointer_cast<ui::View>(o.editCountriesButton) })
        row->setFrameOrigin(ui::Point(row->frame().origin.x, lowest - kRowStep));
    const int added = std::max(rows - 1, 0);
    if (added != m_addedLines) {
        const double by = kRowStep * (added - m_addedLines);
        moveDown(o.meetingOptionBox, by);
        moveDown(o.meetingCalendarBox, by);
        m_addedLines = added;
    }
}

void VPScheduleWindowController::clickAudioButton(const ui::ButtonRef& pressed)
{
    const int type = static_cast<int>(pressed->tag());
    setAudioType(type);
    showEditCountriesOption(type);
    setDefaultAudioType(type);
    adjustTo3rdPartyModel(type == kAudio3rdParty);
    checkScheduleButtonStatus();
}

void VPScheduleWindowController::updateBothButtonStateByDisable()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    if (isOn(o.voipButton) || isOn(o.telephonyButton) || isOn(o.thirdPartyButton))
        return;
    if (!profile || !profile->isScheduleAudioBothDisabled())
        return;
    for (const auto& button : { o.thirdPartyButton, o.telephonyButton, o.voipButton })
        if (!button->isHidden()) {
            button->setState(ui::ControlState::On);
            o.thirdPartyAudioScrollView->setHidden(button != o.thirdPartyButton);
            break;
        }
    o.bothButton->setState(ui::ControlState::Off);
}

void VPScheduleWindowController::updateAudioOptionBoxAvailability()
{
    if (m_hasResized4AudioOption)
        return;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    const bool noTelephone = profile && profile->isPSTNDisable() && !profile->has3rdPartyTele();
    if (!VMProductBuildMgr::isBuildForKWM() && !noTelephone)
        return;
    const ScheduleWindowOutlets& o = *m_outlets;
    o.audioOptionBox->setHidden(true);
    ui::Rect main = o.scheduleMainBox->frame();
    main.size.height -= kAudioBoxRemovedHeight;
    o.scheduleMainBox->setFrame(main);
    moveDown(o.meetingOptionBox, -kAudioBoxRemovedHeight);
    moveDown(o.meetingCalendarBox, -kAudioBoxRemovedHeight);
    m_hasResized4AudioOption = true;
}

void VPScheduleWindowController::adjustTo3rdPartyModel(bool shown)
{
    const ScheduleWindowOutlets& o = *m_outlets;
    o.thirdPartyAudioScrollView->setHidden(!shown);
    if (shown)
        o.window->makeFirstResponder(o.thirdPartyAudioTextView);
    adjustAudioOptionsBox();
}

void VPScheduleWindowController::showEditCountriesOption(int type)
{
    const bool hidden = type == kAudioVoip || type == kAudio3rdParty;
    m_outlets->selectedCountriesDes->setHidden(hidden);
    m_outlets->editCountriesButton->setHidden(hidden);
}

double VPScheduleWindowController::requiredAudioOptionBoxHeight() const
{
    const ScheduleWindowOutlets& o = *m_outlets;
    double height = kBoxBaseHeight + kRowStep * m_addedLines;
    if (isOn(o.telephonyButton) || isOn(o.bothButton))
        height += kCountriesRowHeight;
    else if (isOn(o.thirdPartyButton))
        height += k3rdPartyTextHeight;
    return height;
}

// The box grows or shrinks downwards; the boxes below follow.
void VPScheduleWindowController::adjustAudioOptionsBox()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    ui::Rect frame = o.audioOptionBox->frame();
    const double by = requiredAudioOptionBoxHeight() - frame.size.height;
    if (by == 0)
        return;
    frame.origin.y -= by;
    frame.size.height += by;
    o.audioOptionBox->setFrame(frame);
    // The group keeps its place under the box's top edge.
    for (const auto& view : o.audioOptionBox->contentView()->subviews())
        moveDown(view, -by);
    moveDown(o.meetingOptionBox, by);
    moveDown(o.meetingCalendarBox, by);
    // The form and the window follow the boxes.
    adjustMainBox();
}

void VPScheduleWindowController::updateSelectedCountriesDesField()
{
    if (!m_outlets || !m_editCountriesWindowController || !m_editCountriesWindowController->countryContent())
        return;
    const auto& codes = *m_editCountriesWindowController->countryContent()->selectedCountries();
    if (codes.empty())
        return;
    std::vector<std::string> names;
    for (const auto& code : codes)
        names.push_back(VPPTUtilHelper::getCountryNameByCode(code).value_or(code));
    std::string summary;
    if (names.size() == 1)
        summary = formatted("LN_Schedule_Selected_One_DialinCountry_16058", { names[0] });
    else if (names.size() == 2)
        summary = formatted("LN_Schedule_Selected_Two_DialinCountry_16058", { names[0], names[1] });
    else
        summary = formatted("LN_Schedule_Selected_Morethan_Two_DialinCountry_16058", { names[0] },
                            static_cast<long>(names.size()) - 1);
    const ScheduleWindowOutlets& o = *m_outlets;
    if (base::utf16Length(summary) > kCountriesSummaryMaxLength) {
        o.selectedCountriesDes->setToolTip(summary);
        summary = base::substringWithRange(summary, base::Range { 0, kCountriesSummaryMaxLength - 3 }) + "...";
    } else {
        o.selectedCountriesDes->setToolTip({});
    }
    o.selectedCountriesDes->setStringValue(summary);
    o.selectedCountriesDes->sizeToFit();
    const ui::Rect field = o.selectedCountriesDes->frame();
    o.editCountriesButton->setFrameOrigin(ui::Point(field.maxX() + 5, o.editCountriesButton->frame().origin.y));
}

bool VPScheduleWindowController::shouldChangeTextInRange(ui::TextView& view, base::Range range,
                                                         const std::optional<std::string>& text)
{
    if (!m_outlets)
        return true;
    if (&view == m_outlets->thirdPartyAudioTextView.get())
        return text_view_length_limit::acceptsChange(view, range, text, k3rdPartyTextMaxLength);
    if (&view == m_outlets->domainsTextView.get())
        return text_view_length_limit::acceptsChange(view, range, text, kDomainsTextMaxLength);
    if (m_alternateHostField && &view == m_outlets->alternateHostTextView.get())
        return m_alternateHostField->shouldChangeTextInRange(range, text);
    return true;
}

int VPScheduleWindowController::audioTypeOfMeetingItem(const VPMeetingItemAdapter& item) const
{
    int type;
    if (!item.isSelfTelephonyOff())
        type = kAudio3rdParty;
    else if (item.isTelephonyOff())
        type = item.isVoipOff() ? kAudioBoth : kAudioVoip;
    else
        type = item.isVoipOff() ? kAudioTelephony : kAudioBoth;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    if (type == kAudio3rdParty && !(profile && profile->has3rdPartyTele()))
        type = kAudioBoth;
    const ScheduleWindowOutlets& o = *m_outlets;
    if (o.telephonyButton->isHidden() && o.bothButton->isHidden() && type != kAudioVoip && type != kAudio3rdParty)
        type = kAudioVoip;
    return type;
}

void VPScheduleWindowController::loadAudioOption(const VPMeetingItemAdapter& item)
{
    const int type = audioTypeOfMeetingItem(item);
    setAudioType(type);
    updateBothButtonStateByDisable();
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    m_outlets->thirdPartyAudioTextView->setString(profile ? profile->get3rdPartyTeleInfo().value_or("") : std::string());
    showEditCountriesOption(type);
}

void VPScheduleWindowController::writeAudioOption(VPMeetingItemAdapter& item) const
{
    const int type = chosenAudioType();
    if (type < 0)
        return;
    item.turnOffTelephony(type == kAudioVoip || type == kAudio3rdParty);
    item.turnOffVoip(type == kAudioTelephony || type == kAudio3rdParty);
    // Self telephony is the 3rd-party service.
    item.turnOffSelfTelephony(type != kAudio3rdParty);
    if (type == kAudio3rdParty)
        item.setOtherTeleConfInfo(m_outlets->thirdPartyAudioTextView->string());
}

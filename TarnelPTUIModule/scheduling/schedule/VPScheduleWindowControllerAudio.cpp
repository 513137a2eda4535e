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
#include "scheduling/options/MeetingAudioGroup.h"
#include "scheduling/schedule/ScheduleDefaults.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"

using schedule_defaults::isOn;

namespace {

// Holds the type of the audio button clicked last, as an integer. Only setDefaultAudioType writes
// it here, and getDefaultAudioType reads it.
constexpr const char* kAudioOptionKey = "VPAudioOption";

// Subtracts from y, so it relies on coordinates that grow upwards: a view at y 200 moved by 30
// ends at 170. A negative amount moves the view up.
void moveDown(const ui::ViewRef& view, double by)
{
    ui::Point origin = view->frame().origin;
    view->setFrameOrigin(ui::Point(origin.x, origin.y - by));
}

} // namespace

// Has to run before the other audio methods, since most of them use m_audioGroup unchecked. Only
// chosenAudioType and updateSelectedCountriesDesField cope with a missing group.
void VPScheduleWindowController::initAudioButtons()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    m_audioGroup = std::make_unique<MeetingAudioGroup>(
        MeetingAudioGroup::Parts { o.audioOptionBox, o.telephonyButton, o.voipButton, o.bothButton, o.thirdPartyButton,
                                   o.thirdPartyAudioScrollView, o.thirdPartyAudioTextView, o.selectedCountriesDes,
                                   o.editCountriesButton },
        5);
    m_audioGroup->setUpButtons();
    auto weak = weakSelf<VPScheduleWindowController>();
    for (const auto& button : { o.telephonyButton, o.voipButton, o.bothButton, o.thirdPartyButton }) {
        // The button keeps this action, so a strong reference to the button inside it would form a
        // cycle and keep the button alive for good.
        std::weak_ptr<ui::Button> pressed = button;
        button->setAction([weak, pressed](ui::Control&) {
            auto controller = weak.lock();
            auto shown = pressed.lock();
            if (controller && shown)
                controller->clickAudioButton(shown);
        }, "clickAudioButton:");
    }
}

// The first match wins: the account's Both rule, the account's telephony rule, the user's last
// click, the account's 3rd-party rule, then Both. The 3rd-party rule therefore counts only until a
// choice is stored: with telephony stored and that rule on, the result is telephony.
int VPScheduleWindowController::getDefaultAudioType() const
{
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    if (profile && profile->alwaysUseBothAsDefaultAudio())
        return kAudioBoth;
    if (profile && profile->alwaysUseTelephonyAsDefaultAudio())
        return kAudioTelephony;
    auto* defaults = base::UserDefaults::standardUserDefaults();
    // Tests for a missing key first, so that an unset choice falls through to the rules below
    // instead of being read as a number.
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

// Gives -1 while initAudioButtons has not run yet.
int VPScheduleWindowController::chosenAudioType() const { return m_audioGroup ? m_audioGroup->chosenType() : -1; }

void VPScheduleWindowController::setAudioType(int type) { m_audioGroup->setType(type); }

void VPScheduleWindowController::initAudioOption()
{
    if (!m_outlets)
        return;
    const ScheduleWindowOutlets& o = *m_outlets;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    const bool has3rdParty = profile && profile->has3rdPartyTele();
    int type = getDefaultAudioType();

    o.thirdPartyButton->setHidden(!has3rdParty);
    updateAudioOptionBoxAvailability();

    // A stored 3rd-party choice can outlast the account's 3rd-party audio, and its button is
    // hidden by then, so Both is selected instead. The stored choice stays as it was, because only
    // a click writes it.
    if (!has3rdParty && type == kAudio3rdParty) {
        type = kAudioBoth;
        setAudioType(kAudioBoth);
    } else {
        setAudioType(type);
        // Fills in the account's description only when the view is empty, so text already there
        // survives a repeated call.
        if (o.thirdPartyAudioTextView->string().empty() && profile)
            if (auto info = profile->get3rdPartyTeleInfo(); info && !info->empty())
                o.thirdPartyAudioTextView->setString(*info);
    }
    updateBothButtonStateByDisable();
    // The type returned by the group, not the one passed in, decides below whether the countries
    // option is shown.
    type = m_audioGroup->applyAccountVisibility(type);
    // Comes before adjustAudioOptionsBox, because the required height is worked out from the
    // m_addedLines value that is updated here.
    placeAudioButtons();
    showEditCountriesOption(type);
    adjustAudioOptionsBox();
    checkScheduleButtonStatus();
}

void VPScheduleWindowController::placeAudioButtons()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    const int added = m_audioGroup->placeButtons();
    // Shifts the lower boxes only by the difference from the last placement, so repeated calls
    // don't add up. Going from 0 to 1 added line moves them down one kRowStep; going back to 0
    // gives a negative amount and moves them up again.
    if (added != m_addedLines) {
        const double by = MeetingAudioGroup::kRowStep * (added - m_addedLines);
        moveDown(o.meetingOptionBox, by);
        moveDown(o.meetingCalendarBox, by);
        m_addedLines = added;
    }
}

// Each button's tag carries its audio type. This is the one path that also stores the type as the
// user's default; loading a meeting or initializing the window only selects it.
void VPScheduleWindowController::clickAudioButton(const ui::ButtonRef& pressed)
{
    const int type = static_cast<int>(pressed->tag());
    setAudioType(type);
    showEditCountriesOption(type);
    setDefaultAudioType(type);
    adjustTo3rdPartyModel(type == kAudio3rdParty);
    checkScheduleButtonStatus();
}

void VPScheduleWindowController::updateBothButtonStateByDisable() { m_audioGroup->updateBothButtonStateByDisable(); }

void VPScheduleWindowController::updateAudioOptionBoxAvailability()
{
    // The box is removed at most once. Without this flag every call of initAudioOption would
    // shorten the form again and push the boxes further up.
    if (m_hasResized4AudioOption)
        return;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // Telephony counts as unavailable only if the account has no 3rd-party audio either; with
    // that, the box stays even though PSTN is disabled.
    const bool noTelephone = profile && profile->isPSTNDisable() && !profile->has3rdPartyTele();
    if (!VMProductBuildMgr::isBuildForKWM() && !noTelephone)
        return;
    const ScheduleWindowOutlets& o = *m_outlets;
    o.audioOptionBox->setHidden(true);
    ui::Rect main = o.scheduleMainBox->frame();
    main.size.height -= kAudioBoxRemovedHeight;
    o.scheduleMainBox->setFrame(main);
    // The negative amount moves the two boxes up into the space that the hidden audio box leaves.
    moveDown(o.meetingOptionBox, -kAudioBoxRemovedHeight);
    moveDown(o.meetingCalendarBox, -kAudioBoxRemovedHeight);
    m_hasResized4AudioOption = true;
}

// Shows or hides the description and then refits the box. The keyboard focus moves only when the
// description appears; hiding it leaves the focus alone.
void VPScheduleWindowController::adjustTo3rdPartyModel(bool shown)
{
    const ScheduleWindowOutlets& o = *m_outlets;
    o.thirdPartyAudioScrollView->setHidden(!shown);
    if (shown)
        o.window->makeFirstResponder(o.thirdPartyAudioTextView);
    adjustAudioOptionsBox();
}

void VPScheduleWindowController::showEditCountriesOption(int type) { m_audioGroup->showCountriesOption(type); }

double VPScheduleWindowController::requiredAudioOptionBoxHeight() const
{
    return m_audioGroup->requiredBoxHeight(m_addedLines);
}

// The box grows or shrinks downwards; the boxes below follow.
void VPScheduleWindowController::adjustAudioOptionsBox()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    // fitBox returns how far the lower boxes have to move, negative when the audio box shrinks.
    // Zero ends the method before the form and the window are touched.
    const double by = m_audioGroup->fitBox(requiredAudioOptionBoxHeight());
    if (by == 0)
        return;
    moveDown(o.meetingOptionBox, by);
    moveDown(o.meetingCalendarBox, by);
    // The form and the window follow the boxes.
    adjustMainBox();
}

void VPScheduleWindowController::updateSelectedCountriesDesField()
{
    if (m_audioGroup)
        m_audioGroup->updateCountriesSummary(m_editCountriesWindowController.get());
}

// Decides whether an edit may go ahead. Two views have a maximum length, the alternative-hosts
// view leaves the decision to its field, and text in other views, or before the outlets exist, is
// accepted without a limit.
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
    return m_audioGroup->typeOfMeetingItem(item);
}

// Selects the audio type of an existing meeting without changing the user's stored default. The
// description is taken from the profile, not from the item, and replaces the view's text even if
// it is not empty; without a profile the view is cleared.
void VPScheduleWindowController::loadAudioOption(const VPMeetingItemAdapter& item)
{
    const int type = audioTypeOfMeetingItem(item);
    setAudioType(type);
    updateBothButtonStateByDisable();
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    m_outlets->thirdPartyAudioTextView->setString(profile ? profile->get3rdPartyTeleInfo().value_or("") : std::string());
    showEditCountriesOption(type);
}

void VPScheduleWindowController::writeAudioOption(VPMeetingItemAdapter& item) const { m_audioGroup->write(item); }

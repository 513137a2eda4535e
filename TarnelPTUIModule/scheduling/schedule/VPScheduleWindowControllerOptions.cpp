// The schedule window's meeting options besides audio: start type, host and
// participant video, password, join before host, the personal meeting ID,
// hosting in China, the join restrictions and automatic recording, with the
// choices the user made last time.
#include "VCommonUI/VPBundleHelper.h"
#include "base/UserDefaults.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/VPScheduleWindowController.h"
#include "scheduling/options/MeetingRecordingOption.h"
#include "scheduling/schedule/ScheduleDefaults.h"
#include "scheduling/schedule/ScheduleMeetingLoader.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"
#include "scheduling/vmTrackingFieldContent.h"
#include "scheduling/vmTrackingFieldsController.h"

using schedule_defaults::flagOr;
using schedule_defaults::isOn;
using schedule_defaults::stateOf;
using schedule_defaults::switchIsOn;

namespace {

// The stored formats differ by key: the meeting type is a word, join before host is "ON" or "OFF",
// and the video and join restriction keys are booleans. Changing a format would make choices that
// users have already stored unreadable.
constexpr const char* kMeetingTypeKey = "VPScheduleMeetingTypeUserKey";
constexpr const char* kJBHKey = "VPScheduleMeetingJBHKey";
constexpr const char* kHostVideoKey = "HostVideoOption";
constexpr const char* kAttendeeVideoKey = "AttendeeVideoOption";
constexpr const char* kOnlySignedInKey = "OnlySignedInUserJoinOption";
constexpr const char* kOnlyDomainsKey = "OnlySpecifiedDomainsJoinOption";
constexpr const char* kSameAccountKey = "OnlySignedInSameAccountJoin";

base::UserDefaults* defaults() { return base::UserDefaults::standardUserDefaults(); }

void storeFlag(const char* key, bool on)
{
    if (auto* stored = defaults())
        stored->setBool(on, key);
}

// Stores text rather than a boolean, for keys that are read with switchIsOn. Keys read with flagOr
// belong to storeFlag, and the two must not be mixed for one key.
void storeSwitch(const char* key, bool on)
{
    if (auto* stored = defaults())
        stored->setObject(base::Value(std::string(on ? "ON" : "OFF")), key);
}

// A video default: the account's "always on", then "always off", then the stored choice, else on.
bool videoDefault(bool alwaysOn, bool alwaysOff, const char* key)
{
    // An account rule beats the stored choice: with "always off" set and true stored, the result
    // is false. If both rules were set, "always on" would win.
    if (alwaysOn)
        return true;
    if (alwaysOff)
        return false;
    return flagOr(key, true);
}

} // namespace

void VPScheduleWindowController::initOptionButtons()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    auto weak = weakSelf<VPScheduleWindowController>();
    // Ties a control to a member function through a weak reference, so a control that outlives the
    // controller does nothing when clicked.
    auto bind = [weak](const ui::ControlRef& control, void (VPScheduleWindowController::*action)(), const char* selector) {
        control->setAction([weak, action](ui::Control&) {
            if (auto controller = weak.lock())
                ((*controller).*action)();
        }, selector);
    };
    using W = VPScheduleWindowController;
    bind(o.startOptionMatrix, &W::clickStartOptionMatrix, "clickStartOptionMatrix:");
    bind(o.hostVideoOptionMatrix, &W::clickHostVideoOptionButton, "clickHostVideoOptionButton:");
    bind(o.attendeeVideoOptionMatrix, &W::clickAttendeeVideoOptionButton, "clickAttendeeVideoOptionButton:");
    bind(o.needPasswordButton, &W::clickNeedPasswordButton, "clickNeedPasswordButton:");
    bind(o.enableJoinBeforeHost, &W::clickJBHOption, "clickJBHOption:");
    bind(o.userPMIButton, &W::clickUsePMIMeetingNumberButton, "clickUsePMIMeetingNumberButton:");
    bind(o.enableCNMeeting, &W::clickeEnableCNMeeting, "clickeEnableCNMeeting:");
    bind(o.onlySignedInUserJoin, &W::clickOnlySignedInUserJoin, "clickOnlySignedInUserJoin:");
    bind(o.onlySpecifiedDomainsJoin, &W::clickOnlySpecifiedDomainsJoin, "clickOnlySpecifiedDomainsJoin:");
    bind(o.onlySignInSameAccountJoin, &W::clickOnlySignInSameAccountJoinButton, "clickOnlySignInSameAccountJoinButton:");
    bind(o.autoRecordingButton, &W::clickAutoRecordingButton, "clickAutoRecordingButton:");
}

// Sets the controls from account rules and stored choices. The methods called here only read those
// choices; writing them is left to the click handlers.
void VPScheduleWindowController::initMeetingOptions()
{
    initStartOption4Schedule();
    initHostVideoOption();
    initAttendeeVideoOption();
    initJBHOption();
    initSignedInUserJoinOption();
    initAutoRecordingOption();
}

// ---- Start type and video ----

bool VPScheduleWindowController::isDefaultMeetingTypeVideo() const
{
    auto* stored = defaults();
    // Only the exact text "WebMeeting" turns video off. A missing key, any other text or missing
    // user defaults all count as video.
    return !stored || stored->stringForKey(kMeetingTypeKey).value_or("") != "WebMeeting";
}

void VPScheduleWindowController::initStartOption4Schedule()
{
    // Row 1 is the video meeting and row 0 the web meeting; clickStartOptionMatrix reads the rows
    // the same way.
    m_outlets->startOptionMatrix->selectCellAtRow(isDefaultMeetingTypeVideo() ? 1 : 0, 0);
}

void VPScheduleWindowController::clickStartOptionMatrix()
{
    if (auto* stored = defaults())
        stored->setObject(base::Value(std::string(m_outlets->startOptionMatrix->selectedRow() == 1 ? "VideoMeeting" : "WebMeeting")),
                          kMeetingTypeKey);
}

bool VPScheduleWindowController::isDefaultHostVideoOptionOn() const
{
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    return videoDefault(profile && profile->alwaysTurnOnHostVideoByDefault(),
                        profile && profile->alwaysTurnOffHostVideoByDefault(), kHostVideoKey);
}

bool VPScheduleWindowController::isDefaultAttendeeVideoOptionOn() const
{
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    return videoDefault(profile && profile->alwaysTurnOnAttendeeVideoByDefault(),
                        profile && profile->alwaysTurnOffAttendeeVideoByDefault(), kAttendeeVideoKey);
}

void VPScheduleWindowController::initHostVideoOption()
{
    // Column 0 means on and column 1 off, in both video matrices and in their click handlers.
    m_outlets->hostVideoOptionMatrix->selectCellAtRow(0, isDefaultHostVideoOptionOn() ? 0 : 1);
}

void VPScheduleWindowController::initAttendeeVideoOption()
{
    m_outlets->attendeeVideoOptionMatrix->selectCellAtRow(0, isDefaultAttendeeVideoOptionOn() ? 0 : 1);
}

void VPScheduleWindowController::clickHostVideoOptionButton()
{
    const bool on = m_outlets->hostVideoOptionMatrix->selectedColumn() == 0;
    storeFlag(kHostVideoKey, on);
    if (!on) {
        // No host video: participants start without video too.
        m_outlets->attendeeVideoOptionMatrix->selectCellAtRow(0, 1);
        // Stored as well as shown, so that the next window starts from the same pair of choices.
        // The link works one way: turning host video back on does not restore the participants'
        // setting.
        storeFlag(kAttendeeVideoKey, false);
    }
}

void VPScheduleWindowController::clickAttendeeVideoOptionButton()
{
    storeFlag(kAttendeeVideoKey, m_outlets->attendeeVideoOptionMatrix->selectedColumn() == 0);
}

// ---- Password, join before host, personal meeting ID, China ----

void VPScheduleWindowController::clickNeedPasswordButton()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    const bool on = isOn(o.needPasswordButton);
    o.passwordField->setHidden(!on);
    if (on)
        o.window->makeFirstResponder(o.passwordField);
    updateButtonStatus();
}

// Makes a password compulsory when three things hold together: the account demands it, the
// personal meeting ID is used, and joining before the host is allowed. If just one is missing, the
// user decides freely.
void VPScheduleWindowController::checkIfPasswordRequired()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    const bool forced = profile && profile->isEnableForcePMIJBHWithPassword() && isOn(o.userPMIButton)
        && isOn(o.enableJoinBeforeHost);
    // Skipped when the password box is already ticked, so the focus doesn't jump to the password
    // field on each check.
    if (forced && !isOn(o.needPasswordButton)) {
        o.needPasswordButton->setState(ui::ControlState::On);
        o.passwordField->setHidden(false);
        o.window->makeFirstResponder(o.passwordField);
        checkScheduleButtonStatus();
    }
    // Runs on every call, so the box is released as soon as the rule no longer applies. It stays
    // ticked then; only the lock goes away.
    o.needPasswordButton->setEnabled(!forced);
}

bool VPScheduleWindowController::isJBHDefaultSelected() const
{
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // The account's rule can only add to the stored choice: with the rule on, a stored "OFF" still
    // gives a ticked box.
    return (profile && profile->alwaysEnableJoinBeforeHostByDefault()) || switchIsOn(kJBHKey);
}

void VPScheduleWindowController::initJBHOption()
{
    m_outlets->enableJoinBeforeHost->setState(stateOf(isJBHDefaultSelected()));
}

// This box and the personal meeting ID both feed the password rule, so both click handlers end
// with the same check.
void VPScheduleWindowController::clickJBHOption()
{
    storeSwitch(kJBHKey, isOn(m_outlets->enableJoinBeforeHost));
    checkIfPasswordRequired();
}

void VPScheduleWindowController::clickUsePMIMeetingNumberButton()
{
    storeSwitch(schedule_defaults::kUsePMIKey, isOn(m_outlets->userPMIButton));
    checkIfPasswordRequired();
}

void VPScheduleWindowController::clickeEnableCNMeeting()
{
    // Stores the control's raw state as an integer, not as a boolean or as "ON" and "OFF" like the
    // other check boxes.
    if (auto* stored = defaults())
        stored->setInteger(static_cast<int64_t>(m_outlets->enableCNMeeting->state()), schedule_defaults::kEnableCNMeetingKey);
}

// ---- Join restrictions ----

void VPScheduleWindowController::initSignedInUserJoinOption()
{
    const ScheduleWindowOutlets& o = *m_outlets;
    auto* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // The app's answers are kept in members, and a missing app helper counts as off for all three
    // restrictions.
    m_isSignedInUserMeetingOn = app && app->isSignedInUserMeetingOn();
    m_isSpecifiedDomainsMeetingOn = app && app->isSpecifiedDomainsMeetingOn();
    m_isSignInSameAccountMeetingOn = app && app->isSignInSameAccountMeetingOn();

    // The domain restriction takes the place of the plain signed-in one: with both features on,
    // only the domains box is shown. The same-account box does not depend on either.
    o.onlySignedInUserJoin->setHidden(!(m_isSignedInUserMeetingOn && !m_isSpecifiedDomainsMeetingOn));
    if (!o.onlySignedInUserJoin->isHidden())
        o.onlySignedInUserJoin->setState(stateOf(flagOr(kOnlySignedInKey, true)));
    o.onlySpecifiedDomainsJoin->setHidden(!m_isSpecifiedDomainsMeetingOn);

    o.onlySignInSameAccountJoin->setHidden(!m_isSignInSameAccountMeetingOn);
    if (m_isSignInSameAccountMeetingOn)
        o.onlySignInSameAccountJoin->setState(stateOf(flagOr(kSameAccountKey, true)));

    // Without the domains feature its text view must go too, and the rest of the setup, which only
    // concerns domains, is skipped.
    if (o.onlySpecifiedDomainsJoin->isHidden()) {
        o.domainsTextView->setHidden(true);
        return;
    }
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    const bool enforced = profile && profile->enforceJoinLoginSpecifiedDomainsDefaultOn();
    // An enforcing account ticks the box even if the user had stored it as off; otherwise the
    // stored choice counts, and on if there is none.
    o.onlySpecifiedDomainsJoin->setState(stateOf(enforced || flagOr(kOnlyDomainsKey, true)));
    auto* stored = defaults();
    auto domains = stored ? stored->stringForKey(schedule_defaults::kSpecifiedDomainsListKey) : std::nullopt;
    // The test is for a missing list, not an empty one. The account's domains are used only when
    // no list is stored at all, so a list the user has emptied stays empty.
    if (!domains && profile)
        domains = profile->getRestrictJoinUserDomains();
    o.domainsTextView->setString(domains.value_or(""));
    o.domainsTextView->setHidden(!isOn(o.onlySpecifiedDomainsJoin));
}

void VPScheduleWindowController::clickOnlySignedInUserJoin() { storeFlag(kOnlySignedInKey, isOn(m_outlets->onlySignedInUserJoin)); }

void VPScheduleWindowController::clickOnlySignInSameAccountJoinButton()
{
    storeFlag(kSameAccountKey, isOn(m_outlets->onlySignInSameAccountJoin));
}

// The text view is shown or hidden before rearrangeForm, so the form is laid out with the new
// visibility. The button check comes last because an unticked box no longer holds back saving.
void VPScheduleWindowController::clickOnlySpecifiedDomainsJoin()
{
    const bool on = isOn(m_outlets->onlySpecifiedDomainsJoin);
    storeFlag(kOnlyDomainsKey, on);
    adjustToSpecifiedDomainsMeetingOnModel(on);
    rearrangeForm();
    checkScheduleButtonStatus();
}

void VPScheduleWindowController::adjustToSpecifiedDomainsMeetingOnModel(bool on)
{
    m_outlets->domainsTextView->setHidden(!on);
    if (on)
        m_outlets->window->makeFirstResponder(m_outlets->domainsTextView);
}

// The domains text counts only while the box is both visible and ticked. A faulty list left behind
// an unticked box therefore does not block saving.
bool VPScheduleWindowController::specifiedDomainsAllowSaving() const
{
    const ScheduleWindowOutlets& o = *m_outlets;
    if (o.onlySpecifiedDomainsJoin->isHidden() || !isOn(o.onlySpecifiedDomainsJoin))
        return true;
    return !VPPTUtilHelper::checkDomainsError(o.domainsTextView->string());
}

// ---- Automatic recording ----

void VPScheduleWindowController::initAutoRecordingOption() { recordingOption().setUp(); }

void VPScheduleWindowController::clickAutoRecordingButton()
{
    // The location choice is brought up to date first; then the tracking fields are shown again
    // for the current mode, all of them in advanced mode and otherwise the required ones, and the
    // form is laid out last.
    recordingOption().updateLocationChoice();
    if (m_advanceUIMode)
        showAllTrackingFieldsUI();
    else
        showRequiredTrackingFieldsUI();
    rearrangeForm();
}

bool VPScheduleWindowController::recordsInTheCloud() const { return recordingOption().recordsInTheCloud(); }

bool VPScheduleWindowController::recordsLocally() const { return recordingOption().recordsLocally(); }

// ---- A meeting's options ----

void VPScheduleWindowController::loadRecordingOption(const VPMeetingItemAdapter& item) { recordingOption().load(item); }

// Does nothing while there is no loader.
void VPScheduleWindowController::initPMISetting()
{
    if (m_loader)
        m_loader->initPMISetting();
}

void VPScheduleWindowController::writeRecordingOption(VPMeetingItemAdapter& item) const { recordingOption().write(item); }

// Builds a new object around the two recording controls for each call and returns it by value.
// Callers drop it right away, so anything that must last between calls has to live in the
// controls, not in the object. It needs m_outlets to be set.
MeetingRecordingOption VPScheduleWindowController::recordingOption() const
{
    return MeetingRecordingOption(m_outlets->autoRecordingButton, m_outlets->autoRecordingOptionMatrix);
}

/*
 * Fills the schedule window's form from meetings the business layer already knows. editMeetingItem
 * sends a personal meeting to its own editor and others to editNormalMeetingItem, which prepares
 * the window and has initByMeetingNumber load the values. initPMISetting is a separate path that
 * brings only the personal meeting's options into the form. Both paths share the private load
 * helpers, which read from a meeting item and write to the controls. The sole member is a
 * reference to the window, so the loaded state lives in the window and its controls.
 */
#include "scheduling/schedule/ScheduleMeetingLoader.h"

#include "scheduling/alternatehost/AlternateHostField.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/VMEditPMIWindowController.h"
#include "scheduling/VMMeetingScheduleHelper.h"
#include "scheduling/VPScheduleWindowController.h"
#include "scheduling/controls/VMDatePicker.h"
#include "scheduling/schedule/ScheduleButtonState.h"
#include "scheduling/schedule/ScheduleDefaults.h"
#include "scheduling/schedule/ScheduleWhenBox.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"
#include "scheduling/vmTrackingFieldContent.h"
#include "scheduling/vmTrackingFieldsController.h"

using schedule_defaults::isOn;
using schedule_defaults::stateOf;

ScheduleMeetingLoader::ScheduleMeetingLoader(VPScheduleWindowController& window)
    : m_window(window)
{
}

// Dereferences the window's outlets, so each public method checks that they exist before calling
// this or a helper that relies on it.
const ScheduleWindowOutlets& ScheduleMeetingLoader::outlets() const { return *m_window.outlets(); }

// The meeting is looked up first only to learn which editor it needs. An unknown number, or a
// window without outlets, leaves everything as it is.
void ScheduleMeetingLoader::editMeetingItem(int64_t meetingNumber)
{
    auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    auto item = helper ? helper->getMeetingItemByNO(meetingNumber) : nullptr;
    if (!item || !m_window.outlets())
        return;
    // The personal meeting never opens in the normal form; without its edit controller the request
    // ends here.
    if (item->isPersonalMeetingID()) {
        if (m_window.m_pmiEditController)
            m_window.m_pmiEditController->startEditingPMI(meetingNumber);
        return;
    }
    editNormalMeetingItem(meetingNumber);
}

// The order matters: the initial items come first so that the meeting's values overwrite them, and
// the tracking fields are set up before initByMeetingNumber, because loadTrackingValues gives up
// without their controller. Arranging the form and checking the button and the password come last,
// when the values are in place.
void ScheduleMeetingLoader::editNormalMeetingItem(int64_t meetingNumber)
{
    if (!m_window.outlets())
        return;
    const ScheduleWindowOutlets& o = outlets();
    m_window.initInitialItems();
    o.window->setTitle(VPBundleHelper::localizedString("Edit a Meeting"));
    m_window.showWindow();
    m_window.initTrackingFields();
    initByMeetingNumber(meetingNumber);
    m_window.updateScheduleForContent(true);
    loadScheduleFor(meetingNumber);
    o.userPMIButton->setHidden(false);
    auto* schedule = VMMeetingScheduleHelper::sharedScheduleHelper();
    // Without a schedule helper, or with an absent or empty title, the button keeps the title it
    // has.
    if (auto title = schedule ? schedule->getUsePMITitleByMeetingItem(meetingNumber) : std::nullopt; title && !title->empty())
        o.userPMIButton->setTitle(*title);
    m_window.rearrangeForm();
    m_window.checkScheduleButtonStatus();
    m_window.checkIfPasswordRequired();
}

// Shows for whom the meeting was scheduled. Without a schedule helper, or when the helper says no,
// the box is hidden and its contents are left alone.
void ScheduleMeetingLoader::loadScheduleFor(int64_t meetingNumber)
{
    const ScheduleWindowOutlets& o = outlets();
    auto* schedule = VMMeetingScheduleHelper::sharedScheduleHelper();
    const bool offer = schedule && schedule->shouldShowScheduleForEditing(meetingNumber);
    o.meetingScheduleForBox->setHidden(!offer);
    if (!offer)
        return;
    o.meetingScheduleForEditingLabel->setStringValue(schedule->getScheduleForHostNameByMeetingItem(meetingNumber).value_or(""));
    o.meetingScheduleForButton->setState(ui::ControlState::On);
}

void ScheduleMeetingLoader::initByMeetingNumber(int64_t meetingNumber)
{
    // A non-zero number is what makes ScheduleRequest send the form as an update instead of a new
    // meeting.
    m_window.m_meetingNumberforEdit = meetingNumber;
    auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    auto meeting = helper ? helper->getMeetingItemByNO(meetingNumber) : nullptr;
    if (!meeting || !m_window.outlets())
        return;
    const ScheduleWindowOutlets& o = outlets();
    // Topic, start, duration, time zone and recurrence come from the meeting itself, even when its
    // options are taken from the personal meeting below.
    loadWhen(*meeting);

    // A meeting held on the personal meeting ID has that meeting's options.
    std::shared_ptr<VPMeetingItemAdapter> options = meeting;
    // The helper needs no check here, since a meeting was obtained through it. If the personal
    // meeting cannot be found, the meeting's own options are used. For example, a weekly call on
    // the personal ID shows its own topic but the personal meeting's password and video settings.
    if (meeting->isUsePMIAsMeetingID())
        if (auto personal = helper->getMeetingItemByNO(helper->getPMIMeetingNumber()))
            options = personal;

    loadJoinRestrictions(*options);
    o.enableJoinBeforeHost->setState(stateOf(options->canJoinBeforeHost()));
    o.startOptionMatrix->selectCellAtRow(options->isSharingOnlyMeeting() ? 0 : 1, 0);
    loadVideo(*options);
    m_window.loadAudioOption(*options);
    m_window.adjustAudioOptionsBox();
    // Has to follow loadWhen, which sets the recurring button.
    m_window.updateRecurringButtonAndBox();
    // Passing true leaves the password controls alone when the meeting has no password;
    // checkIfPasswordRequired runs later, in editNormalMeetingItem.
    loadPassword(*options, true);

    o.scheduleButton->setTitle(VPBundleHelper::localizedString("Save"));
    ScheduleButtonState(m_window).placeForEditing();
    loadTrackingValues(*options);
    m_window.loadRecordingOption(*options);
    // An absent host list is passed on as an empty one. A hidden field is not loaded, and the
    // writer does not write a hidden one either.
    if (!o.alternateHostTextView->isHidden() && m_window.m_alternateHostField)
        m_window.m_alternateHostField->loadAlternateHosts(options->getAlternateHosts().value_or(std::vector<std::string> {}));
    if (!o.muteParticipantsUponEntry->isHidden())
        o.muteParticipantsUponEntry->setState(stateOf(options->isEnableMuteOnEntry()));
    loadCountries(*options);
    // Asked only after loadAudioOption, so that the audio type handed over is the one of the
    // loaded meeting.
    m_window.showEditCountriesOption(m_window.chosenAudioType());
    m_window.placeScheduleButton();
}

// Loads what belongs to this meeting alone. A missing start leaves the picker's date as it was,
// while a missing topic or zone is passed on as an empty string.
void ScheduleMeetingLoader::loadWhen(const VPMeetingItemAdapter& meeting)
{
    const ScheduleWindowOutlets& o = outlets();
    o.userPMIButton->setState(stateOf(meeting.isUsePMIAsMeetingID()));
    o.subjectField->setStringValue(meeting.getMeetingTopic().value_or(""));
    if (auto start = meeting.getStartTime())
        o.startDatePicker->setDateValue(*start);
    m_window.updateDurationInMinutes(static_cast<int>(meeting.getDurationInMinutes()));
    m_window.updateTimeZoneItem(meeting.getTimeZone().value_or(""));
    o.recurringButton->setState(stateOf(meeting.getScheduleType() == ScheduleWhenBox::kScheduleTypeRecurring));
}

// The signed-in box and the domains box both mirror the one signed-in flag of the item, just as
// the writer stores both through one setter. Boxes of features that are off are not touched.
void ScheduleMeetingLoader::loadJoinRestrictions(const VPMeetingItemAdapter& options)
{
    const ScheduleWindowOutlets& o = outlets();
    if (m_window.isCNMeetingOn())
        o.enableCNMeeting->setState(stateOf(options.isCNMeetingOn()));
    if (m_window.isSignedInUserMeetingOn())
        o.onlySignedInUserJoin->setState(stateOf(options.isSignedInUserMeetingOn()));
    m_window.initByMeetingNumberPSO(options);
    if (m_window.isSpecifiedDomainsMeetingOn()) {
        o.onlySpecifiedDomainsJoin->setState(stateOf(options.isSignedInUserMeetingOn()));
        o.domainsTextView->setString(options.GetRestrictJoinUserDomains().value_or(""));
        // The list shows only while its box is on, and the writer stores domains only from a
        // visible list.
        o.domainsTextView->setHidden(!isOn(o.onlySpecifiedDomainsJoin));
    }
}

void ScheduleMeetingLoader::loadVideo(const VPMeetingItemAdapter& options)
{
    // Column 1 stands for "off", so a host whose video is off selects row 0, column 1.
    outlets().hostVideoOptionMatrix->selectCellAtRow(0, options.isHostVideoOff() ? 1 : 0);
    outlets().attendeeVideoOptionMatrix->selectCellAtRow(0, options.isAttendeeVideoOff() ? 1 : 0);
}

void ScheduleMeetingLoader::loadPassword(const VPMeetingItemAdapter& options, bool keepWithout)
{
    const ScheduleWindowOutlets& o = outlets();
    const bool password = options.hasPassword();
    if (!password && keepWithout)
        return;
    o.needPasswordButton->setState(stateOf(password));
    o.passwordField->setHidden(!password);
    // The field is emptied when there is no password, so the text of an earlier meeting does not
    // linger behind the hidden field.
    o.passwordField->setStringValue(password ? options.getMeetingPassword().value_or("") : std::string());
}

// Matches values to fields by their id. Nothing is loaded while the box is hidden or before the
// controller exists, and a missing id or value is passed as an empty string.
void ScheduleMeetingLoader::loadTrackingValues(const VPMeetingItemAdapter& options)
{
    const auto& controller = m_window.trackingFieldsController();
    if (outlets().trackingFieldsBox->isHidden() || !controller)
        return;
    if (auto fields = options.GetTrackingFields())
        for (const auto& field : *fields)
            controller->updateMtValueByIdxToUI(field->id().value_or(""), field->mtValue().value_or(""));
}

void ScheduleMeetingLoader::loadCountries(const VPMeetingItemAdapter& options)
{
    const auto& sheet = m_window.editCountriesWindowController();
    if (!sheet)
        return;
    // An absent or empty selection is not loaded; the sheet and its description field then keep
    // what they had.
    if (auto countries = options.getAvailableDialinCountries(); countries && !countries->selectedCountries()->empty()) {
        sheet->updateCountriesContent(countries);
        m_window.updateSelectedCountriesDesField();
    }
}

// The personal meeting's options for a form that uses the personal meeting ID.
void ScheduleMeetingLoader::initPMISetting()
{
    auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    // Unlike initByMeetingNumber, this leaves the topic, times, start type, alternative hosts and
    // number being edited alone, so it can run on a form that is already being filled in.
    auto item = helper ? helper->getMeetingItemByNO(helper->getPMIMeetingNumber()) : nullptr;
    if (!item || !m_window.outlets())
        return;
    const ScheduleWindowOutlets& o = outlets();
    o.enableJoinBeforeHost->setState(stateOf(item->canJoinBeforeHost()));
    o.enableCNMeeting->setState(stateOf(item->isCNMeetingOn()));
    o.onlySignedInUserJoin->setState(stateOf(item->isSignedInUserMeetingOn()));
    m_window.initPMISettingPSO(*item);
    o.onlySpecifiedDomainsJoin->setState(stateOf(item->isSignedInUserMeetingOn()));
    o.domainsTextView->setString(item->GetRestrictJoinUserDomains().value_or(""));
    // Two conditions hide the list: the box itself is hidden, or the personal meeting lacks the
    // signed-in rule.
    o.domainsTextView->setHidden(o.onlySpecifiedDomainsJoin->isHidden() || !item->isSignedInUserMeetingOn());

    loadVideo(*item);
    m_window.loadAudioOption(*item);
    // Passing false makes the form follow the personal meeting exactly: without a password there,
    // the box goes off and the field is emptied and hidden.
    loadPassword(*item, false);
    loadTrackingValues(*item);
    m_window.loadRecordingOption(*item);
    o.muteParticipantsUponEntry->setState(stateOf(item->isEnableMuteOnEntry()));
    loadCountries(*item);
    // Needs the audio type chosen by loadAudioOption above.
    m_window.showEditCountriesOption(m_window.chosenAudioType());
    m_window.checkIfPasswordRequired();
}

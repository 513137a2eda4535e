/*
 * Copies the state of the schedule window's controls into a meeting item, for a new meeting and
 * for an edited one alike. Control enters through write(), which runs the steps in a fixed order
 * and passes groups of related fields to the private helpers. Audio, recording and the PSO options
 * are left to the window, which writes them into the same item. Nothing is cached between calls:
 * the object holds only references to the window and its outlets, so both must outlive it.
 */
#include "scheduling/schedule/ScheduleMeetingItemWriter.h"

#include "scheduling/alternatehost/AlternateHostField.h"

#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPMeetingItemAdapter.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/VPScheduleWindowController.h"
#include "scheduling/controls/VMDatePicker.h"
#include "scheduling/schedule/ScheduleDefaults.h"
#include "scheduling/schedule/ScheduleWhenBox.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"
#include "scheduling/vmTrackingFieldContent.h"
#include "scheduling/vmTrackingFieldViewItem.h"
#include "scheduling/vmTrackingFieldsController.h"

using schedule_defaults::isOn;

// The outlets are dereferenced here without a check, so the window must already have them when a
// writer is built.
ScheduleMeetingItemWriter::ScheduleMeetingItemWriter(VPScheduleWindowController& window)
    : m_window(window)
    , m_o(*window.outlets())
{
}

void ScheduleMeetingItemWriter::write(VPMeetingItemAdapter& item) const
{
    item.setMeetingTopic(m_o.subjectField->stringValue());
    writePassword(item);
    writeJoinRestrictions(item);
    item.setCanJoinBeforeHost(isOn(m_o.enableJoinBeforeHost));
    writeWhen(item);
    // Column 1 of both video matrices means "off", the same convention
    // ScheduleMeetingLoader::loadVideo uses to select the column.
    item.turnOffVideoForHost(m_o.hostVideoOptionMatrix->selectedColumn() == 1);
    item.turnOffVideoForAttendee(m_o.attendeeVideoOptionMatrix->selectedColumn() == 1);
    m_window.writeAudioOption(item);
    item.setUsePMIAsMeetingID(isOn(m_o.userPMIButton));
    writeTrackingFields(item);
    m_window.writeRecordingOption(item);
    // Without the field's controller the item keeps its hosts.
    if (!m_o.alternateHostTextView->isHidden() && m_window.alternateHostController())
        item.setAlternateHosts(m_window.m_alternateHostField->invitedHosts());
    item.setEnableMuteOnEntry(isOn(m_o.muteParticipantsUponEntry));
    writeCountries(item);
}

void ScheduleMeetingItemWriter::writePassword(VPMeetingItemAdapter& item) const
{
    const bool password = isOn(m_o.needPasswordButton);
    item.setHasPassword(password);
    // With the box off an empty password is written, so text still standing in the field does not
    // reach the item.
    item.setMeetingPassword(password ? m_o.passwordField->stringValue() : std::string());
}

void ScheduleMeetingItemWriter::writeJoinRestrictions(VPMeetingItemAdapter& item) const
{
    if (m_window.isCNMeetingOn())
        item.turnOnCNMeeting(isOn(m_o.enableCNMeeting));
    // A hidden checkbox counts as checked: while the feature is on, the rule is then written as on
    // whatever the state of the box.
    if (m_window.isSignedInUserMeetingOn())
        item.turnOnSignedInUserMeeting(m_o.onlySignedInUserJoin->isHidden() || isOn(m_o.onlySignedInUserJoin));
    // Runs after the signed-in step because both use the same setter, and the domains box has to
    // have the last word.
    if (m_window.isSpecifiedDomainsMeetingOn()) {
        // The domains box stands for the signed-in rule when the account offers it.
        item.turnOnSignedInUserMeeting(isOn(m_o.onlySpecifiedDomainsJoin));
        if (!m_o.domainsTextView->isHidden())
            item.setRestrictJoinUserDomains(m_o.domainsTextView->string());
    }
    m_window.updateMeetingItemPSO(item);
}

void ScheduleMeetingItemWriter::writeWhen(VPMeetingItemAdapter& item) const
{
    item.setScheduleType(isOn(m_o.recurringButton) ? ScheduleWhenBox::kScheduleTypeRecurring : ScheduleWhenBox::kScheduleTypeOnce);
    // Row 0 is the sharing-only start; the loader selects the same row when it reads the flag
    // back.
    item.setSharingOnlyMeeting(m_o.startOptionMatrix->selectedRow() == 0);
    item.setStartTime(m_o.startDatePicker->dateValue());
    item.setDurationInMinutes(static_cast<uint32_t>(m_window.getMeetingDurationMinutes()));
}

void ScheduleMeetingItemWriter::writeTrackingFields(VPMeetingItemAdapter& item) const
{
    ::writeTrackingFields(m_window.trackingFieldsController().get(), m_o.trackingFieldsBox, item);
}

void ScheduleMeetingItemWriter::writeCountries(VPMeetingItemAdapter& item) const
{
    // The item's own countries stay untouched when the button is hidden, or when the sheet or its
    // content does not exist.
    const auto& sheet = m_window.editCountriesWindowController();
    if (!m_o.editCountriesButton->isHidden() && sheet && sheet->countryContent())
        item.setAvailableDialinCountries(sheet->countryContent());
}

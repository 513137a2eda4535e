/*
 * Turns the account's recording permissions into a check box and a location choice, and turns
 * those two controls back into a meeting item's recording flags. Visibility doubles as state here:
 * a hidden check box makes load and write do nothing, and a hidden location choice leaves the
 * account's permission to decide where a recording goes. So setUp has to run before the other
 * methods, since it is what shows or hides the check box. The profile is fetched anew wherever it
 * is needed and may be null each time.
 */
#include "scheduling/options/MeetingRecordingOption.h"

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"

namespace {

bool meetingRecordingIsOn(const ui::ButtonRef& button) { return button->state() == ui::ControlState::On; }

ui::ControlState meetingRecordingState(bool on) { return on ? ui::ControlState::On : ui::ControlState::Off; }

bool meetingRecordingAllowsBoth()
{
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    return profile && profile->isEnableLocalRecording() && profile->isEnableCloudRecording();
}

} // namespace

MeetingRecordingOption::MeetingRecordingOption(ui::ButtonRef checkBox, ui::MatrixRef location)
    : m_checkBox(std::move(checkBox))
    , m_location(std::move(location))
{
}

void MeetingRecordingOption::setUp() const
{
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // Without a profile neither control is touched, so both keep the state they already had.
    if (!profile)
        return;
    const bool local = profile->isEnableLocalRecording();
    const bool cloud = profile->isEnableCloudRecording();
    m_checkBox->setHidden(!local && !cloud);
    m_location->setHidden(true);
    if (!local && !cloud)
        return;
    m_checkBox->setState(meetingRecordingState(profile->enableAutoRecordingByDefault()));
    if (local && cloud) {
        m_checkBox->setTitle(VPBundleHelper::localizedString("Record the meeting automatically"));
        m_location->setHidden(!meetingRecordingIsOn(m_checkBox));
        // Column 1 is the cloud and column 0 the local computer, as load and recordsInTheCloud
        // also read it. The column is set even while the matrix is hidden, so checking the box
        // later reveals the account's default.
        m_location->selectCellAtRow(0, profile->enableCloudRecordingByDefault() ? 1 : 0);
    } else {
        m_checkBox->setTitle(VPBundleHelper::localizedString(
            cloud ? "Record the meeting automatically in the cloud" : "Record the meeting automatically on the local computer"));
    }
    m_checkBox->sizeToFit();
}

void MeetingRecordingOption::updateLocationChoice() const
{
    m_location->setHidden(!(meetingRecordingIsOn(m_checkBox) && meetingRecordingAllowsBoth()));
}

void MeetingRecordingOption::load(const VPMeetingItemAdapter& item) const
{
    if (m_checkBox->isHidden())
        return;
    const bool cloud = item.isEnableCloudRecording();
    const bool on = item.isEnableLocalRecording() || cloud;
    m_checkBox->setState(meetingRecordingState(on));
    const bool both = meetingRecordingAllowsBoth();
    m_location->setHidden(!(on && both));
    if (on && both)
        m_location->selectCellAtRow(0, cloud ? 1 : 0);
}

bool MeetingRecordingOption::recordsInTheCloud() const
{
    if (m_checkBox->isHidden() || !meetingRecordingIsOn(m_checkBox))
        return false;
    // The column counts only while the choice is visible. Otherwise the permission decides: a
    // cloud-only account answers true, a local-only one false.
    if (!m_location->isHidden())
        return m_location->selectedColumn() == 1;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    return profile && profile->isEnableCloudRecording();
}

bool MeetingRecordingOption::recordsLocally() const
{
    // Defined as the remainder of recordsInTheCloud, so a checked box writes exactly one of the
    // two flags as true.
    return !m_checkBox->isHidden() && meetingRecordingIsOn(m_checkBox) && !recordsInTheCloud();
}

void MeetingRecordingOption::write(VPMeetingItemAdapter& item) const
{
    if (m_checkBox->isHidden())
        return;
    auto* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    item.setEnableAutoRecordingMtgLevelFirst(profile && (profile->isEnableLocalRecording() || profile->isEnableCloudRecording()));
    item.setEnableCloudRecording(recordsInTheCloud());
    item.setEnableLocalRecording(recordsLocally());
}

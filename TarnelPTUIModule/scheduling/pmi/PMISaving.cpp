/*
 * Copies the state of the form's controls into the meeting item, asks the meeting helper to send
 * it, and turns the notified result code into a result page. A save runs from saveEditingPMInfo()
 * through updateMeetingItem() and write(), then waits on the loading tab until sinkPMInfoUpdated()
 * is called. The class holds nothing but the window reference, so the controls and the meeting
 * number are read afresh at each step. The visibility of a control matters as much as its state,
 * because several hidden options are left as the item has them.
 */
#include "scheduling/pmi/PMISaving.h"

#include <algorithm>
#include <vector>

#include "base/Strings.h"
#include "base/TimeZone.h"
#include "core/VMAvailableDialinCountryContent.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "core/VPPTUtilHelper.h"
#include "scheduling/VMAlternateHostController.h"
#include "scheduling/VMAlternateHostHelper.h"
#include "scheduling/VMEditCountriesWindowController.h"
#include "scheduling/VMEditPMIWindowController.h"
#include "scheduling/alternatehost/AlternateHostErrorText.h"
#include "scheduling/alternatehost/AlternateHostRefusalText.h"
#include "scheduling/options/MeetingAudioGroup.h"
#include "scheduling/options/MeetingRecordingOption.h"
#include "scheduling/pmi/PMIFormLayout.h"
#include "scheduling/pmi/PMIWindowOutlets.h"
#include "scheduling/vmTrackingFieldContent.h"
#include "scheduling/vmTrackingFieldViewItem.h"
#include "scheduling/vmTrackingFieldsController.h"

namespace {

bool pmiSavingIsOn(const ui::ButtonRef& button) { return button->state() == ui::ControlState::On; }

// The static empty value gives the function something to return by reference when the user info or
// the key is absent.
const base::Value& pmiSavingInfoValue(const base::Notification& notification, const char* key)
{
    static const base::Value none;
    const auto& info = notification.userInfo();
    const base::Value* value = info ? info->find(key) : nullptr;
    return value ? *value : none;
}

VPMeetingHelperAdapter* pmiSavingMeetingHelper() { return VPPTAppInterfaceAdapter::sharedMeetingHelperInstance(); }

} // namespace

PMISaving::PMISaving(VMEditPMIWindowController& window)
    : m_window(window)
{
}

const PMIWindowOutlets& PMISaving::outlets() const { return *m_window.outlets(); }

void PMISaving::saveEditingPMInfo()
{
    // In this mode just the always-use-PMI choice is stored. No meeting update is sent and the tab
    // stays as it is.
    if (m_window.isEnterByProfilePSO()) {
        saveAlwaysUsePMI();
        return;
    }
    auto item = updateMeetingItem();
    auto* helper = pmiSavingMeetingHelper();
    // Without a meeting, or with the request refused, no result will come.
    if (!item || !helper || !helper->updateMeeting(item, base::TimeZone::defaultTimeZone().name())) {
        m_window.switchTabViewName("updateInfoFailed");
        return;
    }
    // The result has to be notified after this line runs, since the loading page would replace a
    // result page shown earlier.
    m_window.switchTabViewName("loading");
}

void PMISaving::saveAlwaysUsePMI()
{
    if (auto* util = VPPTUtilHelper::sharedHelper())
        util->enableAlwaysUsePMI4Meeting(pmiSavingIsOn(outlets().alwaysUsePMIButton));
    // Posted even when the helper is absent. The window observes this name and answers with
    // updatePMITypeSelector().
    VPPTSinkEventHandler::asynNotifyObject("Noti_Always_Use_PMI_Updated", base::Value());
}

std::shared_ptr<VPMeetingItemAdapter> PMISaving::updateMeetingItem()
{
    auto* helper = pmiSavingMeetingHelper();
    auto item = helper ? helper->getMeetingItemByNO(m_window.getCurrentMeetingNumber()) : nullptr;
    // When isEnterByProfilePSO() holds, the item is returned with nothing written into it.
    if (item && !m_window.isEnterByProfilePSO())
        write(*item);
    return item;
}

void PMISaving::write(VPMeetingItemAdapter& item) const
{
    const PMIWindowOutlets& o = outlets();
    writePassword(item);
    item.setCanJoinBeforeHost(pmiSavingIsOn(o.enableJoinBeforeHost));
    // A disabled matrix leaves the item's own start option alone. Row 0 is "Screen sharing only"
    // and row 1 is "Video meeting", so the test depends on the row order.
    if (o.startOptionMatrix->isEnabled())
        item.setSharingOnlyMeeting(o.startOptionMatrix->selectedRow() == 0);
    // Column 1 is the "Off" cell, so selecting it passes true. Any other column passes false and
    // leaves the video on.
    item.turnOffVideoForHost(o.hostVideoOptionMatrix->selectedColumn() == 1);
    item.turnOffVideoForAttendee(o.attendeeVideoOptionMatrix->selectedColumn() == 1);
    writeJoinRestrictions(item);
    m_window.m_audioGroup->write(item);
    writeTrackingFields(item);
    MeetingRecordingOption(o.autoRecordingButton, o.autoRecordingOptionMatrix).write(item);
    writeHostsAndCountries(item);
}

void PMISaving::writePassword(VPMeetingItemAdapter& item) const
{
    // The checkbox decides, not the field: text left in the field while the box is off is saved as
    // an empty password.
    const bool password = pmiSavingIsOn(outlets().needPasswordButton);
    item.setHasPassword(password);
    item.setMeetingPassword(password ? outlets().passwordField->stringValue() : std::string());
}

void PMISaving::writeJoinRestrictions(VPMeetingItemAdapter& item) const
{
    const PMIWindowOutlets& o = outlets();
    if (!o.enableCNMeeting->isHidden())
        item.turnOnCNMeeting(pmiSavingIsOn(o.enableCNMeeting));
    // A hidden checkbox is written as on, so false comes only from a visible, unchecked box. This
    // must run before the domains test below, which may overwrite it: with this box hidden and the
    // domains box visible but off, true is written first and false replaces it.
    if (m_window.isSignedInUserMeetingOn())
        item.turnOnSignedInUserMeeting(o.onlySignedInUserJoin->isHidden() || pmiSavingIsOn(o.onlySignedInUserJoin));
    if (!o.onlySpecifiedDomainsJoin->isHidden()) {
        // The domains box stands for the signed-in rule when it shows.
        item.turnOnSignedInUserMeeting(pmiSavingIsOn(o.onlySpecifiedDomainsJoin));
        // While the text view is hidden the item keeps the domains it already has.
        if (!o.specifiedDomainsTextView->isHidden())
            item.setRestrictJoinUserDomains(o.specifiedDomainsTextView->string());
    }
}

// The leading :: reaches the free function of the same name. Unqualified, the name would find this
// member and hide the other.
void PMISaving::writeTrackingFields(VPMeetingItemAdapter& item) const
{
    ::writeTrackingFields(m_window.trackingFieldsController().get(), outlets().trackingFieldsBox, item);
}

void PMISaving::writeHostsAndCountries(VPMeetingItemAdapter& item) const
{
    const PMIWindowOutlets& o = outlets();
    // The hosts are replaced only while their field shows, so a form without it does not wipe the
    // item's list.
    if (!o.alternateHostScrollView->isHidden())
        if (auto controller = m_window.alternateHostController())
            item.setAlternateHosts(controller->getInvitedUserInfoFromView());
    item.setEnableMuteOnEntry(pmiSavingIsOn(o.muteParticipantsUponEntry));
    const auto& sheet = m_window.editCountriesWindowController();
    if (!o.editCountriesButton->isHidden() && sheet && sheet->countryContent())
        item.setAvailableDialinCountries(sheet->countryContent());
}

void PMISaving::sinkPMInfoUpdated(const base::Notification& notification)
{
    // outlets() dereferences the window's layout, so a result that comes before the layout is
    // loaded has to stop here.
    if (!m_window.outlets())
        return;
    const int result = pmiSavingInfoValue(notification, "Param_PT_Scheduler_Result").intValue();
    if (result == 0)
        onUpdateMeetingInfoSucceeded();
    else
        onUpdateMeetingInfoFailed(result, pmiSavingInfoValue(notification, "Param_PT_Scheduler_ErrorMessage").stringValue());
}

void PMISaving::onUpdateMeetingInfoSucceeded()
{
    // Hosts enter the input history only after a successful update, and they are read from the
    // view, not from the item.
    m_window.switchTabViewName("updateInfoSucceeded");
    auto controller = m_window.alternateHostController();
    auto* history = VMAlternateHostHelper::sharedInstance();
    if (controller && history)
        history->addToInputAlternateHostHistory(controller->getInvitedUserInfoFromView());
}

void PMISaving::onUpdateMeetingInfoFailed(int result, const std::string& errorMessage)
{
    if (alternate_host_error::isAlternateHostResult(result)) {
        // The text is set and the page resized before the tab is switched, so the page has its
        // final height by the time it shows.
        outlets().updateInfoFailedInfo->setStringValue(m_window.stringWithErrorCodePSO(result, errorMessage));
        m_window.resizeUpdateInfoFailedInfo();
        restoreMeetingItemForAlternateHostError(errorMessage);
    }
    m_window.switchTabViewName("updateInfoFailed");
}

void PMISaving::restoreMeetingItemForAlternateHostError(const std::string& errorMessage)
{
    auto* helper = pmiSavingMeetingHelper();
    auto item = helper ? helper->getMeetingItemByNO(m_window.getCurrentMeetingNumber()) : nullptr;
    if (!item)
        return;
    // Works on a copy, with an absent list treated as empty. With hosts A, B and C and an error
    // naming b, the comparison without case removes B, repeated entries included, and A and C are
    // written back.
    std::vector<std::string> hosts = item->getAlternateHosts().value_or(std::vector<std::string> {});
    for (const std::string& refused : alternate_host_error::hostsOfError(errorMessage))
        std::erase_if(hosts, [&refused](const std::string& host) { return base::caseInsensitiveEquals(host, refused); });
    item->setAlternateHosts(hosts);
}

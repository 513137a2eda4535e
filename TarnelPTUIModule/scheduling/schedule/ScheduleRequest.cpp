/*
 * Turns a click on the schedule button into a request and handles the answer that arrives later as
 * a notification. The click leads to onScheduleAction or onEditScheduledMeeting; both have the
 * window fill an item, show the loading tab and call send(). A request that is not accepted fails
 * at once, while an accepted one stays open until scheduleMeetingSuccessNotification ends it. The
 * two halves are joined by m_waiting, which is set before sending and cleared by whichever outcome
 * comes first.
 */
#include "scheduling/schedule/ScheduleRequest.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "base/UserDefaults.h"
#include "core/VPMeetingHelperAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "scheduling/VMAlternateHostController.h"
#include "scheduling/VMAlternateHostHelper.h"
#include "scheduling/VMMeetingScheduleHelper.h"
#include "scheduling/VPScheduleWindowController.h"
#include "scheduling/alternatehost/AlternateHostErrorText.h"
#include "scheduling/alternatehost/AlternateHostRefusalText.h"
#include "scheduling/schedule/ScheduleCalendarExport.h"
#include "scheduling/schedule/ScheduleDefaults.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"

namespace {

// Used both to open the tab and to recognise it when the result arrives, so the two must stay the
// same name.
constexpr const char* kScheduleRequestLoadingTab = "loading";

// A missing key or missing user info yields one shared default value, so callers can convert the
// result without a null check.
const base::Value& scheduleRequestInfoValue(const base::Notification& notification, const char* key)
{
    static const base::Value none;
    const auto& info = notification.userInfo();
    const base::Value* value = info ? info->find(key) : nullptr;
    return value ? *value : none;
}

} // namespace

ScheduleRequest::ScheduleRequest(VPScheduleWindowController& window)
    : m_window(window)
{
}

const ScheduleWindowOutlets& ScheduleRequest::outlets() const { return *m_window.outlets(); }

// A non-zero number for editing means an existing meeting. The domains list is remembered in the
// user defaults only for a new meeting, since the edit branch returns before that.
void ScheduleRequest::clickScheduleButton()
{
    if (!m_window.outlets())
        return;
    if (m_window.meetingNumberforEdit() != 0) {
        onEditScheduledMeeting();
        return;
    }
    if (auto* defaults = base::UserDefaults::standardUserDefaults())
        defaults->setObject(base::Value(outlets().domainsTextView->string()), schedule_defaults::kSpecifiedDomainsListKey);
    onScheduleAction();
}

// The flag must be set before the request goes out, because a result that arrives while it is
// false is dropped.
void ScheduleRequest::startLoading()
{
    m_window.switchTabViewName(kScheduleRequestLoadingTab);
    outlets().loadingIndicator->startAnimation();
    m_waiting = true;
}

// A missing helper or item is still passed to send() as null, so that the user sees the failure
// text and not an endless loading tab.
void ScheduleRequest::onScheduleAction()
{
    auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    auto item = helper ? helper->createMeetingItem() : nullptr;
    startLoading();
    send(item ? m_window.updateMeetingItem(item) : nullptr, false);
}

void ScheduleRequest::onEditScheduledMeeting()
{
    auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    auto item = helper ? helper->getMeetingItemByNO(m_window.meetingNumberforEdit()) : nullptr;
    // Loading has not started yet, so when the meeting no longer exists the form simply stays as
    // it is.
    if (!item)
        return;
    startLoading();
    send(m_window.updateMeetingItem(item), true);
}

// Three cases leave `accepted` false: no helper, no item, or a call that returns false. They all
// end the wait and show the network text.
void ScheduleRequest::send(const std::shared_ptr<VPMeetingItemAdapter>& item, bool update)
{
    auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    const std::string zone = m_window.getSelectedTimeZone().name();
    bool accepted = false;
    if (helper && item && update) {
        accepted = helper->updateMeeting(item, zone);
    } else if (helper && item) {
        // A negative index selects no other host, and an empty host ID is then sent. The same
        // happens when the schedule helper is missing or has no ID for the index.
        const int host = m_window.scheduleForHostIndex();
        auto* schedule = VMMeetingScheduleHelper::sharedScheduleHelper();
        const auto hostID = host >= 0 && schedule ? schedule->getAlternativeHostIDAtIndex(host) : std::nullopt;
        accepted = helper->scheduleMeeting(item, zone, hostID.value_or(""));
    }
    if (accepted)
        return;
    m_waiting = false;
    outlets().loadingIndicator->stopAnimation();
    showFailure(kResultNoNetwork, {});
}

void ScheduleRequest::scheduleMeetingSuccessNotification(const base::Notification& notification)
{
    if (!m_waiting || !m_window.outlets())
        return;
    // A tab other than the loading one means the user has moved on, so the wait ends without
    // showing or exporting anything.
    const auto selected = outlets().tabView->selectedTabViewItem();
    if (!selected || selected->identifier().stringValue() != kScheduleRequestLoadingTab) {
        m_waiting = false;
        return;
    }
    // Cleared before the result is handled, so a second notification for the same request is
    // ignored.
    m_waiting = false;
    const int64_t number = scheduleRequestInfoValue(notification, "Param_PT_Scheduler_MeetingItem").longLongValue();
    auto* helper = VPPTAppInterfaceAdapter::sharedMeetingHelperInstance();
    auto item = helper ? helper->getMeetingItemByNO(number) : nullptr;
    const int result = scheduleRequestInfoValue(notification, "Param_PT_Scheduler_Result").intValue();
    outlets().loadingIndicator->stopAnimation();
    // Zero is success; any other result goes to the error tab with the message that came with it.
    if (result != 0) {
        showFailure(result, scheduleRequestInfoValue(notification, "Param_PT_Scheduler_ErrorMessage").stringValue());
        return;
    }
    rememberAlternateHosts();
    if (m_window.m_calendarExport)
        m_window.m_calendarExport->exportAfterSuccess(item);
}

// Reached only after a successful result, so hosts from a failed request do not enter the history.
void ScheduleRequest::rememberAlternateHosts() const
{
    auto controller = m_window.alternateHostController();
    auto* history = VMAlternateHostHelper::sharedInstance();
    if (controller && history)
        history->addToInputAlternateHostHistory(controller->getInvitedUserInfoFromView());
}

void ScheduleRequest::showFailure(int code, const std::string& errMsg)
{
    const ScheduleWindowOutlets& o = outlets();
    // Centred anew each time, because an earlier alternative host failure may have left the field
    // aligned left.
    o.errorTextField->setAlignment(ui::TextAlignment::Center);
    const std::string text = code == kResultNoNetwork
        ? VPBundleHelper::localizedString("Can't schedule meeting. Please check your network connection and try again.")
        : m_window.stringWithErrorCodePSO(code, errMsg);
    o.errorTextField->setStringValue(text);
    // Codes 1113 and 1114 are the two results shown aligned left.
    if (code == kResultIncorrectAlternativeHosts || code == kResultAlternativeHostsNotInAccount)
        o.errorTextField->setAlignment(ui::TextAlignment::Left);
    m_window.switchTabViewName("error");
}

// The specific texts are tried first and the general one comes last: a code 42 that reaches the
// end replaces "%d", giving "Error code : 42" in the English text.
std::string ScheduleRequest::errorText(int code, const std::string& errMsg)
{
    if (code == kResultNoNetwork)
        return VPBundleHelper::localizedString("Can't schedule meeting. Please check your network connection and try again.");
    if (code == kResultStartInThePast)
        return VPBundleHelper::localizedString("Schedule failed, meeting can not start before current time");
    if (alternate_host_error::isAlternateHostResult(code))
        return alternate_host_error::displayErrorForResult(code, errMsg);
    return base::stringByReplacingOccurrencesOfString(
        VPBundleHelper::localizedString("Can't schedule the meeting. Error code : %d"), "%d", std::to_string(code));
}

std::string ScheduleRequest::replaceStringWithErrorCode(int code)
{
    return alternate_host_error::replaceStringWithErrorCode(code);
}

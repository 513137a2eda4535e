// The calendar side of the meeting list: whether calendar integration is
// active or only offered, the configuration row, and the refreshes of the
// calendar configuration after the user went to connect a calendar.
#include "mainwindow/VPMeetingListMainController.h"

#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/list/MeetingListAccess.h"

namespace {

// Hands back the adapter only when it already holds a user profile, so callers test one pointer
// before asking about calendar access.
VPUserProfileAdapter* mlProfile()
{
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    return profile && profile->getUserProfile() ? profile : nullptr;
}

} // namespace

// Needs the Vela switch and at least one of the two accesses. With the switch on and both accesses
// missing, calendarOfferedButNotConnected() holds instead; with it off, neither does.
bool VPMeetingListMainController::calendarIntegrationActive() const
{
    VPUserProfileAdapter* profile = mlProfile();
    return profile && profile->isEnableVelaCalendar()
        && (profile->velausCanAccessGoogleCalendar() || profile->velausCanAccessOutlookCalendar());
}

bool VPMeetingListMainController::calendarOfferedButNotConnected() const
{
    VPUserProfileAdapter* profile = mlProfile();
    return profile && profile->isEnableVelaCalendar() && !profile->velausCanAccessGoogleCalendar()
        && !profile->velausCanAccessOutlookCalendar();
}

bool VPMeetingListMainController::needAddCalendarConfigItem()
{
    // While m_reloadAnswers is set its stored value wins, and neither the selected segment nor the
    // profile is asked again.
    if (m_reloadAnswers)
        return m_reloadAnswers->configRowShown;
    return selectedListType() == kUpcomingSegment && calendarOfferedButNotConnected();
}

long VPMeetingListMainController::rowCalendarConfigItem()
{
    if (m_reloadAnswers)
        return m_reloadAnswers->configRow;
    VPMeetingListHelper* helper = meetinglist::listHelper();
    // 1 leaves row 0 to the personal meeting; 0 puts the configuration row at the top, also when
    // there is no helper.
    return helper && helper->isPersonalMeetingNumber(getFirstMeetingNumberOnUpcomingList()) ? 1 : 0;
}

void VPMeetingListMainController::onRefreshCalendarConfig(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    const base::Value* times = info ? info->find("refreshTimes") : nullptr;
    // A notification without user info or without the key counts as 0, which
    // refreshCalendarConfig() ignores.
    refreshCalendarConfig(times ? times->longLongValue() : 0);
}

// Asks once now and leaves the rest to the timer. With times = 3 the count becomes 2, two ticks
// ask again, and the third tick finds 0 and stops the timer.
void VPMeetingListMainController::refreshCalendarConfig(int64_t times)
{
    if (times < 1)
        return;
    // Taken before the request, so that isCalendarConfigChanged() compares the answer with the
    // state before it.
    updateLastCalendarConfigWithProfile();
    if (VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance())
        profile->refreshCalendarConfig();
    m_maxRefreshTimes = times - 1;
    // A timer left from an earlier call is not released here; its next tick finds the count at 0
    // and releases it.
    if (times == 1)
        return;
    releaseTimer();
    // The weak reference keeps the timer from owning the controller; a tick after the controller
    // is gone does nothing.
    m_refreshCalendarConfigTimer = base::Timer::scheduled(kCalendarRefreshInterval, true, [weak = weakSelf<VPMeetingListMainController>()](base::Timer&) {
        if (auto controller = weak.lock())
            controller->onTimeOut();
    });
}

void VPMeetingListMainController::onTimeOut()
{
    if (m_maxRefreshTimes <= 0) {
        releaseTimer();
        return;
    }
    if (VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance())
        profile->refreshCalendarConfig();
    --m_maxRefreshTimes;
}

void VPMeetingListMainController::releaseTimer()
{
    if (auto timer = std::move(m_refreshCalendarConfigTimer))
        timer->invalidate();
}

void VPMeetingListMainController::onCalendarConfigReady(const base::Notification&)
{
    // An unchanged answer leaves the timer running, so the remaining attempts still happen.
    if (!isCalendarConfigChanged())
        return;
    releaseTimer();
    if (selectedListType() == kUpcomingSegment)
        if (VPMeetingListHelper* helper = meetinglist::listHelper())
            helper->refreshMeetingList();
}

// Compares and stores in one step: a second call with the same profile state returns false.
// Without a profile the stored values stay as they were.
bool VPMeetingListMainController::isCalendarConfigChanged()
{
    VPUserProfileAdapter* profile = mlProfile();
    if (!profile)
        return false;
    const bool enabled = profile->isEnableVelaCalendar();
    const bool google = profile->velausCanAccessGoogleCalendar();
    const bool outlook = profile->velausCanAccessOutlookCalendar();
    const bool changed = enabled != m_lastEnableVelaCalendar || google != m_lastCanAccessGoogleCalendar
        || outlook != m_lastCanAccessOutlookCalendar;
    m_lastEnableVelaCalendar = enabled;
    m_lastCanAccessGoogleCalendar = google;
    m_lastCanAccessOutlookCalendar = outlook;
    return changed;
}

void VPMeetingListMainController::updateLastCalendarConfigWithProfile()
{
    VPUserProfileAdapter* profile = mlProfile();
    if (!profile)
        return;
    m_lastEnableVelaCalendar = profile->isEnableVelaCalendar();
    m_lastCanAccessGoogleCalendar = profile->velausCanAccessGoogleCalendar();
    m_lastCanAccessOutlookCalendar = profile->velausCanAccessOutlookCalendar();
}

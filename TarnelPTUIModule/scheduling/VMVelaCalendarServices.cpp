/*
 * Binds the Google and Outlook calendar classes to their codes, events and helper operations. The
 * tables have static storage because the base class keeps a reference to the one it is given, not
 * a copy.
 */
#include "business/ITNPTMeetingHelper.h"
#include "scheduling/VMVelaGoogleCalendar.h"
#include "scheduling/VMVelaOutlookCalendar.h"

namespace {

const VMVelaCalendarServiceCalls kGoogleCalls {
    1, 11, &ITNPTMeetingHelper::ListGoogleCalendar, &ITNPTMeetingHelper::GetGoogleCalendarEvents,
};

const VMVelaCalendarServiceCalls kOutlookCalls {
    2, 16, &ITNPTMeetingHelper::ListOutlookCalendar, &ITNPTMeetingHelper::GetOutlookCalendarEvents,
};

} // namespace

VMVelaGoogleCalendar::VMVelaGoogleCalendar(IVelaCalendarSinkInterface* sink)
    : VMVelaCalendarType(kGoogleCalls, sink)
{
}

VMVelaOutlookCalendar::VMVelaOutlookCalendar(IVelaCalendarSinkInterface* sink)
    : VMVelaCalendarType(kOutlookCalls, sink)
{
}

/*
 * Runs one calendar listing at a time for whichever service the call table describes.
 * RefreshMeetingList sends the request and marks the provider busy; the matching schedule event
 * later leads to a fetch, a filter and a report to the sink, after which the busy mark is cleared.
 * The business interfaces are looked up anew for each step, so any of them may be missing.
 */
#include "scheduling/VMVelaCalendarType.h"

#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "core/VMCalendarItemAdapter.h"
#include "TNPTUI/CTNPTUI.h"

namespace {

constexpr int32_t kRecurringMeeting = 3;

ITNPTAppAPI* appAPI() { return g_pPTUI ? g_pPTUI->GetPTAppAPI() : nullptr; }

ITNPTMeetingHelper* meetingHelper()
{
    ITNPTAppAPI* api = appAPI();
    return api ? api->GetMeetingHelper() : nullptr;
}

// The signed-in user created the event; without an e-mail nobody is the user.
bool createdByMe(const GOOGCalendarEvent_s& event)
{
    ITNPTAppAPI* api = appAPI();
    ITTNPTUserProfile* profile = api ? api->GetUserProfile() : nullptr;
    if (!profile)
        return false;
    const Qor::CStringT<char> email = profile->GetEmail();
    return !email.IsEmpty() && email.CompareNoCase(event._creator_email.c_str()) == 0;
}

// The meeting list already shows the event: a non-recurring meeting of the
// user or of a schedule-for host that the meeting helper holds.
bool shownInMeetingList(const GOOGCalendarEvent_s& event)
{
    const bool own = createdByMe(event);
    const bool boss = calendar_event_is_for_my_boss(event);
    ITNPTMeetingHelper* helper = meetingHelper();
    ITNMeetingItem* item = helper ? helper->GetMeetingItemByNO(event._meetNo) : nullptr;
    // Recurring meetings fail this test, so their calendar events stay in the reported list.
    return item && (own || boss) && item->GetScheduleType() != kRecurringMeeting;
}

} // namespace

VMVelaCalendarType::VMVelaCalendarType(const VMVelaCalendarServiceCalls& calls, IVelaCalendarSinkInterface* sink)
    : m_calls(calls)
    , m_sink(sink)
{
}

VMVelaCalendarType::~VMVelaCalendarType() { m_sink = nullptr; }

bool VMVelaCalendarType::RefreshMeetingList()
{
    if (m_running)
        return false;
    // Set before the request: if the listed event arrived inside the call, setting it afterwards
    // would undo the reset and leave the provider busy.
    m_running = 1;
    ITNPTMeetingHelper* helper = meetingHelper();
    if (helper && (helper->*m_calls.list)() == 1)
        return true;
    m_running = 0;
    return false;
}

void VMVelaCalendarType::OnCalendarEvent(int event, int result, void*)
{
    // Events of other services are ignored: the Google provider reacts to 11 and lets Outlook's 16
    // pass.
    if (event == m_calls.listedEvent)
        CollectCalendarEvents(result);
}

GOOGCalendarEventList VMVelaCalendarType::fetchShownEvents()
{
    GOOGCalendarEventList shown;
    ITNPTMeetingHelper* helper = meetingHelper();
    GOOGCalendarEventList fetched;
    if (!helper || (helper->*m_calls.fetch)(fetched) != 1)
        return shown;
    for (const GOOGCalendarEvent_s& event : fetched) {
        // An event needs a meeting number and both times to be reported.
        if (event._meetNo == 0 || event._start_time.IsEmpty() || event._end_time.IsEmpty())
            continue;
        if (!shownInMeetingList(event))
            shown.push_back(event);
    }
    return shown;
}

// The sink hears the schedule event's own result, also when nothing could be
// fetched.
void VMVelaCalendarType::CollectCalendarEvents(int result)
{
    if (!m_sink)
        return;
    const GOOGCalendarEventList shown = fetchShownEvents();
    // The list is a local, so the pointer is valid only during this call. The provider still
    // counts as busy here, and a RefreshMeetingList made from the sink returns false.
    m_sink->OnListCalendarReady(static_cast<uint32_t>(result), &shown);
    m_running = 0;
}

/*
 * Passes calendar requests to a wrapper that owns the calendar helper, and turns a finished read
 * into a queued notification. The notification carries only the result; the events are fetched
 * from the helper's store by getCalendarMeetingList. After cleanup the wrapper is null, which the
 * request methods test.
 */
#include "core/VMVelaCalendarAdapter.h"

#include "core/VMCalendarItemAdapter.h"
#include "core/VMCalendarListDataHelper.h"
#include "core/VMVelaCalendarWrapper.h"
#include "core/VPPTSinkEventHandler.h"
#include "scheduling/VMCalendarHelper.h"

std::shared_ptr<VMVelaCalendarAdapter> VMVelaCalendarAdapter::init()
{
    std::shared_ptr<VMVelaCalendarAdapter> adapter(new VMVelaCalendarAdapter());
    auto wrapper = std::make_unique<VMVelaCalendarWrapper>();
    // The helper is handed the wrapper's bare address, which stays the same when the unique_ptr is
    // moved into the adapter below.
    wrapper->setCalendar(std::make_unique<VMCalendarHelper>(std::make_unique<VMCalendarListDataHelper>(), wrapper.get()));
    wrapper->setDelegate(adapter.get());
    adapter->m_calendarWrapper = std::move(wrapper);
    return adapter;
}

// The wrapper points back at this adapter: it must not outlive it.
VMVelaCalendarAdapter::~VMVelaCalendarAdapter() { cleanup(); }

void VMVelaCalendarAdapter::cleanup() { m_calendarWrapper.reset(); }

void VMVelaCalendarAdapter::refreshMeetingList()
{
    if (m_calendarWrapper)
        m_calendarWrapper->RefreshMeetingList();
}

void VMVelaCalendarAdapter::setCalendarType(int32_t type)
{
    if (m_calendarWrapper)
        m_calendarWrapper->SetCalendarType(type);
}

bool VMVelaCalendarAdapter::isCalendarBusy() { return m_calendarWrapper && m_calendarWrapper->IsCalendarBusy(); }

void VMVelaCalendarAdapter::onListCalendarReady(int32_t result)
{
    VPPTSinkEventHandler::asynNotifyObject("Noti_PT_List_CalendarMeeting", base::Value(result));
}

std::optional<std::vector<std::shared_ptr<VMCalendarItemAdapter>>> VMVelaCalendarAdapter::getCalendarMeetingList()
{
    // No value means cleaned up, while an empty list means no events or no store yet.
    if (!m_calendarWrapper)
        return std::nullopt;
    GOOGCalendarEventList events;
    if (VMCalendarHelper* calendar = m_calendarWrapper->calendar(); calendar && calendar->store())
        events = calendar->store()->m_events;
    std::vector<std::shared_ptr<VMCalendarItemAdapter>> items;
    items.reserve(events.size());
    // The pointer passed on leads into the local list, which is gone on return, so the items must
    // not rely on it later.
    for (const GOOGCalendarEvent_s& event : events)
        items.push_back(VMCalendarItemAdapter::initWithCalendarItem(&event));
    return items;
}

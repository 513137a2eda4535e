/*
 * Forwards requests down to the calendar helper and results up to the adapter, doing nothing or
 * answering false when the one it needs is not set.
 */
#include "core/VMVelaCalendarWrapper.h"

#include "core/VMVelaCalendarAdapter.h"
#include "scheduling/VMCalendarHelper.h"

VMVelaCalendarWrapper::VMVelaCalendarWrapper() = default;

// Ends the helper while the wrapper is still whole, since the helper was given a pointer back to
// it.
VMVelaCalendarWrapper::~VMVelaCalendarWrapper() { m_calendar.reset(); }

void VMVelaCalendarWrapper::setCalendar(std::unique_ptr<VMCalendarHelper> calendar) { m_calendar = std::move(calendar); }

void VMVelaCalendarWrapper::OnListCalendarReady(uint32_t result, const GOOGCalendarEventList*)
{
    if (m_delegate)
        m_delegate->onListCalendarReady(static_cast<int32_t>(result));
}

bool VMVelaCalendarWrapper::RefreshMeetingList() { return m_calendar && m_calendar->RefreshMeetingList(); }

void VMVelaCalendarWrapper::SetCalendarType(int32_t type)
{
    if (m_calendar)
        m_calendar->SetCalendarType(type);
}

bool VMVelaCalendarWrapper::IsCalendarBusy() { return m_calendar && m_calendar->IsCalendarBusy(); }

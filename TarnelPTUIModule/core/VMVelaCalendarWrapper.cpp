#include "core/VMVelaCalendarWrapper.h"

#include "core/VMVelaCalendarAdapter.h"
#include "scheduling/VMCalendarHelper.h"

VMVelaCalendarWrapper::VMVelaCalendarWrapper() = default;

VMVelaCalendarWrapper::~VMVelaCalendarWrapper() { m_calendar.reset(); }

void VMVelaCalendarWrapper::setCalendar(std::unique_ptr<VMCalendarHelper> calendar) { m_calendar = std::move(calendar); }

void VMVelaCalendarWrapper::OnListCalendarReady(uint32_t result, const GOOGCalendarEventList*)
{
    if (m_delegate)
        m_delegate->onListCalendarReady(static_cast<int32_t>(result));
}

void VMVelaCalendarWrapper::Refresh()
{
    if (m_calendar)
        m_calendar->Refresh();
}

void VMVelaCalendarWrapper::SetCalendarType(int32_t type)
{
    if (m_calendar)
        m_calendar->SetCalendarType(type);
}

bool VMVelaCalendarWrapper::IsBusy() { return m_calendar && m_calendar->IsBusy(); }

#pragma once

#include <cstdint>
#include <memory>

#include "core/IVelaCalendarInterface.h"

class VMCalendarHelper;
class VMVelaCalendarAdapter;

// Joins the calendar adapter to the calendar helper: forwards the adapter's
// requests to the helper, and tells the adapter when the helper has a new
// list. Owns the helper; the adapter owns the wrapper.
class VMVelaCalendarWrapper : public IVelaCalendarSinkInterface, public IVelaCalendarInterface {
public:
    VMVelaCalendarWrapper();
    virtual ~VMVelaCalendarWrapper();
    VMVelaCalendarWrapper(const VMVelaCalendarWrapper&) = delete;
    VMVelaCalendarWrapper& operator=(const VMVelaCalendarWrapper&) = delete;

    // The list stays with the helper: the adapter reads it when asked.
    void OnListCalendarReady(uint32_t result, const GOOGCalendarEventList* events) override;
    bool RefreshMeetingList() override;
    void SetCalendarType(int32_t type) override;
    bool IsCalendarBusy() override;

    VMCalendarHelper* calendar() const { return m_calendar.get(); }
    void setCalendar(std::unique_ptr<VMCalendarHelper> calendar);
    // Not retained: the adapter owns this wrapper and outlives it.
    void setDelegate(VMVelaCalendarAdapter* delegate) { m_delegate = delegate; }

private:
    std::unique_ptr<VMCalendarHelper> m_calendar;
    VMVelaCalendarAdapter* m_delegate { nullptr };
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Object.h"

class VMCalendarItemAdapter;
class VMVelaCalendarWrapper;

// What the meeting list asks of the user's Google or Outlook calendar: which
// calendar, a fresh read, whether one runs, and the events last read. Each
// finished read is announced by queuing "Noti_PT_List_CalendarMeeting" with
// the read's result under "param". Main thread.
class VMVelaCalendarAdapter : public base::Object {
public:
    // Builds the wrapper and a calendar helper with no provider yet.
    static std::shared_ptr<VMVelaCalendarAdapter> init();
    ~VMVelaCalendarAdapter() override;

    // Ends the calendar (its provider and list too); every call after it does
    // nothing or answers NO or nil.
    void cleanup();
    void refreshMeetingList();
    // 1 Google, 2 Outlook; the previous calendar's list is dropped.
    void setCalendarType(int32_t type);
    bool isCalendarBusy();
    void onListCalendarReady(int32_t result);
    // Copies of the events last read, in order; nil after cleanup.
    std::optional<std::vector<std::shared_ptr<VMCalendarItemAdapter>>> getCalendarMeetingList();

protected:
    VMVelaCalendarAdapter() = default;

private:
    std::unique_ptr<VMVelaCalendarWrapper> m_calendarWrapper;
};

#pragma once

#include <cstdint>
#include <vector>

#include "business/GOOGCalendarEvent.h"
#include "scheduling/VMCalendarProvider.h"

class ITNPTMeetingHelper;

// What one calendar service asks of the business meeting helper: its type
// code, the schedule event that says its calendar was listed, and the helper
// operations that list the calendar and fetch the listed events.
struct VMVelaCalendarServiceCalls {
    int32_t type;
    int listedEvent;
    int32_t (ITNPTMeetingHelper::*list)();
    int32_t (ITNPTMeetingHelper::*fetch)(std::vector<GOOGCalendarEvent_s>& events);
};

// A calendar service that the business layer lists: one listing request at a
// time; the listed event fetches the events, leaves out those the meeting
// list already shows (the user's or a schedule-for host's non-recurring
// meetings the meeting helper holds) and reports the rest to its sink.
class VMVelaCalendarType : public VMCalendarProvider {
public:
    ~VMVelaCalendarType() override;
    VMVelaCalendarType(const VMVelaCalendarType&) = delete;
    VMVelaCalendarType& operator=(const VMVelaCalendarType&) = delete;

    // False when a request is outstanding, or when this one was refused or
    // could not be sent (the provider then stays idle).
    bool RefreshMeetingList() override;
    // Providers serve one type: the helper makes a new one for another.
    void SetCalendarType(int32_t) override { }
    bool IsCalendarBusy() override { return m_running != 0; }
    void OnCalendarEvent(int event, int result, void* data) override;

protected:
    VMVelaCalendarType(const VMVelaCalendarServiceCalls& calls, IVelaCalendarSinkInterface* sink);

private:
    void CollectCalendarEvents(int result);
    GOOGCalendarEventList fetchShownEvents();

    const VMVelaCalendarServiceCalls& m_calls;
    IVelaCalendarSinkInterface* m_sink { nullptr };
    int32_t m_running { 0 };
};

#pragma once

// The schedule-event part of a calendar provider: the pre-meeting sink hands
// it every schedule event after its own dispatch, while a calendar helper has
// set it on the sink. Never deleted through this interface.
class IVelaCalendarSink {
public:
    // `data` is the event's record, which the calendar providers do not read.
    virtual void OnCalendarEvent(int event, int result, void* data) = 0; // 0

protected:
    IVelaCalendarSink() = default;
    IVelaCalendarSink(const IVelaCalendarSink&) = default;
    IVelaCalendarSink& operator=(const IVelaCalendarSink&) = default;
    ~IVelaCalendarSink() = default;
};

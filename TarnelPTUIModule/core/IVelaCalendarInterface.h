#pragma once

#include <cstdint>

#include "core/GOOGCalendarEvent.h"

// What the windows ask of a calendar: read it again (true when the request
// went out), choose which calendar (1 Google, 2 Outlook; any other value
// none), and whether a read is running.
class IVelaCalendarInterface {
public:
    virtual bool RefreshMeetingList() = 0;           // 0
    virtual void SetCalendarType(int32_t type) = 0;  // 1
    virtual bool IsCalendarBusy() = 0;               // 2

protected:
    IVelaCalendarInterface() = default;
    IVelaCalendarInterface(const IVelaCalendarInterface&) = default;
    IVelaCalendarInterface& operator=(const IVelaCalendarInterface&) = default;
    ~IVelaCalendarInterface() = default;
};

// Told when a calendar read has ended: result 0 with the events read, any
// other result a failure.
class IVelaCalendarSinkInterface {
public:
    virtual void OnListCalendarReady(uint32_t result, const GOOGCalendarEventList* events) = 0; // 0

protected:
    IVelaCalendarSinkInterface() = default;
    IVelaCalendarSinkInterface(const IVelaCalendarSinkInterface&) = default;
    IVelaCalendarSinkInterface& operator=(const IVelaCalendarSinkInterface&) = default;
    ~IVelaCalendarSinkInterface() = default;
};

#pragma once

#include "core/GOOGCalendarEvent.h"

// The last list of calendar events a provider read successfully.
class VMCalendarListDataHelper {
public:
    virtual ~VMCalendarListDataHelper() = default;

    GOOGCalendarEventList m_events;
};

#pragma once

#include "scheduling/VMVelaCalendarType.h"

// The user's Google calendar (type 1, listed event 11).
class VMVelaGoogleCalendar final : public VMVelaCalendarType {
public:
    explicit VMVelaGoogleCalendar(IVelaCalendarSinkInterface* sink);
};

#pragma once

#include "scheduling/VMVelaCalendarType.h"

// The user's Outlook calendar (type 2, listed event 16).
class VMVelaOutlookCalendar final : public VMVelaCalendarType {
public:
    explicit VMVelaOutlookCalendar(IVelaCalendarSinkInterface* sink);
};

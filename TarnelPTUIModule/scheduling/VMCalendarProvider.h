#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/IVelaCalendarInterface.h"
#include "scheduling/IVelaCalendarSink.h"

// One calendar service (Google or Outlook): reads the user's events and
// reports them to the sink it was made with; it also watches the pre-meeting
// sink's schedule events while the calendar helper has it set there.
class VMCalendarProvider : public IVelaCalendarInterface, public IVelaCalendarSink {
public:
    virtual ~VMCalendarProvider() = default;

    // Makes the provider of a calendar type (1 Google, 2 Outlook) reporting
    // to `sink`; null for a type that has none.
    using Factory = std::function<std::unique_ptr<VMCalendarProvider>(int32_t type, IVelaCalendarSinkInterface* sink)>;
    // By default type 1 makes the Google calendar and type 2 the Outlook
    // one. A test of the calendar's users may put its own maker in place; a
    // reset of the process state between tests brings the default back.
    static void setFactory(Factory factory);
    static std::unique_ptr<VMCalendarProvider> make(int32_t type, IVelaCalendarSinkInterface* sink);
};

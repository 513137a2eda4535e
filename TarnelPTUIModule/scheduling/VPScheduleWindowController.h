#pragma once

#include <cstdint>

#include "base/Object.h"
#include "ui/Forward.h"

// The schedule and edit meeting window.
//
// Not built yet: only what the main window asks of it, doing nothing.
class VPScheduleWindowController : public base::Object {
public:
    // Resets the fields for a new meeting.
    virtual void scheduleVelaMeeting() { }
    virtual void editMeetingItem(int64_t /*meetingNumber*/) { }
    virtual ui::WindowRef window() { return nullptr; }
    virtual void showWindow() { }
    virtual void onMyAccountUpdated() { }
    virtual void cleanUp() { }

protected:
    VPScheduleWindowController() = default;
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "ui/Forward.h"

class VPMeetingItemAdapter;

// Asks, before a new meeting starts, whether one of the meetings about to
// begin is meant instead.
//
// Not built yet: only what the main window asks of it, doing nothing.
class VPStartMeetingConfirmWindowController : public base::Object {
public:
    // (start a new meeting, view more meetings, meeting number chosen or 0)
    using Handler = std::function<void(bool startNew, bool viewMore, int64_t meetingNumber)>;

    virtual void setCloseUpcomingMeetings(const std::vector<std::shared_ptr<VPMeetingItemAdapter>>& /*meetings*/) { }
    virtual void popupWithHandler(Handler /*handler*/) { }
    virtual ui::WindowRef window() { return nullptr; }
    virtual void close() { }

protected:
    VPStartMeetingConfirmWindowController() = default;
};

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"

// The meeting list of the main window's meetings tab: upcoming and recorded
// meetings with their loading, error and empty views.
//
// Not built yet: only what the main window asks of it, doing nothing.
class VPMeetingListMainController : public base::Object {
public:
    // The entries the table shows.
    virtual std::vector<base::Value> displayingList() { return {}; }
    virtual bool isShowingUpcoming() { return false; }
    virtual void showNoRecordingsPrompt() { }
    virtual bool needAddCalendarConfigItem() { return false; }
    virtual long rowCalendarConfigItem() { return -1; }
    virtual void cleanUp() { }

protected:
    VPMeetingListMainController() = default;
};

#pragma once

#include <cstdint>

#include "base/Object.h"

// The personal meeting ID window, which the schedule window makes and owns.
//
// Not built yet: only what the schedule window asks of it, doing nothing.
class VMEditPMIWindowController : public base::Object {
public:
    virtual void onMyAccountUpdated() { }
    virtual void startEditingPMI(int64_t /*meetingNumber*/) { }
    virtual void cleanUp() { }

protected:
    VMEditPMIWindowController() = default;
};

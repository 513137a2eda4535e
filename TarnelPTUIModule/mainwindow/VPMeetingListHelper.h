#pragma once

#include "base/Object.h"

// The main window's meeting list.
//
// Not built yet: only what the module root asks of it, doing nothing.
class VPMeetingListHelper : public base::Object {
public:
    virtual void cleanup() { }

protected:
    VPMeetingListHelper() = default;
};

#pragma once

#include "base/Object.h"

// The main window's link to the user's calendars.
//
// Not built yet: only what the module root asks of it, doing nothing.
class VMCalendarUtilHelper : public base::Object {
public:
    virtual void cleanup() { }

protected:
    VMCalendarUtilHelper() = default;
};

#pragma once

#include "base/Object.h"
#include "base/Value.h"

// The window that confirms joining a meeting from a web page.
//
// Not built yet: only what the sign-in window's controller asks of it, doing nothing.
class VPWebJoinConfirmWindowController : public base::Object {
public:
    // The meeting the web page asks to join (a meeting item adapter).
    virtual void setMeetingItem(const base::Value& /*item*/) { }
    virtual void showWindow() { }
    virtual void cleanUp() { }

protected:
    VPWebJoinConfirmWindowController() = default;
};

#pragma once

#include "base/Object.h"

// The invite window.
//
// Not built yet: only what the sign-in window's controller asks of it, doing nothing.
class VPHangoutWindow2Controller : public base::Object {
public:
    virtual void hideFriendsTabView() { }
    virtual void updateFriendsTabView() { }
    virtual void cleanUp() { }

protected:
    VPHangoutWindow2Controller() = default;
};

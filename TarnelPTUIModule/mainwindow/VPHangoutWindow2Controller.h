#pragma once

#include <string>

#include "base/Object.h"

// The invite window.
//
// Not built yet: only what the sign-in window's controller and the buddy-list
// events ask of it, doing nothing.
class VPHangoutWindow2Controller : public base::Object {
public:
    virtual void hideFriendsTabView() { }
    virtual void updateFriendsTabView() { }
    virtual void cleanUp() { }
    // When the key is the one the window searched for last, adds the
    // messenger's buddy search results to its invite view.
    virtual void onWebSearchDoneWithKey(const std::string& /*key*/) { }

protected:
    VPHangoutWindow2Controller() = default;
};

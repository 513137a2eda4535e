#pragma once

#include <string>

#include "base/Object.h"

// The window where the user types a room's sharing key or a meeting ID.
//
// Not built yet: only what the direct-share manager asks of it, doing nothing.
class VPDirectShareLoginWindow : public base::Object {
public:
    virtual void clearMeetingNumber() { }
    // Shows (YES) or hides (NO) the key entry.
    virtual void showWindowLogin(bool /*show*/) { }
    // Shows (YES) or ends (NO) the connecting state.
    virtual void showWindowConnecting(bool /*show*/) { }
    virtual void showErrorInfo(const std::string& /*text*/) { }

protected:
    VPDirectShareLoginWindow() = default;
};

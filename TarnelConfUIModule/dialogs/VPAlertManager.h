#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

// The in-meeting alert manager: one operation per alert.
//
// Not built yet: the alerts the meeting window shows are declared and show
// nothing; nothing creates the manager.
class VPAlertManager : public base::Object {
public:
    // The shared common alert: an empty title, icon or cancel title leaves
    // that part out.
    virtual void showCommonAlertWithUserId(uint32_t /*userId*/, int /*type*/, const std::string& /*title*/,
                                           const std::string& /*content*/, const std::string& /*alertIcon*/,
                                           const std::string& /*okString*/, const std::string& /*cancelString*/)
    {
    }
    // The one-button notice.
    virtual void showNormalAlertWithString(const std::string& /*text*/) { }
    // Leaving from inside a breakout room.
    virtual void showLeaveBOAlert() { }

protected:
    VPAlertManager() = default;
};

#pragma once

#include "base/Object.h"

// The messaging notification settings: do-not-disturb periods and snoozes.
//
// Not built yet: only what the buddy-list events ask of it, doing nothing.
class VMNotificationSettingHelper : public base::Object {
public:
    // Posts "SettingDndStatusNotification" (do-not-disturb off, duration "0")
    // and ends an active snooze and an active do-not-disturb period.
    virtual void turnOffSnoozeOrSchedule() { }

protected:
    VMNotificationSettingHelper() = default;
};

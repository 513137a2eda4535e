#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"
#include "base/Value.h"

// The messaging notification settings: do-not-disturb periods and snoozes.
//
// Not built yet: only what the buddy-list events and the chat manager ask of
// it, doing nothing (nothing is muted, no quiet hours, groups notify as usual).
class VMNotificationSettingHelper : public base::Object {
public:
    // Alerts are muted while in a call or meeting.
    virtual bool getNotificationStatusInCall() { return false; }
    // The snooze duration (minutes as a number; nil when none).
    virtual base::Value getNotDisturbSettingDuration() { return {}; }
    // Now lies in the snooze or the do-not-disturb range.
    virtual bool isDndStatusInCurrentTime() { return false; }
    // A group's exception: 1 all messages, 2 mentions only, 3 nothing, 0 none.
    virtual int64_t getGroupNotifySettingType(const std::string& /*groupID*/) { return 0; }
    // The general setting as a menu index: 0 all messages, 1 mentions only, 2 nothing.
    virtual int64_t getReceiveNotifyMessagesType() { return 0; }
    // Stores the group's exception for a menu index (0, 1, 2 as type 1, 2, 3);
    // whether that succeeded (NO while the settings are not built).
    virtual bool settingGroupNotification(const std::string& /*groupID*/, int64_t /*menuIndex*/) { return false; }
    // NO when the group's type is 3 (nothing), or 0 (follow the general
    // setting) while the general setting is index 2 (nothing); else YES.
    bool enableGroupNotification(const std::string& groupID)
    {
        const int64_t type = getGroupNotifySettingType(groupID);
        if (type == 0)
            return getReceiveNotifyMessagesType() != 2;
        return type != 3;
    }
    // Registers with the business setting manager for its changes.
    virtual void registerUICallBack() { }
    // Posts "SettingDndStatusNotification" (do-not-disturb off, duration "0")
    // and ends an active snooze and an active do-not-disturb period.
    virtual void turnOffSnoozeOrSchedule() { }

protected:
    VMNotificationSettingHelper() = default;
};

#pragma once

#include <memory>

#include "base/Notification.h"
#include "base/Object.h"
#include "base/Subscriptions.h"

// Follows the account's calendar choice: when the account switches calendars
// ("Noti_Calendar_Account_Switch"), tells the module's calendar helper which
// calendar to read. Observes for as long as it lives.
class VMCalendarMgr : public base::Object {
public:
    static constexpr int32_t kCalendarNone = 0;
    static constexpr int32_t kCalendarGoogle = 1;
    static constexpr int32_t kCalendarOutlook = 2;

    static std::shared_ptr<VMCalendarMgr> create();

    void onCalendarAccountSwitch(const base::Notification& notification);
    // Outlook before Google; nothing without a user profile.
    void updateCalendarType();
    // Does nothing: the observation ends with the manager.
    void cleanup() { }

protected:
    VMCalendarMgr() = default;

private:
    void init();

    base::Subscriptions m_subscriptions;
};

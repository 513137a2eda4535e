#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"

namespace ns_im_notification {

using QorString = Qor::CStringT<char>;

// The general rule: kind 1 notifies (detail 1 everything, 4 private messages
// and mentions only), kind 2 notifies for nothing.
struct BlockAllSetting {
    int32_t kind { 0 };
    int32_t detail { 0 };
    int32_t flag { 0 };
};

// A snooze of `minutes`; the two further words belong to the manager.
struct SnoozeSetting {
    int64_t minutes { 0 };
    int64_t reserved1 { 0 };
    int64_t reserved2 { 0 };
};

// The daily do-not-disturb schedule; disabled 0 means it is in force.
struct DNDSetting {
    int32_t disabled { 1 };
    int32_t startHour { 0 };
    int32_t startMinute { 0 };
    int32_t endHour { 0 };
    int32_t endMinute { 0 };
};

// A group's own rule: raw type 1 everything, 2 private messages and
// mentions, 3 nothing.
struct MucSetting {
    QorString groupId;
    int32_t type { 0 };
};

// One change of a list of strings: what to add, then what to remove.
struct SettingListChange {
    std::vector<QorString> add;
    std::vector<QorString> remove;
};

// An hour and a minute of a day.
struct DayTime {
    int32_t hour { 0 };
    int32_t minute { 0 };
};

// Where the notification setting manager reports changes. Slots 8 and 9 are
// kept empty by the manager's layout.
class SettingUICallBack {
public:
    virtual ~SettingUICallBack() = default;                         // 0, 1
    virtual void OnBlockAllSettingsUpdated() = 0;                   // 2
    virtual void OnDNDSettingsUpdated() = 0;                        // 3
    virtual void OnSnoozeSettingsUpdated() = 0;                     // 4
    virtual void OnInCallSettingUpdated() = 0;                      // 5
    virtual void OnDNDNowSettingUpdated() = 0;                      // 6
    virtual void OnMucSettingUpdated() = 0;                         // 7
    virtual void Reserved_8() { }                                   // 8
    virtual void Reserved_9() { }                                   // 9
};

} // namespace ns_im_notification

// The messenger's store of the chat notification settings, synced with the
// service: the general rule, the do-not-disturb schedule and snooze, muting
// during calls, per-group rules, keywords and exception contacts. Getters fill
// their output and answer success; setters answer success. Whether now lies in
// the schedule or the snooze is the manager's own decision. Implemented by
// the business layer; never deleted through this interface.
class NotificationSettingMgr {
public:
    using QorString = Qor::CStringT<char>;
    using MucSettings = std::vector<ns_im_notification::MucSetting>;
    using StringList = std::vector<QorString>;

    virtual bool GetBlockAllSetting(ns_im_notification::BlockAllSetting& setting, int32_t option) = 0;   // 0
    virtual bool SetBlockAllSetting(const ns_im_notification::BlockAllSetting& setting) = 0;             // 1
    virtual bool GetSnoozeSetting(ns_im_notification::SnoozeSetting& setting, int32_t option) = 0;       // 2
    virtual bool SetSnoozeSetting(const ns_im_notification::SnoozeSetting& setting) = 0;                 // 3
    virtual bool GetDNDSetting(ns_im_notification::DNDSetting& setting, int32_t option) = 0;             // 4
    virtual bool SetDNDSetting(const ns_im_notification::DNDSetting& setting) = 0;                       // 5
    virtual bool GetInCallSetting(int32_t& value, int32_t option) = 0;                                   // 6
    virtual bool SetInCallSetting(int32_t value) = 0;                                                    // 7
    virtual bool GetDNDNowSetting(int32_t& value, int32_t option) = 0;                                   // 8
    virtual bool SetDNDNowSetting(int32_t value) = 0;                                                    // 9
    // The schedule's last used start and end.
    virtual bool GetHistoryDNDSetting(ns_im_notification::DayTime& start, ns_im_notification::DayTime& end) = 0; // 10
    virtual bool GetMucSettings(MucSettings& settings) = 0;                                              // 11
    // The groups whose own rule differs from the general one.
    virtual bool GetExceptionMucSettings(MucSettings& settings) = 0;                                     // 12
    virtual bool UpdateMucSettings(const MucSettings& settings) = 0;                                     // 13
    // Drops the groups' own rules: they follow the general one again.
    virtual bool ResetMucSettings(const MucSettings& settings) = 0;                                      // 14
    virtual bool GetKeywordList(StringList& keywords) = 0;                                               // 15
    virtual bool GetContactList(StringList& contacts) = 0;                                               // 16
    virtual bool UpdateKeywordList(const ns_im_notification::SettingListChange& change) = 0;             // 17
    virtual bool UpdateContactList(const ns_im_notification::SettingListChange& change) = 0;             // 18
    virtual bool IsInDNDRange() = 0;                                                                     // 19
    virtual bool IsInSnoozeRange() = 0;                                                                  // 20
    // Where changes are reported; null removes the callback object.
    virtual bool RegisterUICallback(ns_im_notification::SettingUICallBack* callback) = 0;               // 21

protected:
    NotificationSettingMgr() = default;
    NotificationSettingMgr(const NotificationSettingMgr&) = default;
    NotificationSettingMgr& operator=(const NotificationSettingMgr&) = default;
    ~NotificationSettingMgr() = default;
};

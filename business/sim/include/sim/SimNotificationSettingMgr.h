#pragma once

#include <string>
#include <vector>

#include "business/NotificationSettingMgr.h"
#include "sim/Recorder.h"

namespace ns_im_notification {
// Readable forms of the manager's records for the call log (found by
// argument-dependent lookup).
std::string formatRecord(const BlockAllSetting& setting);
std::string formatRecord(const SnoozeSetting& setting);
std::string formatRecord(const DNDSetting& setting);
std::string formatRecord(const MucSetting& setting);
std::string formatRecord(const SettingListChange& change);
} // namespace ns_im_notification

namespace sim {

// The messenger's notification setting manager: it keeps every record, the
// schedule's last used times and a snooze's start, decides from the clock
// whether now lies in the schedule (local time) or the snooze, and tells the
// registered callback object of every stored change, on the calling thread.
// Every call is recorded. A test may make every read fail.
class SimNotificationSettingMgr final : public NotificationSettingMgr {
public:
    explicit SimNotificationSettingMgr(CallLog& log);

    ns_im_notification::SettingUICallBack* callback() const { return m_callback; }
    // Every getter answers NO and leaves its output alone.
    void setFailingReads(bool failing) { m_failingReads = failing; }
    // Stores without recording a call or telling the callback: what the
    // service synced before the test starts.
    void storeMucSettings(MucSettings settings) { m_muc = std::move(settings); }
    void storeKeywords(StringList keywords) { m_keywords = std::move(keywords); }
    void storeContacts(StringList contacts) { m_contacts = std::move(contacts); }
    void storeBlockAll(ns_im_notification::BlockAllSetting setting) { m_blockAll = setting; }
    void storeDNDNow(int32_t value) { m_dndNow = value; }
    void storeInCall(int32_t value) { m_inCall = value; }
    const MucSettings& mucSettings() const { return m_muc; }
    const StringList& keywords() const { return m_keywords; }
    const StringList& contacts() const { return m_contacts; }
    const ns_im_notification::DNDSetting& dndSetting() const { return m_dnd; }
    int64_t snoozeMinutes() const { return m_snooze.minutes; }

    bool GetBlockAllSetting(ns_im_notification::BlockAllSetting& setting, int32_t option) override;
    bool SetBlockAllSetting(const ns_im_notification::BlockAllSetting& setting) override;
    bool GetSnoozeSetting(ns_im_notification::SnoozeSetting& setting, int32_t option) override;
    bool SetSnoozeSetting(const ns_im_notification::SnoozeSetting& setting) override;
    bool GetDNDSetting(ns_im_notification::DNDSetting& setting, int32_t option) override;
    bool SetDNDSetting(const ns_im_notification::DNDSetting& setting) override;
    bool GetInCallSetting(int32_t& value, int32_t option) override;
    bool SetInCallSetting(int32_t value) override;
    bool GetDNDNowSetting(int32_t& value, int32_t option) override;
    bool SetDNDNowSetting(int32_t value) override;
    bool GetHistoryDNDSetting(ns_im_notification::DayTime& start, ns_im_notification::DayTime& end) override;
    bool GetMucSettings(MucSettings& settings) override;
    bool GetExceptionMucSettings(MucSettings& settings) override;
    bool UpdateMucSettings(const MucSettings& settings) override;
    bool ResetMucSettings(const MucSettings& settings) override;
    bool GetKeywordList(StringList& keywords) override;
    bool GetContactList(StringList& contacts) override;
    bool UpdateKeywordList(const ns_im_notification::SettingListChange& change) override;
    bool UpdateContactList(const ns_im_notification::SettingListChange& change) override;
    bool IsInDNDRange() override;
    bool IsInSnoozeRange() override;
    bool RegisterUICallback(ns_im_notification::SettingUICallBack* callback) override;

private:
    template <class T>
    bool read(T& out, const T& stored) const;
    void tell(void (ns_im_notification::SettingUICallBack::*update)());
    int32_t generalRawType() const;

    Recorder m_recorder;
    ns_im_notification::SettingUICallBack* m_callback { nullptr };
    bool m_failingReads { false };
    ns_im_notification::BlockAllSetting m_blockAll { 1, 1, 0 };
    ns_im_notification::SnoozeSetting m_snooze;
    ns_im_notification::DNDSetting m_dnd { 1, 22, 0, 8, 0 };
    ns_im_notification::DayTime m_historyStart { 22, 0 };
    ns_im_notification::DayTime m_historyEnd { 8, 0 };
    int32_t m_inCall { 0 };
    int32_t m_dndNow { 0 };
    MucSettings m_muc;
    StringList m_keywords;
    StringList m_contacts;
};

} // namespace sim

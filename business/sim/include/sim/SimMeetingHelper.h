#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "business/GOOGCalendarEvent.h"
#include "business/ITNMeetingHistoryItem.h"
#include "business/ITNPTMeetingHelper.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"
#include "sim/SimMeetingHistoryItem.h"
#include "sim/SimMeetingItem.h"

namespace sim {

class SimUserProfile;

// The meeting helper (GetMeetingHelper): the upcoming meetings and the
// meeting history a test or the host sets, the items the module creates, the
// room systems of the current meeting. A default set through it is pending
// until ApplyMeetingDefaults, which writes it to the profile. Requests answer
// what a test sets with setAnswer (NO until then).
class SimMeetingHelper final : public ITNPTMeetingHelper {
public:
    using HistoryItem = SimMeetingHistoryItem;

    SimMeetingHelper(CallLog& log, SimUserProfile& profile);
    ~SimMeetingHelper();

    // An upcoming meeting with its number and ID text.
    SimMeetingItem& addMeeting(int64_t number, const QorString& meetingId);
    HistoryItem& addHistory(int64_t historyId);
    // The items created through CreateMeetingItem and not destroyed yet.
    size_t createdItemCount() const { return m_created.size(); }
    SimMeetingItem* lastCreatedItem() { return m_created.empty() ? nullptr : m_created.back().get(); }
    // The meetings CheckCloseUpcomingMeeting lists.
    void setCloseUpcomingMeetings(std::vector<ITNMeetingItem*> meetings) { m_closeUpcoming = std::move(meetings); }
    // The calendar file written for any meeting; none while unset.
    void setIcsFilePath(std::optional<QorString> path) { m_icsFilePath = std::move(path); }
    // The room systems of the current meeting; none known while unset.
    void setRoomDevices(std::optional<std::vector<roomdevice_s>> devices) { m_roomDevices = std::move(devices); }

    // The events the calendar fetches fill in (both calendars); while unset
    // the fetches answer 0 and fill nothing. Listing requests answer what
    // setAnswer sets.
    void setCalendarEvents(std::optional<std::vector<GOOGCalendarEvent_s>> events) { m_calendarEvents = std::move(events); }

    // Called with the schedule event of a listing the module asked for (4:
    // the upcoming meetings, 5: the history); while set, the listing
    // requests answer YES. None while unset.
    void setListingReporter(std::function<void(uint32_t event)> report) { m_listingReporter = std::move(report); }
    // The service lists both on its own (once the user signed in): reported
    // through the listing reporter, nothing while it is unset.
    void reportListings();

    // What the service does with a meeting the module schedules (the item it
    // sent and the time zone named): it answers ScheduleMeeting, in place of
    // what setAnswer sets, while set.
    using Scheduler = std::function<bool(ITNMeetingItem& sent, const QorString& timeZone)>;
    void setScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }

    template <class M, class V>
    void setAnswer(M operation, V&& value) { m_answers.set(operation, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }

    const std::optional<QorString>& pendingTopic() const { return m_pendingTopic; }
    bool alwaysUsePMI() const { return m_alwaysUsePMI; }

    int32_t GetMeetingCount() override;
    ITNMeetingItem* GetMeetingItemByIndex(int32_t index) override;
    ITNMeetingItem* GetMeetingItemByID(const QorString& meetingId) override;
    ITNMeetingItem* GetMeetingItemByNumber(const QorString& number) override;
    ITNMeetingItem* GetMeetingItemByNO(int64_t number) override;
    bool CheckCloseUpcomingMeeting(std::vector<ITNMeetingItem*>& meetings) override;
    ITNMeetingItem* CreateMeetingItem(int32_t kind, int32_t flags) override;
    void DestroyMeetingItem(ITNMeetingItem* item) override;
    bool ScheduleMeeting(ITNMeetingItem* item, const QorString& timeZone, const QorString& host, const QorString& extra,
                         int32_t flags) override;
    void ApplyMeetingDefaults() override;
    bool UpdateMeeting(ITNMeetingItem* item, const QorString& timeZone, const QorString& extra) override;
    bool DeleteMeeting(int64_t number) override;
    bool GetMeetingInfo(const QorString& first, const QorString& second) override;
    bool GetMeetingStatus(const QorString& first, const QorString& password) override;
    bool CreateIcsFileFromMeeting(ITNMeetingItem* item, QorString& path, const QorString& timeZone) override;
    bool AddToGoogleCalendar(ITNMeetingItem* item) override;
    bool ListMeetingUpcoming() override;
    bool IsLoadingMeetingList() override;
    bool ListMeetingHistory() override;
    void AppendVPKToURL(const QorString& url) override;
    bool ModifyPersonalMeetingID(int64_t oldId, int64_t newId) override;
    bool IsAlwaysUsePMI() override;
    void SetAlwaysUsePMI(bool enable) override;
    int64_t GetPMIMeetingNumber() override;
    bool DeleteHistory(int64_t historyId) override;
    bool ClearAllHistories() override;
    void EditWebinar(int64_t number) override;
    int32_t GetHistoryCount() override;
    ITNMeetingHistoryItem* GetHistoryAtIndex(int32_t index) override;
    ITNMeetingHistoryItem* GetHistoryByID(int64_t historyId) override;
    void CheckIfNeedToListUpcomingMeeting() override;
    bool SendMeetingParingCode(int64_t number, const QorString& code, bool activeMeeting) override;
    void SetL10String(const QorString& text, const QorString& from, const QorString& extra1, const QorString& extra2,
                      const QorString& to, const QorString& panelists, const QorString& ccPanelists) override;
    void SetDefaultMeetingTopic(const QorString& topic) override;
    bool GetRoomDevicesForCurrentMeeting(std::vector<roomdevice_s>& devices) override;
    bool CallRoomDevice(const roomdevice_s& device) override;
    bool CancelCallRoomDevice() override;
    bool IsCallingRoomDevice() override;
    int32_t GetCallingRoomDeviceStatus() override;
    int32_t ListGoogleCalendar() override;
    int32_t GetGoogleCalendarEvents(std::vector<GOOGCalendarEvent_s>& events) override;
    int32_t ListOutlookCalendar() override;
    int32_t GetOutlookCalendarEvents(std::vector<GOOGCalendarEvent_s>& events) override;

private:
    template <auto Op, class... Args>
    auto& answer(const Args&... args)
    {
        m_recorder.log<Op>(args...);
        return m_answers.get(Op);
    }
    SimMeetingItem* findMeeting(const std::function<bool(SimMeetingItem&)>& matches);
    SimMeetingItem* indexedMeeting(int64_t number);
    int32_t fillCalendarEvents(std::vector<GOOGCalendarEvent_s>& events) const;

    Recorder m_recorder;
    CallLog& m_log;
    SimUserProfile& m_profile;
    Answers m_answers;
    std::optional<QorString> m_pendingTopic;
    bool m_alwaysUsePMI { false };
    std::vector<std::unique_ptr<SimMeetingItem>> m_meetings;
    std::vector<std::unique_ptr<SimMeetingItem>> m_created;
    std::unordered_map<int64_t, SimMeetingItem*> m_numberIndex;
    size_t m_indexedCount { 0 };
    std::vector<std::pair<int64_t, std::unique_ptr<HistoryItem>>> m_history;
    std::vector<ITNMeetingItem*> m_closeUpcoming;
    std::optional<QorString> m_icsFilePath;
    std::optional<std::vector<roomdevice_s>> m_roomDevices;
    std::optional<std::vector<GOOGCalendarEvent_s>> m_calendarEvents;
    std::function<void(uint32_t)> m_listingReporter;
    Scheduler m_scheduler;
};

} // namespace sim

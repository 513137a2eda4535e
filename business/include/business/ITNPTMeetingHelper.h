/*
 * Declares a table of virtual calls through which the client reaches meeting scheduling, history,
 * calendars and room devices. The number at the end of each method is its position in declaration
 * order, and callers depend on it, so methods are neither reordered nor removed. Listing calls
 * such as slots 19, 21, 24 and 26 return only a status; the data is read afterwards through the
 * count, getter or vector-filling methods. Meetings and history entries are handed out as raw
 * pointers, while calendar events and room devices are copied into the caller's vector.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "business/Forward.h"
#include "business/GOOGCalendarEvent.h"
#include "business/RoomDevice.h"
#include "qorlib/QorString.h"

// The business layer's meeting helper: the user's meeting list and the
// defaults for scheduling. Implemented by the business layer; never deleted
// through this interface.
class ITNPTMeetingHelper {
public:
    using QorString = Qor::CStringT<char>;

    // The upcoming meetings.
    virtual int32_t GetMeetingCount() = 0;                          // 0
    // The index is signed like the count of slot 0, so a loop with an int32_t counter compares
    // without mixing signed and unsigned.
    virtual ITNMeetingItem* GetMeetingItemByIndex(int32_t index) = 0; // 1
    virtual ITNMeetingItem* GetMeetingItemByID(const QorString& meetingId) = 0; // 2
    // Takes the number as text; slot 4 takes it as an integer. The two have different names rather
    // than being overloads, so each keeps a plain position of its own.
    virtual ITNMeetingItem* GetMeetingItemByNumber(const QorString& number) = 0; // 3
    // The number is 64 bits wide because a ten-digit value such as 9,999,999,999 does not fit an
    // int32_t, which ends at 2,147,483,647. Keep it in an int64_t on the caller's side too.
    virtual ITNMeetingItem* GetMeetingItemByNO(int64_t number) = 0; // 4
    // Holds position 5 so that the next method stays at 6. It has a body, so an implementation
    // need not override it; removing it would move each later method up by one.
    virtual int Reserved_5() { return 0; }                          // 5
    // Fills the meetings about to start.
    virtual bool CheckCloseUpcomingMeeting(std::vector<ITNMeetingItem*>& meetings) = 0; // 6
    // A new item owned by the helper until DestroyMeetingItem.
    virtual ITNMeetingItem* CreateMeetingItem(int32_t kind, int32_t flags) = 0; // 7
    // Ends the life of an item from slot 7. Drop the pointer afterwards; delete is no substitute,
    // as the helper owns the item.
    virtual void DestroyMeetingItem(ITNMeetingItem* item) = 0;      // 8
    // The three strings share one type, so the compiler does not notice swapped arguments: time
    // zone first, then host, then extra.
    virtual bool ScheduleMeeting(ITNMeetingItem* item, const QorString& timeZone, const QorString& host, const QorString& extra, int32_t flags) = 0; // 9
    // Unlike slot 9 there is no host or flags, and extra directly follows the time zone.
    virtual bool UpdateMeeting(ITNMeetingItem* item, const QorString& timeZone, const QorString& extra) = 0; // 10
    // Applies the defaults set since the last call (such as the topic of slot 54).
    virtual void ApplyMeetingDefaults() = 0;                        // 11
    virtual int Reserved_12() { return 0; }                         // 12
    virtual int Reserved_13() { return 0; }                         // 13
    virtual bool DeleteMeeting(int64_t number) = 0;                 // 14
    // Both strings are const inputs, so the bool is all that this call itself hands back.
    virtual bool GetMeetingInfo(const QorString& first, const QorString& second) = 0; // 15
    virtual bool GetMeetingStatus(const QorString& first, const QorString& password) = 0; // 16
    // The path is the one string passed by non-const reference, so it is where the call can write
    // a result.
    virtual bool CreateIcsFileFromMeeting(ITNMeetingItem* item, QorString& path, const QorString& timeZone) = 0; // 17
    virtual bool AddToGoogleCalendar(ITNMeetingItem* item) = 0;     // 18
    virtual bool ListMeetingUpcoming() = 0;                         // 19
    virtual bool IsLoadingMeetingList() = 0;                        // 20
    // The entries are not in the return value; they are read with slots 47 to 49.
    virtual bool ListMeetingHistory() = 0;                          // 21
    virtual int Reserved_22() { return 0; }                         // 22
    virtual void AppendVPKToURL(const QorString& url) = 0;          // 23
    // Asks the service to list the user's Google / Outlook calendar: 1 when
    // the request was accepted, and schedule event 11 (Google) or 16
    // (Outlook) follows once it is listed.
    virtual int32_t ListGoogleCalendar() = 0;                       // 24
    // Fills `events` with the listed calendar events, in the order to keep:
    // 1 when it did.
    virtual int32_t GetGoogleCalendarEvents(std::vector<GOOGCalendarEvent_s>& events) = 0; // 25
    // Works in the same steps as the Google pair: ask here, wait for event 16, then read with slot
    // 27. Both calendars deliver the same GOOGCalendarEvent_s record.
    virtual int32_t ListOutlookCalendar() = 0;                      // 26
    virtual int32_t GetOutlookCalendarEvents(std::vector<GOOGCalendarEvent_s>& events) = 0; // 27
    virtual int Reserved_28() { return 0; }                         // 28
    virtual int Reserved_29() { return 0; }                         // 29
    virtual int Reserved_30() { return 0; }                         // 30
    virtual int Reserved_31() { return 0; }                         // 31
    virtual int Reserved_32() { return 0; }                         // 32
    virtual int Reserved_33() { return 0; }                         // 33
    // Both IDs are int64_t, so a swap compiles unnoticed; the old one comes first.
    virtual bool ModifyPersonalMeetingID(int64_t oldId, int64_t newId) = 0; // 34
    // Instant meetings use the personal meeting ID.
    virtual bool IsAlwaysUsePMI() = 0;                              // 35
    virtual void SetAlwaysUsePMI(bool enable) = 0;                  // 36
    virtual int64_t GetPMIMeetingNumber() = 0;                      // 37
    virtual int Reserved_38() { return 0; }                         // 38
    virtual int Reserved_39() { return 0; }                         // 39
    virtual int Reserved_40() { return 0; }                         // 40
    virtual int Reserved_41() { return 0; }                         // 41
    virtual int Reserved_42() { return 0; }                         // 42
    // Takes the ID that slot 49 looks up, not the index of slot 48.
    virtual bool DeleteHistory(int64_t historyId) = 0;              // 43
    virtual bool ClearAllHistories() = 0;                           // 44
    virtual void EditWebinar(int64_t number) = 0;                   // 45
    virtual int Reserved_46() { return 0; }                         // 46
    virtual int32_t GetHistoryCount() = 0;                          // 47
    virtual ITNMeetingHistoryItem* GetHistoryAtIndex(int32_t index) = 0; // 48
    virtual ITNMeetingHistoryItem* GetHistoryByID(int64_t historyId) = 0; // 49
    virtual int Reserved_50() { return 0; }                         // 50
    virtual void CheckIfNeedToListUpcomingMeeting() = 0;            // 51
    virtual bool SendMeetingParingCode(int64_t number, const QorString& code, bool activeMeeting) = 0; // 52
    // Seven strings of one type in a fixed order. Note that the two extras stand between from and
    // to.
    virtual void SetL10String(const QorString& text, const QorString& from, const QorString& extra1, const QorString& extra2, const QorString& to, const QorString& panelists, const QorString& ccPanelists) = 0; // 53
    // Only sets the value; slot 11 must be called afterwards for it to be applied.
    virtual void SetDefaultMeetingTopic(const QorString& topic) = 0; // 54
    virtual int Reserved_55() { return 0; }                         // 55
    virtual int Reserved_56() { return 0; }                         // 56
    virtual int Reserved_57() { return 0; }                         // 57
    virtual int Reserved_58() { return 0; }                         // 58
    virtual int Reserved_59() { return 0; }                         // 59
    virtual int Reserved_60() { return 0; }                         // 60
    virtual int Reserved_61() { return 0; }                         // 61
    virtual int Reserved_62() { return 0; }                         // 62
    // The records are held by value, so one can be passed straight to slot 64 without another
    // lookup.
    virtual bool GetRoomDevicesForCurrentMeeting(std::vector<roomdevice_s>& devices) = 0; // 63
    virtual bool CallRoomDevice(const roomdevice_s& device) = 0;    // 64
    // Takes no device, and neither do the two queries after it, so this interface speaks of one
    // room device call at a time.
    virtual bool CancelCallRoomDevice() = 0;                        // 65
    virtual bool IsCallingRoomDevice() = 0;                         // 66
    virtual int32_t GetCallingRoomDeviceStatus() = 0;               // 67

protected:
    // Construction, copying and destruction are protected, so only a derived class can use them.
    // The destructor is not virtual and takes no position in the table; a delete through this type
    // does not compile.
    ITNPTMeetingHelper() = default;
    ITNPTMeetingHelper(const ITNPTMeetingHelper&) = default;
    ITNPTMeetingHelper& operator=(const ITNPTMeetingHelper&) = default;
    ~ITNPTMeetingHelper() = default;
};

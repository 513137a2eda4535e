#pragma once

#include <cstdint>

#include "business/Forward.h"
#include "qorlib/QorString.h"

// Records the business layer hands to the pre-meeting sink. Fields are in the
// order the business layer lays them out; strings hold UTF-8.

// An upcoming meeting the user should be reminded of (IM event 24).
struct UpcomingMeetingReminder_s {
    Qor::CStringT<char> reminderID;
    int32_t reminderType { 0 };
    Qor::CStringT<char> meetingLocation;
    Qor::CStringT<char> meetingNumStr;
    Qor::CStringT<char> meetingTitle;
    int32_t reminderTime { 0 };
    int32_t reminderActionType { 0 };
};

// The outcome of scheduling, editing or reading a meeting (schedule events 0,
// 2, 9 and 10): a meeting item when `kind` is 0, an error text when it is 1.
struct ScheduleResult_s {
    static constexpr int32_t kMeetingItem = 0;
    static constexpr int32_t kErrorText = 1;

    int32_t kind { kMeetingItem };
    ITNMeetingItem* meetingItem { nullptr };
    Qor::CStringT<char> errorText;
};

// One user found by a search of the account's domain (sink slot 15).
struct DomainUserSearchEntry_s {
    Qor::CStringT<char> userID;
    Qor::CStringT<char> email;
    Qor::CStringT<char> firstName;
    Qor::CStringT<char> lastName;
    Qor::CStringT<char> picURL;
    Qor::CStringT<char> extra;
    int32_t reserved { 0 };
};

// A request from the meeting side to invite buddies (IPC event 0).
struct BuddyInviteRequest_s {
    Qor::CStringT<char> meetingID;
    int64_t meetingNumber { 0 };
};

// A conference event relayed to the pre-meeting side (IPC event 11).
struct ConfEventRelay_s {
    Qor::CStringT<char> eventName;
    Qor::CStringT<char> text;
};

// A partner softphone user's state (sink slot 54).
struct CorvaneUserState_s {
    uint32_t userID { 0 };
    uint32_t state { 0 };
};

// The result of a partner softphone command (sink slot 55).
struct CorvaneCommandResult_s {
    Qor::CStringT<char> result;
};

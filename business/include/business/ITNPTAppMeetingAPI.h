#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// The third table of the pre-meeting application interface: calls,
// invitations, joining and starting meetings. Its operations are declared
// with the features that call them. Implemented by the business layer; never
// deleted through it.
class ITNPTAppMeetingAPI {
public:
    using QorString = Qor::CStringT<char>;

    virtual int MeetingReserved_0() { return 0; }                   // 0
    virtual int MeetingReserved_1() { return 0; }                   // 1
    // The number of the meeting the user is in, as text; false when none.
    virtual bool GetActiveMeetingNumber(QorString& number) = 0;     // 2
    virtual uint64_t GetActiveMeetingId() = 0;                      // 3
    virtual int MeetingReserved_4() { return 0; }                   // 4
    virtual int MeetingReserved_5() { return 0; }                   // 5
    virtual int MeetingReserved_6() { return 0; }                   // 6
    virtual int MeetingReserved_7() { return 0; }                   // 7
    virtual int MeetingReserved_8() { return 0; }                   // 8
    virtual int MeetingReserved_9() { return 0; }                   // 9
    virtual int MeetingReserved_10() { return 0; }                  // 10
    virtual int MeetingReserved_11() { return 0; }                  // 11
    virtual int MeetingReserved_12() { return 0; }                  // 12
    virtual int MeetingReserved_13() { return 0; }                  // 13
    virtual int MeetingReserved_14() { return 0; }                  // 14
    virtual int MeetingReserved_15() { return 0; }                  // 15
    virtual int MeetingReserved_16() { return 0; }                  // 16
    virtual int MeetingReserved_17() { return 0; }                  // 17
    virtual int MeetingReserved_18() { return 0; }                  // 18
    virtual int MeetingReserved_19() { return 0; }                  // 19
    virtual int MeetingReserved_20() { return 0; }                  // 20
    virtual int MeetingReserved_21() { return 0; }                  // 21
    virtual int MeetingReserved_22() { return 0; }                  // 22
    virtual int MeetingReserved_23() { return 0; }                  // 23
    virtual int MeetingReserved_24() { return 0; }                  // 24
    virtual int MeetingReserved_25() { return 0; }                  // 25
    virtual int MeetingReserved_26() { return 0; }                  // 26
    virtual int MeetingReserved_27() { return 0; }                  // 27
    virtual int MeetingReserved_28() { return 0; }                  // 28
    virtual int MeetingReserved_29() { return 0; }                  // 29
    virtual int MeetingReserved_30() { return 0; }                  // 30
    virtual bool StartMeeting(int64_t number) = 0;                  // 31
    virtual void StartScheduleConfirm(int64_t number, bool join) = 0; // 32

protected:
    ITNPTAppMeetingAPI() = default;
    ITNPTAppMeetingAPI(const ITNPTAppMeetingAPI&) = default;
    ITNPTAppMeetingAPI& operator=(const ITNPTAppMeetingAPI&) = default;
    ~ITNPTAppMeetingAPI() = default;
};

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

protected:
    ITNPTAppMeetingAPI() = default;
    ITNPTAppMeetingAPI(const ITNPTAppMeetingAPI&) = default;
    ITNPTAppMeetingAPI& operator=(const ITNPTAppMeetingAPI&) = default;
    ~ITNPTAppMeetingAPI() = default;
};

#pragma once

// The third table of the pre-meeting application interface: calls,
// invitations, joining and starting meetings. Its operations are declared
// with the features that call them. Implemented by the business layer; never
// deleted through it.
class ITNPTAppMeetingAPI {
public:
    virtual int MeetingReserved_0() { return 0; }                   // 0

protected:
    ITNPTAppMeetingAPI() = default;
    ITNPTAppMeetingAPI(const ITNPTAppMeetingAPI&) = default;
    ITNPTAppMeetingAPI& operator=(const ITNPTAppMeetingAPI&) = default;
    ~ITNPTAppMeetingAPI() = default;
};

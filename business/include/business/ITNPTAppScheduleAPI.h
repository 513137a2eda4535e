#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// The sixth table of the pre-meeting application interface: scheduling on an
// on-premises server. Its operations are declared with the features that call
// them. Implemented by the business layer; never deleted through it.
class ITNPTAppScheduleAPI {
public:
    virtual int ScheduleReserved_0() { return 0; }                  // 0
    // 1 when the on-premises server lets the user schedule meetings.
    virtual int32_t IsScheduleMeetingSupported() = 0;               // 1
    // Replaces the on-premises server's domain (UTF-8); the client restarts to use it.
    virtual void SetOnPremDomain(const Qor::CStringT<char>& domain) = 0; // 2

protected:
    ITNPTAppScheduleAPI() = default;
    ITNPTAppScheduleAPI(const ITNPTAppScheduleAPI&) = default;
    ITNPTAppScheduleAPI& operator=(const ITNPTAppScheduleAPI&) = default;
    ~ITNPTAppScheduleAPI() = default;
};

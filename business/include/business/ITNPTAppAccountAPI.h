#pragma once

#include "business/Forward.h"

// The fifth table of the pre-meeting application interface: partner-edition
// sign-in, countries, joining with a request record, URL-scheme actions and
// the user service. Implemented by the business layer; never deleted through it.
class ITNPTAppAccountAPI {
public:
    virtual int AccountReserved_0() { return 0; }                   // 0
    virtual int AccountReserved_1() { return 0; }                   // 1
    virtual int AccountReserved_2() { return 0; }                   // 2
    virtual int AccountReserved_3() { return 0; }                   // 3
    // The sink the user service reports to; null removes it.
    virtual int RegisterUserServiceSink(IVelaUserServiceSink* sink) = 0; // 4
    virtual IVelaUserService* GetUserService() = 0;                      // 5

protected:
    ITNPTAppAccountAPI() = default;
    ITNPTAppAccountAPI(const ITNPTAppAccountAPI&) = default;
    ITNPTAppAccountAPI& operator=(const ITNPTAppAccountAPI&) = default;
    ~ITNPTAppAccountAPI() = default;
};

#pragma once

#include <cstdint>

// The user service's sink, registered with the account operations of the
// pre-meeting application interface. One slot; never deleted through this
// interface.
class IVelaUserServiceSink {
public:
    virtual void OnSSOSitesFetched(uint32_t) { } // 0 (value)

protected:
    IVelaUserServiceSink() = default;
    IVelaUserServiceSink(const IVelaUserServiceSink&) = default;
    IVelaUserServiceSink& operator=(const IVelaUserServiceSink&) = default;
    ~IVelaUserServiceSink() = default;
};

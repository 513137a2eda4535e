#pragma once

#include <vector>

#include "qorlib/QorString.h"

// A single sign-on provider offered to the user.
struct SSOProvider_s {
    Qor::CStringT<char> site;
    Qor::CStringT<char> name;
};

// The user service: the single sign-on providers offered to the user.
// Implemented by the business layer; never deleted through this interface.
class IVelaUserService {
public:
    using SSOProviderList = std::vector<SSOProvider_s>;

    // Fills `providers`; false when they have never been fetched.
    virtual bool GetSSOProviders(SSOProviderList& providers) = 0; // 0
    // Starts fetching the providers; the result arrives at the user-service sink.
    virtual bool FetchSSOSites() = 0;                             // 1

protected:
    IVelaUserService() = default;
    IVelaUserService(const IVelaUserService&) = default;
    IVelaUserService& operator=(const IVelaUserService&) = default;
    ~IVelaUserService() = default;
};

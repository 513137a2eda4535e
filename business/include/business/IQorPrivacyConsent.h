#pragma once

#include "qorlib/QorString.h"

// The consent to the service's terms and privacy policy that a meeting asks
// for before the user may join; the answer goes back through it. Implemented
// by the business layer; never deleted through this interface.
class IQorPrivacyConsent {
public:
    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual int Agree() = 0;                                        // 2
    virtual int Disagree() = 0;                                     // 3
    // The addresses of the two documents consented to.
    virtual Qor::CStringT<char> GetTermsOfServiceURL() = 0;         // 4
    virtual Qor::CStringT<char> GetPrivacyPolicyURL() = 0;          // 5

protected:
    IQorPrivacyConsent() = default;
    IQorPrivacyConsent(const IQorPrivacyConsent&) = default;
    IQorPrivacyConsent& operator=(const IQorPrivacyConsent&) = default;
    ~IQorPrivacyConsent() = default;
};

#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// The business layer's real-name authentication helper: registering and
// verifying a phone number. Implemented by the business layer; never deleted
// through this interface.
class ITNPTRealNameAuthHelper {
public:
    using QorString = Qor::CStringT<char>;

    // 0 when the request was sent.
    virtual int32_t RegisterPhoneNum(const QorString& phoneNumber, const QorString& countryCode, const QorString& clientGuid) = 0; // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual int32_t VerifyPhoneNum(const QorString& phoneNumber, const QorString& clientGuid, const QorString& smsCode) = 0; // 2

protected:
    ITNPTRealNameAuthHelper() = default;
    ITNPTRealNameAuthHelper(const ITNPTRealNameAuthHelper&) = default;
    ITNPTRealNameAuthHelper& operator=(const ITNPTRealNameAuthHelper&) = default;
    ~ITNPTRealNameAuthHelper() = default;
};


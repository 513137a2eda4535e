#pragma once

#include <cstdint>
#include <map>

#include "qorlib/QorString.h"

// Records the sign-in, account and meeting requests of the pre-meeting
// application interface take and fill. Texts are UTF-8; a fresh record is
// empty and 0 unless said.

// Google tokens for signing in: only the first two are filled by the module.
struct GoogleToken_s {
    Qor::CStringT<char> accessToken;
    Qor::CStringT<char> refreshToken;
    Qor::CStringT<char> extra1;
    int32_t value { 0 };
    Qor::CStringT<char> extra2;
    Qor::CStringT<char> extra3;
};

// A Larkspan partner-edition sign-in, by phone (kind 0) or e-mail (kind 1).
struct LarkspanLogin_s {
    int32_t kind { 0 };
    Qor::CStringT<char> phoneNumber;
    Qor::CStringT<char> extension;
    Qor::CStringT<char> country { "US" };
    Qor::CStringT<char> email;
    Qor::CStringT<char> password;
    int32_t remember { 0 };
};

// Whether the Quillo integration is on, and its texts.
struct QuilloState_s {
    Qor::CStringT<char> text1;
    Qor::CStringT<char> text2;
    Qor::CStringT<char> text3;
    Qor::CStringT<char> text4;
    int32_t enabled { 0 };
};

// Leaving the running meeting for another one.
struct SwitchMeeting_s {
    int64_t meetingNumber { 0 };
    Qor::CStringT<char> userName;
    Qor::CStringT<char> password;
};

// Joining a meeting with a request record.
struct JoinMeetingRequest_s {
    Qor::CStringT<char> userName;
    int64_t meetingNumber { 0 };
    Qor::CStringT<char> text1;
    int32_t value1 { 0 };
    int32_t value2 { 0 };
    Qor::CStringT<char> text2;
    int32_t value3 { 0 };
    Qor::CStringT<char> text3;
    int32_t directShare { 0 };
};

// One value of the web SIP status: set (1) or not (0), and the value.
template <class T>
struct WebSipValue_s {
    uint8_t isSet { 0 };
    T value {};
};

// The SIP account's state as the web service reports it.
struct WebSipStatus_s {
    WebSipValue_s<Qor::CStringT<char>> userName;
    WebSipValue_s<Qor::CStringT<char>> domain;
    WebSipValue_s<Qor::CStringT<char>> password;
    WebSipValue_s<Qor::CStringT<char>> authName;
    WebSipValue_s<Qor::CStringT<char>> registrarAddress;
    WebSipValue_s<Qor::CStringT<char>> proxy;
    WebSipValue_s<int32_t> status;
    WebSipValue_s<int32_t> respCode;
    WebSipValue_s<Qor::CStringT<char>> respDescription;
    WebSipValue_s<int32_t> protocol;
    WebSipValue_s<int32_t> registrationExpiry;
};

// The user's SIP account as the web configuration gives it: whether the
// phone is enabled for the account, and each value marked present or not.
struct WebSipConfig_s {
    int32_t enabled { 0 };
    WebSipValue_s<Qor::CStringT<char>> userName;
    WebSipValue_s<Qor::CStringT<char>> domain;
    WebSipValue_s<Qor::CStringT<char>> password;
    WebSipValue_s<Qor::CStringT<char>> authName;
    WebSipValue_s<Qor::CStringT<char>> registrarAddress;
    WebSipValue_s<Qor::CStringT<char>> proxy;
    WebSipValue_s<int32_t> protocol;
    WebSipValue_s<int32_t> registrationExpiry;
};

// Whether to offer the account an upgrade, and whom to contact.
struct UpgradeInfo_s {
    int32_t isShowUpgradeLink { 0 };
    Qor::CStringT<char> linkKey;
    Qor::CStringT<char> contactName;
    Qor::CStringT<char> contactEmail;
};

// Further fields of a feedback report, by name.
using FeedbackFields = std::map<Qor::CStringT<char>, Qor::CStringT<char>>;

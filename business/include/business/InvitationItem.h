#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"
#include "qorlib/Time.h"

// An invitation to a video call, a screen share or a meeting, as the business
// layer hands it to the sinks and takes it back to accept, decline or hang up.
// A fresh record has empty texts, zero numbers, an empty list and time zero.
struct InvitationItem {
    Qor::CStringT<char> senderJID;
    Qor::CStringT<char> receiverJID;
    Qor::CStringT<char> meetingID;
    Qor::CStringT<char> password;
    int64_t meetingOption { 0 };
    int64_t meetingNumber { 0 };
    int64_t callFlags { 0 }; // 0x4000 or 0x8000: an audio-only call
    Qor::CStringT<char> text1;
    Qor::CStringT<char> text2;
    Qor::CStringT<char> senderUserName;
    Qor::CStringT<char> text3;
    int32_t number { 0 };
    std::vector<int64_t> values;
    Qor::Time time;
};

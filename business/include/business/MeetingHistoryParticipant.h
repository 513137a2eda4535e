#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One participant of a meeting in the user's meeting history, as the history
// item fills it in.
struct MeetingHistoryParticipant_s {
    Qor::CStringT<char> displayName;
    Qor::CStringT<char> avatarPath;
    Qor::CStringT<char> snsID;
    int32_t snsType { 102 };
    Qor::CStringT<char> deviceID;
    int32_t reserved { 0 };
};

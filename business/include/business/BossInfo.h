#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// A host the signed-in user may schedule meetings for, filled by the business
// layer into a record the caller starts empty.
struct BossInfo {
    Qor::CStringT<char> hostID;
    Qor::CStringT<char> email;
    Qor::CStringT<char> firstName;
    Qor::CStringT<char> lastName;
    Qor::CStringT<char> extra;
    int64_t personalMeetingNumber { 0 };
};

#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// A request to share the screen straight to a room system.
struct DirectShareRequest_s {
    // 1 start with ultrasonic room detection, 2 start without it (a key is
    // typed), 5 start with a sharing key, 6 start with a meeting ID, 10 cancel.
    int32_t type { 0 };
    Qor::CStringT<char> key;      // the sharing key of type 5
    int64_t meetingNumber { 0 };  // the meeting ID of type 6
};

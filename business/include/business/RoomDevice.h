#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// A room system a meeting can call out to. A new record is an H.323 device
// with the default encryption.
struct roomdevice_s {
    Qor::CStringT<char> name;
    Qor::CStringT<char> ip;
    Qor::CStringT<char> e164num;
    int32_t type { 1 };    // 1 H.323, 2 SIP
    int32_t encrypt { 2 };
};

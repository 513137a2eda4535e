#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One public room as the public-room search fills it in.
struct PublicRoomInfo_s {
    Qor::CStringT<char> roomName;
    Qor::CStringT<char> roomJID;
    Qor::CStringT<char> description;
    int64_t flag { 0 };
    Qor::CStringT<char> reserved1;
    Qor::CStringT<char> reserved2;
    Qor::CStringT<char> reserved3;
    int64_t memberCount { 0 };
    Qor::CStringT<char> ownerName;
};

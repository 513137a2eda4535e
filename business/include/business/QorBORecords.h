#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"

class IQorBOObject;

// A room as the breakout interface creates and updates it: its name and the
// GUIDs of its members (UTF-8).
struct tagQorBOInfo {
    Qor::CStringT<char> name;
    std::vector<Qor::CStringT<char>> members;
};

// One user of a room in a room-user-list report: the user's GUID and the
// action the business layer reports for it.
struct tagQorBOUserActionInfo {
    Qor::CStringT<char> guid;
    int32_t action { 0 };
};

// One room of a room-user-list report: the room (may be null) and its users.
struct tagQorBOUserUpdateInfo {
    IQorBOObject* room { nullptr };
    std::vector<tagQorBOUserActionInfo> users;
};

#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

class IQorUser;

// The participants of the running meeting, by index.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorUserList {
public:
    virtual int32_t GetUserCount() = 0;                             // 0
    // Null past the end.
    virtual IQorUser* GetUserAt(int32_t index) = 0;                 // 1
    // A member joined the meeting's audio by telephone.
    virtual bool HasTelephonyUser() = 0;                            // 2
    virtual int Reserved_3() { return 0; }                         // 3
    // A user who has left, by id.
    virtual IQorUser* GetLeftUserById(uint32_t userId) = 0;         // 4
    // The local user; null outside a meeting.
    virtual IQorUser* GetMySelf() = 0;                             // 5
    // The other user of a two-user meeting; callers pass (0, 0, 0).
    virtual IQorUser* GetPeerUser(int32_t arg1, int32_t arg2, int32_t arg3) = 0; // 6
    // A present user by id; null when none.
    virtual IQorUser* GetUserByID(uint32_t userId) = 0;            // 7
    // The user who controls the breakout rooms; null when not in this session.
    virtual IQorUser* GetBOControllerUser() = 0;                   // 8
    // A present user by GUID; null when none.
    virtual IQorUser* GetUserByGUID(const Qor::CStringT<char>& guid) = 0; // 9

protected:
    IQorUserList() = default;
    IQorUserList(const IQorUserList&) = default;
    IQorUserList& operator=(const IQorUserList&) = default;
    ~IQorUserList() = default;
};

#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One participant's entry in one breakout room. Implemented by the business
// layer; never deleted through this interface.
class IQorBOUser {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual QorString GetUserGUID() = 0;                            // 2
    // 1 assigned and not joined, 2 inside the room, 3 no longer inside.
    virtual int32_t GetStatus() = 0;                                // 3
    // 1 an ordinary participant, 2 one treated like the host.
    virtual int32_t GetUserType() = 0;                              // 4

protected:
    IQorBOUser() = default;
    IQorBOUser(const IQorBOUser&) = default;
    IQorBOUser& operator=(const IQorBOUser&) = default;
    ~IQorBOUser() = default;
};

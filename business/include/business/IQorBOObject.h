#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

class IQorBOUser;

// One breakout room. Implemented by the business layer; never deleted
// through this interface.
class IQorBOObject {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    // The room's identifier.
    virtual QorString GetBID() = 0;                                 // 2
    virtual QorString GetBOName() = 0;                              // 3
    virtual uint32_t GetUserCount() = 0;                            // 4
    // Null past the end.
    virtual IQorBOUser* GetUserAt(uint32_t index) = 0;              // 5
    // Null when the room does not list that user.
    virtual IQorBOUser* GetUserByGUID(const QorString& guid) = 0;   // 6

protected:
    IQorBOObject() = default;
    IQorBOObject(const IQorBOObject&) = default;
    IQorBOObject& operator=(const IQorBOObject&) = default;
    ~IQorBOObject() = default;
};

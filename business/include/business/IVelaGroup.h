#pragma once

#include <cstdint>

#include "business/Forward.h"
#include "qorlib/QorString.h"

// The group of a group chat: its name, owner, members and kind. Implemented
// by the business layer; never deleted through this interface.
class IVelaGroup {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetGroupID() = 0;                      // 0
    virtual const QorString& GetGroupName() = 0;                    // 1
    virtual const QorString& GetOwnerJID() = 0;                     // 2
    virtual uint32_t GetBuddyCount() = 0;                           // 3
    virtual IVelaBuddy* GetBuddyAt(uint32_t index) = 0;             // 4
    // End-to-end encryption is forced for the group.
    virtual bool IsForceE2E() = 0;                                  // 5
    virtual bool IsRoom() = 0;                                      // 6

protected:
    IVelaGroup() = default;
    IVelaGroup(const IVelaGroup&) = default;
    IVelaGroup& operator=(const IVelaGroup&) = default;
    ~IVelaGroup() = default;
};

#pragma once

#include <cstdint>
#include <vector>

#include "business/Forward.h"
#include "qorlib/QorString.h"

// The group of a group chat: its name, owner, admins, members and kind.
// Implemented by the business layer; never deleted through this interface.
class IVelaGroup {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetGroupID() = 0;                      // 0
    virtual const QorString& GetGroupName() = 0;                    // 1
    virtual const QorString& GetOwnerJID() = 0;                     // 2
    // The admins' JIDs, sorted, without duplicates.
    virtual const std::vector<QorString>& GetAdmins() = 0;          // 3
    virtual uint32_t GetBuddyCount() = 0;                           // 4
    virtual IVelaBuddy* GetBuddyAt(uint32_t index) = 0;             // 5
    virtual bool GetBuddyJIDs(std::vector<QorString>& jids) = 0;    // 6
    // Whether the signed-in user is a member.
    virtual bool AmIInGroup() = 0;                                  // 7
    // End-to-end encryption is forced for the group.
    virtual bool IsForceE2E() = 0;                                  // 8
    virtual bool IsSearchable() = 0;                                // 9
    virtual bool IsRestrictSameOrg() = 0;                           // 10
    virtual bool IsPublicRoom() = 0;                                // 11
    virtual bool IsPrivateRoom() = 0;                               // 12
    virtual bool IsRoom() = 0;                                      // 13
    virtual bool IsNewMUC() = 0;                                    // 14
    // 0x04 outside members may join, 0x20 history hidden from new members.
    virtual uint32_t GetOptionFlags() = 0;                          // 15

protected:
    IVelaGroup() = default;
    IVelaGroup(const IVelaGroup&) = default;
    IVelaGroup& operator=(const IVelaGroup&) = default;
    ~IVelaGroup() = default;
};

/*
 * Describes a contact group and lets a caller walk its members by count and index. Members come
 * back as IVelaBuddy pointers, and nothing here adds or removes them.
 */
#pragma once

#include <cstdint>

#include "business/Forward.h"
#include "qorlib/QorString.h"

// One contact group of the messenger and its members. Implemented by the
// business layer; never deleted through this interface.
class IVelaBuddyGroup {
public:
    using QorString = Qor::CStringT<char>;

    virtual QorString GetGroupID() = 0;                             // 0
    virtual const QorString& GetGroupName() = 0;                    // 1
    // Unsigned, so loop with index < count. For an empty group, count - 1 wraps to 4,294,967,295.
    virtual uint32_t GetBuddyCount() = 0;                           // 2
    virtual IVelaBuddy* GetBuddyAt(uint32_t index) = 0;             // 3
    virtual int32_t GetType() = 0;                                  // 4
    // Only reports whether editing is allowed; this type has no editing calls.
    virtual bool CanEdit() = 0;                                     // 5
    virtual QorString GetXmppID() = 0;                              // 6
    virtual bool IsDirectoryGroup() = 0;                            // 7

protected:
    IVelaBuddyGroup() = default;
    IVelaBuddyGroup(const IVelaBuddyGroup&) = default;
    IVelaBuddyGroup& operator=(const IVelaBuddyGroup&) = default;
    ~IVelaBuddyGroup() = default;
};


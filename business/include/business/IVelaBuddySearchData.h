#pragma once

#include <cstdint>

#include "business/Forward.h"

// The contacts the messenger's last contact search found. Implemented by the
// business layer; never deleted through this interface.
class IVelaBuddySearchData {
public:
    virtual uint32_t GetBuddyCount() = 0;                           // 0
    // Null past the end.
    virtual IVelaBuddy* GetBuddyAt(uint32_t index) = 0;             // 1

protected:
    IVelaBuddySearchData() = default;
    IVelaBuddySearchData(const IVelaBuddySearchData&) = default;
    IVelaBuddySearchData& operator=(const IVelaBuddySearchData&) = default;
    ~IVelaBuddySearchData() = default;
};

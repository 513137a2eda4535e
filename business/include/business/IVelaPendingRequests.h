#pragma once

#include <cstdint>

#include "business/Forward.h"
#include "qorlib/QorString.h"

// The contacts whose contact requests wait for the user's answer.
// Implemented by the business layer; never deleted through this interface.
class IVelaPendingRequests {
public:
    using QorString = Qor::CStringT<char>;

    virtual uint32_t GetCount() = 0;                                // 0
    // Null past the end; `message` receives the request's text.
    virtual IVelaBuddy* GetBuddyAt(uint32_t index, QorString& message) = 0; // 1

protected:
    IVelaPendingRequests() = default;
    IVelaPendingRequests(const IVelaPendingRequests&) = default;
    IVelaPendingRequests& operator=(const IVelaPendingRequests&) = default;
    ~IVelaPendingRequests() = default;
};

#pragma once

#include <cstdint>

#include "business/Forward.h"
#include "qorlib/QorString.h"

// One session of the older pre-meeting instant messaging: its name and its
// messages. Implemented by the business layer; never deleted through this
// interface.
class ITTNIMSession {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetSessionName() = 0;                  // 0
    virtual uint32_t GetMessageCount() = 0;                         // 1
    // Null for an index the session has no message for.
    virtual ITTNIMMessage* GetMessageByIndex(uint32_t index) = 0;   // 2
    virtual uint32_t GetUnreadMessageCount() = 0;                   // 3

protected:
    ITTNIMSession() = default;
    ITTNIMSession(const ITTNIMSession&) = default;
    ITTNIMSession& operator=(const ITTNIMSession&) = default;
    ~ITTNIMSession() = default;
};

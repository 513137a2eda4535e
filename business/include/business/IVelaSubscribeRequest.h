#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// One contact request of the messenger, received or sent. Implemented by the
// business layer; never deleted through this interface.
class IVelaSubscribeRequest {
public:
    using QorString = Qor::CStringT<char>;

    // The request's position among the messenger's contact requests.
    virtual int32_t GetIndex() = 0;                                 // 0
    // The other user's JID.
    virtual const QorString& GetRequestID() = 0;                    // 1
    virtual const QorString& GetMessage() = 0;                      // 2
    // Seconds since 1970.
    virtual int64_t GetTime() = 0;                                  // 3
    // 0 pending, 1 accepted, 2 declined.
    virtual int32_t GetStatus() = 0;                                // 4
    // 0 received, otherwise sent.
    virtual int32_t GetType() = 0;                                  // 5
    // Whether the user has seen the request.
    virtual bool IsRead() = 0;                                      // 6
    virtual void MarkAsRead() = 0;                                  // 7
    virtual void MarkAsUnread() = 0;                                // 8

protected:
    IVelaSubscribeRequest() = default;
    IVelaSubscribeRequest(const IVelaSubscribeRequest&) = default;
    IVelaSubscribeRequest& operator=(const IVelaSubscribeRequest&) = default;
    ~IVelaSubscribeRequest() = default;
};

#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// A contact's request to subscribe to the user's presence in the older
// pre-meeting instant messaging. Implemented by the business layer; never
// deleted through this interface.
class ITNIMSubscription {
public:
    using QorString = Qor::CStringT<char>;

    virtual const QorString& GetJID() = 0;                          // 0
    virtual const QorString& GetBuddyScreenName() = 0;              // 1
    virtual int32_t GetSubscriptionType() = 0;                      // 2

protected:
    ITNIMSubscription() = default;
    ITNIMSubscription(const ITNIMSubscription&) = default;
    ITNIMSubscription& operator=(const ITNIMSubscription&) = default;
    ~ITNIMSubscription() = default;
};

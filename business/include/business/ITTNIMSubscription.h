#pragma once

// A contact's request to subscribe to the user's presence in the older
// pre-meeting instant messaging. Its operations are declared with the
// features that call them. Implemented by the business layer; never deleted
// through this interface.
class ITTNIMSubscription {
protected:
    ITTNIMSubscription() = default;
    ITTNIMSubscription(const ITTNIMSubscription&) = default;
    ITTNIMSubscription& operator=(const ITTNIMSubscription&) = default;
    ~ITTNIMSubscription() = default;
};

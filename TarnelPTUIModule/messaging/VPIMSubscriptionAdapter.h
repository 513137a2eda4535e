#pragma once

#include <memory>

#include "base/Object.h"

class ITTNIMSubscription;

// A contact's request to subscribe to the user's presence: borrows the
// business layer's request (null allowed) and never deletes it.
//
// Only its creation is built so far; reading the request comes with the
// messaging model.
class VPIMSubscriptionAdapter : public base::Object {
public:
    static std::shared_ptr<VPIMSubscriptionAdapter> initWithIMSubscription(ITTNIMSubscription* subscription);
    ITTNIMSubscription* getIMSubscription() const { return m_subscription; }

protected:
    VPIMSubscriptionAdapter() = default;

private:
    ITTNIMSubscription* m_subscription { nullptr };
};

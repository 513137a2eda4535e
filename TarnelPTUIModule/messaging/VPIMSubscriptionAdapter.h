#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class ITNIMSubscription;

// A contact's request to subscribe to the user's presence: borrows the
// business layer's request (null allowed) and never deletes it.
class VPIMSubscriptionAdapter : public base::Object {
public:
    static std::shared_ptr<VPIMSubscriptionAdapter> initWithIMSubscription(ITNIMSubscription* subscription);
    ITNIMSubscription* getIMSubscription() const { return m_imSubscription; }

    // Nil without a subscription or for an empty text.
    std::optional<std::string> getJid() const;
    std::optional<std::string> getBuddySN() const;
    // 0 without a subscription.
    int64_t getSubscriptiontype() const;

protected:
    VPIMSubscriptionAdapter() = default;

private:
    ITNIMSubscription* m_imSubscription { nullptr };
};

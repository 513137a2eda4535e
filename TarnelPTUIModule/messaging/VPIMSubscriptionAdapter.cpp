#include "messaging/VPIMSubscriptionAdapter.h"

std::shared_ptr<VPIMSubscriptionAdapter> VPIMSubscriptionAdapter::initWithIMSubscription(ITTNIMSubscription* subscription)
{
    std::shared_ptr<VPIMSubscriptionAdapter> adapter(new VPIMSubscriptionAdapter());
    adapter->m_subscription = subscription;
    return adapter;
}

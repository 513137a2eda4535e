/*
 * Holds the subscription pointer it is given and reads from it on each call, copying nothing up
 * front, so the subscription must stay alive while the getters are used.
 */
#include "messaging/VPIMSubscriptionAdapter.h"

#include "business/ITNIMSubscription.h"
#include "core/AdapterText.h"

std::shared_ptr<VPIMSubscriptionAdapter> VPIMSubscriptionAdapter::initWithIMSubscription(ITNIMSubscription* subscription)
{
    std::shared_ptr<VPIMSubscriptionAdapter> adapter(new VPIMSubscriptionAdapter());
    adapter->m_imSubscription = subscription;
    return adapter;
}

std::optional<std::string> VPIMSubscriptionAdapter::getJid() const
{
    return m_imSubscription ? stringOrNilFromQorText(m_imSubscription->GetJID()) : std::nullopt;
}

std::optional<std::string> VPIMSubscriptionAdapter::getBuddySN() const
{
    return m_imSubscription ? stringOrNilFromQorText(m_imSubscription->GetBuddyScreenName()) : std::nullopt;
}

int64_t VPIMSubscriptionAdapter::getSubscriptiontype() const
{
    // A null subscription gives 0 here, where the two text getters give an absent value.
    return m_imSubscription ? m_imSubscription->GetSubscriptionType() : 0;
}

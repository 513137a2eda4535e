/*
 * Forwards instant messaging calls to the business layer's helper, which is fetched anew for each
 * call and not stored. Strings go in as Qor text, and the sessions, messages and subscriptions
 * that come back are wrapped in adapters. Operations that take just a JID and answer a bool share
 * ask; those with other arguments make the same null check themselves.
 */
#include "core/adapters/VPIMHelperAdapter.h"

#include "business/ITNPTAppAPI.h"
#include "business/ITTNIMHelper.h"
#include "core/AdapterText.h"
#include "core/VPIMMessageAdapter.h"
#include "core/adapters/VPIMSessionAdapter.h"
#include "core/VPPTBuddyItemAdapter.h"
#include "messaging/VPIMSubscriptionAdapter.h"

std::shared_ptr<VPIMHelperAdapter> VPIMHelperAdapter::create()
{
    return std::shared_ptr<VPIMHelperAdapter>(new VPIMHelperAdapter());
}

ITTNIMHelper* VPIMHelperAdapter::getIMHelper() const
{
    ITNPTAppAPI* app = getptAppAPI();
    return app ? app->GetIMHelper() : nullptr;
}

// Takes a pointer to the member function, so operations with this signature differ only in the
// pointer they pass. The && keeps the call from going through a null helper.
bool VPIMHelperAdapter::ask(bool (ITTNIMHelper::*operation)(const Qor::CStringT<char>&), std::string_view jid)
{
    ITTNIMHelper* helper = getIMHelper();
    return helper && (helper->*operation)(qorTextFromString(jid));
}

bool VPIMHelperAdapter::startIMSession(std::string_view jid) { return ask(&ITTNIMHelper::StartIMSession, jid); }

int VPIMHelperAdapter::sendIMMessage(const std::shared_ptr<VPPTBuddyItemAdapter>& buddy, std::string_view message,
                                     bool toMyself)
{
    ITTNIMHelper* helper = getIMHelper();
    if (!helper)
        return 0;
    // A null buddy isn't refused here: the helper is still called, with a null item.
    return helper->SendIMMessage(buddy ? buddy->getBuddyItem() : nullptr, qorTextFromString(message), toMyself);
}

int VPIMHelperAdapter::sendIMMessageByJID(std::string_view jid, std::string_view message, bool toMyself)
{
    ITTNIMHelper* helper = getIMHelper();
    return helper ? helper->SendIMMessageByJID(qorTextFromString(jid), qorTextFromString(message), toMyself) : 0;
}

bool VPIMHelperAdapter::isIMSignedOn()
{
    ITTNIMHelper* helper = getIMHelper();
    return helper && helper->IsIMSignedOn();
}

bool VPIMHelperAdapter::isIMLoggingIn() { return isIMSignedOn(); }

std::shared_ptr<VPIMSessionAdapter> VPIMHelperAdapter::getSessionBySessionName(std::string_view name)
{
    ITTNIMHelper* helper = getIMHelper();
    // Nil means that the helper is missing. When the helper returns no session, the caller still
    // gets an adapter whose getters answer nil or 0, so check getIMSesion() to learn whether there
    // is a session.
    return helper ? VPIMSessionAdapter::initWithIMSession(helper->GetSessionBySessionName(qorTextFromString(name)))
                  : nullptr;
}

std::optional<std::string> VPIMHelperAdapter::getJIDMyself()
{
    ITTNIMHelper* helper = getIMHelper();
    // The JID is asked for twice, once for the test and once for the result; an empty one becomes
    // nil.
    if (!helper || helper->GetJIDMyself().IsEmpty())
        return std::nullopt;
    return helper->GetJIDMyself().str();
}

std::shared_ptr<VPIMMessageAdapter> VPIMHelperAdapter::createIMMessage(std::string_view text)
{
    ITTNIMHelper* helper = getIMHelper();
    return helper ? VPIMMessageAdapter::initWithIMMessage(helper->CreateIMMessage(qorTextFromString(text))) : nullptr;
}

bool VPIMHelperAdapter::isIMDisconnected()
{
    ITTNIMHelper* helper = getIMHelper();
    return helper && helper->IsIMDisconnected();
}

bool VPIMHelperAdapter::setInputState(std::string_view jid, int state)
{
    ITTNIMHelper* helper = getIMHelper();
    return helper && helper->SetInputState(qorTextFromString(jid), state);
}

bool VPIMHelperAdapter::subscribeBuddy(std::string_view jid) { return ask(&ITTNIMHelper::SubscribeBuddy, jid); }
bool VPIMHelperAdapter::unsubscribeBuddy(std::string_view jid) { return ask(&ITTNIMHelper::UnsubscribeBuddy, jid); }
bool VPIMHelperAdapter::cancelSubscription(std::string_view jid) { return ask(&ITTNIMHelper::CancelSubscription, jid); }

bool VPIMHelperAdapter::acknowledgeSubscription(std::string_view jid, bool accept)
{
    ITTNIMHelper* helper = getIMHelper();
    return helper && helper->AcknowledgeSubscription(qorTextFromString(jid), accept);
}

std::optional<std::vector<std::shared_ptr<VPIMSubscriptionAdapter>>> VPIMHelperAdapter::getUnhandledSubscriptions()
{
    ITTNIMHelper* helper = getIMHelper();
    if (!helper)
        return std::nullopt;
    std::vector<ITNIMSubscription*> list;
    // The list counts only after a YES; whatever a NO leaves in it is ignored.
    if (!helper->GetUnhandledSubscriptions(list) || list.empty())
        return std::nullopt;
    std::vector<std::shared_ptr<VPIMSubscriptionAdapter>> subscriptions;
    for (ITNIMSubscription* subscription : list) {
        // Nulls are dropped after the test for an empty list, so a list of two nulls gives an
        // empty vector, not nil.
        if (subscription)
            subscriptions.push_back(VPIMSubscriptionAdapter::initWithIMSubscription(subscription));
    }
    return subscriptions;
}

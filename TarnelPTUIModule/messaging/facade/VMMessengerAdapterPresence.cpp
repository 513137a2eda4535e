// Presence subscriptions, contact groups and the session lookups of the
// messenger facade.
#include "business/IVelaMessenger.h"
#include "core/VMBuddyGroupAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/facade/MessengerText.h"

using messenger_text::isEmpty;
using messenger_text::toQor;
using messenger_text::toQorList;

namespace {

// Given by the two V2 methods when there is no messenger or no JID to ask about. In other cases
// they pass on the messenger's own number unchanged.
constexpr int64_t kNoPresenceAnswer = 1;

// Group lookups hand over raw pointers that may be null; the test turns such a miss into a null
// adapter instead of wrapping it.
VMMessengerAdapter::BuddyGroupRef wrapBuddyGroup(IVelaBuddyGroup* group)
{
    return group ? VMBuddyGroupAdapter::initWithBuddyGroup(group) : nullptr;
}

} // namespace

// ---- Presence subscriptions ----

bool VMMessengerAdapter::getBuddiesPresence(const JIDs& jids, bool shouldSubscribe)
{
    IVelaMessenger* messenger = getMessenger();
    // The messenger answers 0 for success, which becomes true here. An empty list is still passed
    // on, unlike in the V2 methods and in unsubscribeContactsPresence.
    return messenger && messenger->GetBuddiesPresence(toQorList(jids), shouldSubscribe) == 0;
}

bool VMMessengerAdapter::subBuddyTempPresence(const JIDs& jids)
{
    if (IVelaMessenger* messenger = getMessenger())
        messenger->SubBuddyTempPresence(toQorList(jids));
    return false;
}

int64_t VMMessengerAdapter::getContactsPresence_V2(const JIDs& jids)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || jids.empty())
        return kNoPresenceAnswer;
    return messenger->GetContactsPresence_V2(toQorList(jids));
}

int64_t VMMessengerAdapter::subscribeContactsPresence_v2(const JIDs& jids, int32_t type)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || jids.empty())
        return kNoPresenceAnswer;
    // The type goes through as given, without a range check.
    return messenger->SubscribeContactsPresence_V2(toQorList(jids), type);
}

bool VMMessengerAdapter::unsubscribeContactsPresence(const JIDs& jids)
{
    IVelaMessenger* messenger = getMessenger();
    // An empty list answers false without a call, so false does not have to mean that the
    // messenger refused.
    return messenger && !jids.empty() && messenger->UnsubscribeContactsPresence(toQorList(jids)) == 0;
}

// ---- Contact groups ----

uint32_t VMMessengerAdapter::getBuddyGroupCount()
{
    IVelaMessenger* messenger = getMessenger();
    // With no messenger the count is 0, so a loop from 0 up to the count makes no call to
    // getBuddyGroupAt, which does not check its index itself.
    return messenger ? messenger->GetBuddyGroupCount() : 0;
}

VMMessengerAdapter::BuddyGroupRef VMMessengerAdapter::getBuddyGroupAt(uint32_t index)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? wrapBuddyGroup(messenger->GetBuddyGroupAt(index)) : nullptr;
}

VMMessengerAdapter::BuddyGroupRef VMMessengerAdapter::getBuddyGroupByType(int32_t type)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? wrapBuddyGroup(messenger->GetBuddyGroupByType(type)) : nullptr;
}

VMMessengerAdapter::BuddyGroupRef VMMessengerAdapter::getBuddyGroupWithID(const Text& groupID)
{
    IVelaMessenger* messenger = getMessenger();
    // Only a nil ID is stopped here; an empty one is still looked up.
    return messenger && groupID ? wrapBuddyGroup(messenger->GetBuddyGroupByID(toQor(groupID))) : nullptr;
}

VMMessengerAdapter::BuddyGroupRef VMMessengerAdapter::getFavoriteBuddyGroup()
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? wrapBuddyGroup(messenger->GetFavoriteBuddyGroup()) : nullptr;
}

std::optional<std::vector<VMMessengerAdapter::BuddyGroupRef>> VMMessengerAdapter::getRoomsGroups()
{
    IVelaMessenger* messenger = getMessenger();
    std::vector<IVelaBuddyGroup*> groups;
    // Without a messenger the list simply stays empty, so the test below answers nil both for that
    // case and for no groups. A returned list therefore has at least one entry.
    if (messenger)
        messenger->GetRoomBuddyGroups(groups);
    if (groups.empty())
        return std::nullopt;
    std::vector<BuddyGroupRef> adapters;
    // One adapter is made per group, in the messenger's order.
    for (IVelaBuddyGroup* group : groups)
        adapters.push_back(VMBuddyGroupAdapter::initWithBuddyGroup(group));
    return adapters;
}

std::optional<VMMessengerAdapter::JIDs> VMMessengerAdapter::getExpandedGroups()
{
    IVelaMessenger* messenger = getMessenger();
    IVelaMessenger::JIDList ids;
    // Unlike getRoomsGroups, this can return an empty list: nil stands for a missing messenger or
    // a failed call, not for "no group is expanded".
    if (!messenger || !messenger->GetExpandedBuddyGroups(ids))
        return std::nullopt;
    return messenger_text::fromQorList(ids);
}

bool VMMessengerAdapter::isGroupExpanded(const Text& groupID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && groupID && messenger->IsBuddyGroupExpanded(toQor(groupID));
}

bool VMMessengerAdapter::expandGroup(const Text& groupID, bool expanded)
{
    IVelaMessenger* messenger = getMessenger();
    // The wanted state is passed as given; the present state is not read first, so this is no
    // toggle.
    return messenger && groupID && messenger->ExpandBuddyGroup(toQor(groupID), expanded);
}

bool VMMessengerAdapter::isLargeGroup()
{
    IVelaMessenger* messenger = getMessenger();
    // No group is named in the question; the messenger answers it without an argument.
    return messenger && messenger->IsLargeGroup();
}

// ---- Group IDs ----

bool VMMessengerAdapter::isGroupID(const Text& id) const
{
    return !isEmpty(id) && id->find("@conference") != std::string::npos;
}

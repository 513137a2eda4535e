/*
 * Copies a contact group out of the business layer into a plain object for the windows. The copy
 * is filled once, each member turned into its own contact adapter, so later reads of the fields do
 * not go back to the source group. Leaving out the signed-in user is worked out per call from the
 * messenger's current JID.
 */
#include "core/VMBuddyGroupAdapter.h"

#include "business/IVelaBuddyGroup.h"
#include "core/AdapterText.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"

std::shared_ptr<VMBuddyGroupAdapter> VMBuddyGroupAdapter::initWithBuddyGroup(IVelaBuddyGroup* item)
{
    std::shared_ptr<VMBuddyGroupAdapter> group(new VMBuddyGroupAdapter());
    if (item)
        group->fill(*item);
    return group;
}

// The member count is asked again after each member: the group may change
// while it is copied.
void VMBuddyGroupAdapter::fill(IVelaBuddyGroup& group)
{
    m_gID = stringOrNilFromQorText(group.GetGroupID());
    m_gName = stringOrNilFromQorText(group.GetGroupName());
    xmppID = stringOrNilFromQorText(group.GetXmppID());
    m_type = group.GetType();
    isDirectoryGroup = group.IsDirectoryGroup();
    // Creates the list even for a group without members, so nil stays reserved for a null item.
    m_buddies.emplace();
    for (uint32_t i = 0; i < group.GetBuddyCount(); ++i) {
        if (IVelaBuddy* member = group.GetBuddyAt(i))
            m_buddies->push_back(VMBuddyAdapter::initWithVelaBuddy(member));
    }
    m_canEdit = group.CanEdit();
}

VMBuddyGroupAdapter::BuddyList VMBuddyGroupAdapter::getBuddiesWithoutMyself() const
{
    if (!m_buddies)
        return {};
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return *m_buddies;
    const std::string myself = messenger->getMySelfJID();
    BuddyList others;
    for (const auto& buddy : *m_buddies) {
        // A contact without a JID never equals the string and is therefore kept.
        if (buddy->m_jID != myself)
            others.push_back(buddy);
    }
    return others;
}

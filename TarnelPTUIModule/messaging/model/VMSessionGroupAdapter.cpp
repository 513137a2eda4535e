/*
 * Takes a snapshot of a messenger group when it is created, then answers questions about owner,
 * admins and members from its own fields. The group is used only while filling. Questions about
 * the current user still ask the messenger for the user's own JID on each call.
 */
#include "messaging/VMSessionGroupAdapter.h"

#include "business/IVelaGroup.h"
#include "core/AdapterText.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"

std::shared_ptr<VMSessionGroupAdapter> VMSessionGroupAdapter::initWithSessionGroup(IVelaGroup* item)
{
    std::shared_ptr<VMSessionGroupAdapter> group(new VMSessionGroupAdapter());
    // A null group gives an adapter with unfilled fields, not a null pointer.
    if (item)
        group->fill(*item);
    return group;
}

void VMSessionGroupAdapter::fill(IVelaGroup& group)
{
    m_gID = stringOrNilFromQorText(group.GetGroupID());
    m_gName = stringOrNilFromQorText(group.GetGroupName());
    m_gOwner = stringOrNilFromQorText(group.GetOwnerJID());
    for (const auto& admin : group.GetAdmins()) {
        if (!admin.str().empty())
            m_gAdmins.push_back(admin.str());
    }
    // Must come after m_gOwner is set, because fillMembers compares each member with it.
    fillMembers(group);
    fillFlags(group);
}

// The owner goes to the front; the others keep the messenger's order.
void VMSessionGroupAdapter::fillMembers(IVelaGroup& group)
{
    const uint32_t count = group.GetBuddyCount();
    for (uint32_t i = 0; i < count; ++i) {
        IVelaBuddy* member = group.GetBuddyAt(i);
        // Skipped members make the list shorter than GetBuddyCount(), so positions here need not
        // equal the messenger's.
        if (!member)
            continue;
        auto buddy = VMBuddyAdapter::initWithVelaBuddy(member);
        // Without the check on m_gOwner, an absent owner would equal a member whose JID is absent
        // too.
        const bool isOwner = m_gOwner && buddy->m_jID == m_gOwner;
        m_buddies.insert(isOwner ? m_buddies.begin() : m_buddies.end(), std::move(buddy));
    }
}

void VMSessionGroupAdapter::fillFlags(IVelaGroup& group)
{
    m_amIInGroup = group.AmIInGroup();
    m_isForceE2E = group.IsForceE2E();
    m_isPrivateRoom = group.IsPrivateRoom();
    m_isPublicRoom = group.IsPublicRoom();
    m_isRestrictSameorg = group.IsRestrictSameOrg();
    m_isSearchableGroup = group.IsSearchable();
    m_isRoom = group.IsRoom();
    m_flag = group.GetOptionFlags();
    m_isNewMUC = group.IsNewMUC();
}

// Reads the first member, relying on fillMembers to have put the owner there. An empty screen name
// falls back to the email, which may itself be absent.
std::optional<std::string> VMSessionGroupAdapter::getOwnerName() const
{
    if (m_buddies.empty())
        return std::nullopt;
    const VMBuddyAdapter& first = *m_buddies.front();
    if (first.m_screenName && !first.m_screenName->empty())
        return first.m_screenName;
    return first.m_email;
}

std::shared_ptr<VMBuddyAdapter> VMSessionGroupAdapter::getBuddyAt(size_t index) const
{
    return index < m_buddies.size() ? m_buddies[index] : nullptr;
}

// The owner counts as an admin even when the admin list leaves the owner out. An unknown own JID
// gives false before anything is compared.
bool VMSessionGroupAdapter::amIAdmin() const
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return false;
    const std::string myself = messenger->getMySelfJID();
    if (myself.empty())
        return false;
    for (const std::string& admin : m_gAdmins) {
        if (admin == myself)
            return true;
    }
    return m_gOwner == myself;
}

VMSessionGroupAdapter::BuddyList VMSessionGroupAdapter::getBuddiesWithoutMyself() const
{
    auto messenger = ptmanagers::messengerAdapter();
    // With no messenger the own JID is empty, so members that have a JID all stay in the list.
    const std::string myself = messenger ? messenger->getMySelfJID() : std::string();
    BuddyList others;
    for (const auto& buddy : m_buddies) {
        if (buddy->m_jID != myself)
            others.push_back(buddy);
    }
    return others;
}

std::vector<std::string> VMSessionGroupAdapter::getBuddyIDs() const
{
    std::vector<std::string> ids;
    for (const auto& buddy : m_buddies) {
        // Members without a JID are left out, so the result can be shorter than the member list
        // and must not be indexed alongside it.
        if (buddy->m_jID && !buddy->m_jID->empty())
            ids.push_back(*buddy->m_jID);
    }
    return ids;
}

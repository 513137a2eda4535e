#include "messaging/VMSessionGroupAdapter.h"

#include "business/IVelaGroup.h"
#include "core/AdapterText.h"
#include "core/VMBuddyAdapter.h"

std::shared_ptr<VMSessionGroupAdapter> VMSessionGroupAdapter::initWithSessionGroup(IVelaGroup* item)
{
    std::shared_ptr<VMSessionGroupAdapter> group(new VMSessionGroupAdapter());
    if (item)
        group->fill(*item);
    return group;
}

void VMSessionGroupAdapter::fill(IVelaGroup& group)
{
    m_gID = stringOrNilFromQorText(group.GetGroupID());
    m_gName = stringOrNilFromQorText(group.GetGroupName());
    m_gOwner = stringOrNilFromQorText(group.GetOwnerJID());
    const uint32_t count = group.GetBuddyCount();
    for (uint32_t i = 0; i < count; ++i) {
        IVelaBuddy* member = group.GetBuddyAt(i);
        if (!member)
            continue;
        auto buddy = VMBuddyAdapter::initWithVelaBuddy(member);
        const bool isOwner = m_gOwner && buddy->m_jID == m_gOwner;
        m_buddies.insert(isOwner ? m_buddies.begin() : m_buddies.end(), std::move(buddy));
    }
    m_isForceE2E = group.IsForceE2E();
    m_isRoom = group.IsRoom();
}

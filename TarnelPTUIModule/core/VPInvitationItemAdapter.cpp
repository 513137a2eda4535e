/*
 * Answers the text fields from a record copied at creation, so the getters need no null check. A
 * change made through getInvitationItem shows in later answers.
 */
#include "core/VPInvitationItemAdapter.h"

#include "core/AdapterText.h"

std::shared_ptr<VPInvitationItemAdapter> VPInvitationItemAdapter::initWithInvitationItem(const InvitationItem* item)
{
    std::shared_ptr<VPInvitationItemAdapter> adapter(new VPInvitationItemAdapter());
    // Without an item the record keeps its initial values, and the caller still gets an adapter.
    if (item)
        adapter->m_item = *item;
    return adapter;
}

std::optional<std::string> VPInvitationItemAdapter::senderJID() const
{
    return stringOrNilFromQorText(m_item.senderJID);
}

std::optional<std::string> VPInvitationItemAdapter::receiverJID() const
{
    return stringOrNilFromQorText(m_item.receiverJID);
}

std::optional<std::string> VPInvitationItemAdapter::meetingID() const
{
    return stringOrNilFromQorText(m_item.meetingID);
}

std::optional<std::string> VPInvitationItemAdapter::password() const { return stringOrNilFromQorText(m_item.password); }

std::optional<std::string> VPInvitationItemAdapter::senderUserName() const
{
    return stringOrNilFromQorText(m_item.senderUserName);
}

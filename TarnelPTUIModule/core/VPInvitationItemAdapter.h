#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "business/InvitationItem.h"

// An invitation to a video call, a screen share or a meeting, for the
// incoming-call windows. The adapter owns its own copy of the record, so what
// it answers does not change whatever the business layer does with its own.
class VPInvitationItemAdapter : public base::Object {
public:
    // A fresh record, filled from `item` when it is not null.
    static std::shared_ptr<VPInvitationItemAdapter> initWithInvitationItem(const InvitationItem* item);

    // The adapter's own record; the adapter keeps owning it.
    InvitationItem* getInvitationItem() { return &m_item; }

    // Nil when the field is empty.
    std::optional<std::string> senderJID() const;
    std::optional<std::string> receiverJID() const;
    std::optional<std::string> meetingID() const;
    std::optional<std::string> password() const;
    std::optional<std::string> senderUserName() const;
    int64_t meetingOption() const { return m_item.meetingOption; }
    int64_t meetingNumber() const { return m_item.meetingNumber; }

protected:
    VPInvitationItemAdapter() = default;

private:
    InvitationItem m_item;
};

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMChatGroupListInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"

// Small helpers of the pane's member list, shared by its files.
namespace chat_members {

inline VMMessengerAdapter* messenger() { return ptmanagers::messengerAdapter().get(); }

// The member's JID; "" for a record without a friend or JID.
inline std::string jidOf(const std::shared_ptr<VMChatGroupListInfo>& member)
{
    return member && member->friendInfo() ? member->friendInfo()->JID().value_or("") : std::string();
}

// Whether `name` sorts before `other`, case ignored (a missing name is empty).
bool sortsBefore(const std::optional<std::string>& name, const std::optional<std::string>& other);

} // namespace chat_members

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "messaging/VMChatTabItemInfo.h"
#include "ui/Color.h"
#include "ui/TreeNode.h"

class VMMessageSessionAdapter;
class VPFriend;

// Reading the chat window's list rows: the row item a tree node holds, its
// session ID, and the unread count and mention type a session gives a row.
namespace chatwindows {

inline std::shared_ptr<VMChatTabItemInfo> itemOf(const ui::TreeNodeRef& node)
{
    return node ? node->representedAs<VMChatTabItemInfo>() : nullptr;
}

inline std::string sessionOf(const ui::TreeNodeRef& node)
{
    auto item = itemOf(node);
    return item ? item->sessionID().value_or("") : std::string();
}

inline uint64_t tabTypeOf(const ui::TreeNodeRef& node)
{
    auto item = itemOf(node);
    return item ? item->tabType() : UINT64_MAX;
}

// Unread plus marked unread.
int64_t rowUnreadCount(VMMessageSessionAdapter& session);
// Whether the list shows the all-files contents entry.
bool contentsEntryShown();
// The list's background: darker while it shows search results.
ui::ColorRef sessionListColour(bool searching);
// 1: a message mentions me, 2: one mentions everyone, 0: neither.
uint64_t mentionTypeOf(VMMessageSessionAdapter& session);

} // namespace chatwindows

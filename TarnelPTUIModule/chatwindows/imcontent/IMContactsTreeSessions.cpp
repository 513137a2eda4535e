/*
 * Lists saved group chats in the contacts tree and keeps each one's node, title count and outline
 * rows in step. A chat enters through insertSession or addGroupChatWithFriendInfo, possibly before
 * its members are known. onChatSessionUpdatedWithSessionId fills it once they arrive, and single
 * joins and departures then go through addUsersWithBuddies and removeUserWithJID. In these paths
 * the tree node is changed before the outline is told, because the outline's row indexes refer to
 * the node's children.
 */
#include "chatwindows/imcontent/IMContactsTree.h"

#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMChatTitleInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/IndexSet.h"

// The group chats saved to the contacts list: a type-2 group per chat, its
// members the chat's members, placed after the meeting-room group.
namespace imcontent {

namespace {

constexpr uint32_t kSessionTreeAnimation = 1;
// A group chat of two or fewer members is a conversation, not a group to list.
constexpr size_t kSessionTreeFewestMembers = 3;
constexpr double kSessionTreeRetryDelay = 1.0;

// Zero stands for a missing session, a missing group and an empty member list alike, so callers
// treat it as "not known yet" rather than as a chat too small to list.
size_t sessionTreeMemberCount(const std::shared_ptr<VMMessageSessionAdapter>& session)
{
    auto group = session ? session->getSessionGroup() : nullptr;
    return group ? group->getBuddyCount() : 0;
}

} // namespace

// The rooms group ends the search at once, while Favorites is only remembered, so rooms win
// wherever they stand. With Favorites at 0 and rooms at 1 the answer is 2; with Favorites alone it
// is 1; with neither it is 0. The result is -1 when the chat is met before the rooms group. A chat
// listed after the rooms is not noticed here; insertSession finds it by ID.
int64_t IMContactsTree::getSessionInsertLocation(const std::string& sessionID) const
{
    int64_t fallback = -1;
    const auto& groups = m_userNodes->childNodes();
    for (size_t i = 0; i < groups.size(); ++i) {
        auto title = titleOf(groups[i]);
        const std::string id = title ? title->sessionID().value_or("") : std::string();
        if (id == kFavoritesID && fallback < 0)
            fallback = static_cast<int64_t>(i) + 1;
        if (id == kRoomsID)
            return static_cast<int64_t>(i) + 1;
        if (id == sessionID)
            return -1;
    }
    return fallback >= 0 ? fallback : 0;
}

// The result can be shorter than the session's buddy count, since null buddies and those that give
// no friend record are skipped.
std::vector<IMContactsTree::Node> IMContactsTree::sessionMembers(const std::string& sessionID)
{
    std::vector<Node> members;
    VMMessengerAdapter* im = messenger();
    auto session = im ? im->getSessionByID(sessionID) : nullptr;
    auto group = session ? session->getSessionGroup() : nullptr;
    if (!group)
        return members;
    const std::string me = im->getMySelfJID();
    for (const auto& buddy : group->getBuddies()) {
        if (!buddy)
            continue;
        // The user's own entry comes from the panel's record instead of the buddy. It is requested
        // once if absent, and the user is left out if it still can't be had.
        if (buddy->getJid() && *buddy->getJid() == me) {
            if (!m_panel.myInfo())
                m_panel.updateMyInfo();
            if (m_panel.myInfo())
                members.push_back(memberNode(m_panel.myInfo()));
        } else if (auto member = VPFriend::initWithBuddy(buddy)) {
            members.push_back(memberNode(member));
        }
    }
    sortTreeNodeArray(members);
    return members;
}

// Expects a group that has a title and no children yet, because the new rows are announced as 0 to
// n-1.
void IMContactsTree::fillSessionNode(const Node& group, const std::string& sessionID)
{
    const std::vector<Node> members = sessionMembers(sessionID);
    for (const auto& member : members)
        group->appendChild(member);
    if (auto outline = m_panel.outline(); outline && !members.empty())
        outline->insertItemsAtIndexes(ui::IndexSet::range(0, static_cast<long>(members.size())), group,
                                      kSessionTreeAnimation);
    // A nonzero count also marks the group as filled, which onChatSessionUpdatedWithSessionId
    // relies on to avoid filling it twice.
    titleOf(group)->setCount(static_cast<int64_t>(members.size()));
    reloadRow(group);
}

void IMContactsTree::insertSession(const std::string& sessionID, int64_t index, bool shouldExpand)
{
    VMMessengerAdapter* im = messenger();
    auto session = im ? im->getSessionByID(sessionID) : nullptr;
    if (!session)
        return;
    const size_t members = sessionTreeMemberCount(session);
    // One or two known members end it here, but zero goes on: the list is requested and the group
    // is added empty, to be filled by a later update.
    if (members > 0 && members < kSessionTreeFewestMembers)
        return;
    if (members == 0 && im->isConnectionGood())
        im->refreshGroupMemberList(sessionID);
    Node existing = getNodeByID(sessionID);
    // An equal member count is taken as no change, so the node keeps its place and its expansion.
    // A different count rebuilds it.
    if (existing && existing->count() == members)
        return;
    const auto title = session->getSessionTitle();
    // Checked before the old node is removed, so a chat without a title keeps the node it has.
    if (!title || title->empty())
        return;
    // The index was worked out with the old node still in place. It stays valid for
    // saveOrRemoveGroup, where an old node that gets this far stands after the rooms group, at or
    // beyond the index.
    if (existing)
        removeGroupNode(existing);
    auto info = VMChatTitleInfo::init();
    info->setSessionID(sessionID);
    info->setTitle(*title);
    info->setType(kSessionGroup);
    Node group = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(info));
    insertGroup(group, index);
    if (auto outline = m_panel.outline(); outline && shouldExpand && !outline->isItemExpanded(group))
        outline->expandItem(group);
    fillSessionNode(group, sessionID);
}

void IMContactsTree::onChatSessionUpdatedWithSessionId(const std::string& sessionID)
{
    VMMessengerAdapter* im = messenger();
    auto session = im ? im->getSessionByID(sessionID) : nullptr;
    const size_t members = sessionTreeMemberCount(session);
    if (members == 0)
        return;
    Node group = getNodeByID(sessionID);
    if (!group) {
        // Each further update cancels the waiting request, so a burst of updates leads to one list
        // refresh, a second after the last of them.
        rearm(m_panel.delayed(), m_sessionListRequest, kSessionTreeRetryDelay, [] { refreshSessionList(); });
        return;
    }
    if (members < kSessionTreeFewestMembers) {
        removeGroupNode(group);
        return;
    }
    if (titleOf(group)->count() != 0)
        return;
    // Leftover children are dropped and the outline reloaded first, so that the rows inserted by
    // fillSessionNode start from an empty group.
    group->removeAllChildren();
    if (auto outline = m_panel.outline())
        outline->reloadItem(group, true);
    fillSessionNode(group, sessionID);
}

// Saving reports true even when the chat was already listed or insertSession declined it. Removing
// reports whether there was a node to remove.
bool IMContactsTree::saveOrRemoveGroup(const std::string& sessionID, bool isSave)
{
    if (isSave) {
        const int64_t at = getSessionInsertLocation(sessionID);
        if (at != -1)
            insertSession(sessionID, at, true);
        return true;
    }
    Node group = getNodeByID(sessionID);
    if (!group)
        return false;
    removeGroupNode(group);
    return true;
}

void IMContactsTree::addUsersWithBuddies(const std::vector<std::shared_ptr<VMBuddyAdapter>>& buddies,
                                         const std::string& sessionID)
{
    Node group = getNodeByID(sessionID);
    VMMessengerAdapter* im = messenger();
    if (!group || !im)
        return;
    const std::string me = im->getMySelfJID();
    for (const auto& buddy : buddies)
        if (buddy && buddy->getJid() && *buddy->getJid() != me)
            addUserItem(VPFriend::initWithBuddy(buddy), group);
}

bool IMContactsTree::removeUserWithJID(const std::string& jid, const std::string& sessionID)
{
    VMMessengerAdapter* im = messenger();
    Node group = getNodeByID(sessionID);
    // When the user is the one leaving, the saved flag is cleared even if the chat has no node,
    // and the whole group goes rather than one row.
    if (im && jid == im->getMySelfJID()) {
        im->setSaveGroupToContactsFlagWithId(sessionID, false);
        if (group)
            removeGroupNode(group);
        return group != nullptr;
    }
    const int64_t index = indexOfContact(jid, group);
    if (index < 0)
        return false;
    group->removeChildAtIndex(static_cast<size_t>(index));
    titleOf(group)->setCount(static_cast<int64_t>(group->count()));
    // Three members less one leaves two, too few to list. Removing the group node then covers its
    // rows, so no single row is removed from the outline.
    if (group->count() < kSessionTreeFewestMembers) {
        removeGroupNode(group);
        return true;
    }
    if (auto outline = m_panel.outline())
        outline->removeItemsAtIndexes(ui::IndexSet { static_cast<long>(index) }, group, kSessionTreeAnimation);
    reloadRow(group);
    return true;
}

// A chat already in the tree gives back its existing node, and the index is then ignored. A new
// node starts without members.
IMContactsTree::Node IMContactsTree::addGroupChatWithFriendInfo(const FriendRef& info, int64_t index)
{
    if (!info || !info->JID())
        return nullptr;
    if (Node existing = getNodeByID(*info->JID()))
        return existing;
    auto title = VMChatTitleInfo::init();
    title->setSessionID(*info->JID());
    title->setTitle(info->friendName());
    title->setType(kSessionGroup);
    Node group = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(title));
    insertGroup(group, index);
    return group;
}

} // namespace imcontent

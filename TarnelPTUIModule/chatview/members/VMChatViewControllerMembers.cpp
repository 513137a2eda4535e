// The member list of a group chat: built from the session's group, kept
// sorted by name, and its presence asked for and copied in.
#include <algorithm>
#include <string>
#include <vector>

#include "base/Strings.h"
#include "chatview/VMChatViewController.h"
#include "chatview/members/MembersSupport.h"
#include "chatview/pane/PaneText.h"
#include "chatlists/VMChatGroupListItemView.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/VMPTUserTableView.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "settings/VMNotificationSettingHelper.h"
#include "ui/ImageView.h"

using chat_members::jidOf;
using chat_members::messenger;

// A missing name counts as an empty one, so members without a name come first. Two such members
// compare as equal, neither before the other, which keeps the ordering consistent as
// std::stable_sort requires.
bool chat_members::sortsBefore(const std::optional<std::string>& name, const std::optional<std::string>& other)
{
    return base::caseInsensitiveCompare(name.value_or(""), other.value_or("")) < 0;
}

VMChatViewController::MemberRef VMChatViewController::makeMember(const std::shared_ptr<VPFriend>& user, bool isAdmin)
{
    auto member = VMChatGroupListInfo::init();
    member->setFriendInfo(user);
    member->setIsAdmin(isAdmin);
    return member;
}

// Rebuilds the whole list from the session's group, so rows held from before are stale afterwards.
// Without a messenger or a group session it returns before clearing anything and the old list
// stays.
void VMChatViewController::updateGroupUserList()
{
    VMMessengerAdapter* adapter = messenger();
    auto session = getChatSession();
    auto group = session && session->isGroup() ? session->getSessionGroup() : nullptr;
    if (!adapter || !group)
        return;
    const auto& admins = group->m_gAdmins;
    // Neither an owner nor admins known means the group's details are still to come. They are
    // asked for here, and the list is built below from what the group holds.
    if (chat_pane::isEmpty(group->getGroupOwner()) && admins.empty())
        refreshGroupInfo();
    m_allMembers.clear();
    const std::string myJID = getMyJID();
    for (const auto& buddy : group->getBuddies()) {
        if (!buddy)
            continue;
        // The group's entry for the user is swapped for the user's own info, and the remaining
        // steps treat it like the others.
        const bool isMe = buddy->m_jID && *buddy->m_jID == myJID;
        auto user = VPFriend::initWithBuddy(isMe ? getMyInfo() : buddy);
        if (!user)
            continue;
        if (user->friendId() && *user->friendId() == myJID)
            user->setIsBuddy(true);
        const std::string jid = user->JID().value_or("");
        // The admin list wins whenever it has entries, and the owner counts only when it is empty.
        // With admins a and b and owner c, a and b are marked and c is not; with no admins, c
        // alone is marked.
        const bool isAdmin = admins.empty() ? group->getGroupOwner() == jid
                                            : std::find(admins.begin(), admins.end(), jid) != admins.end();
        m_allMembers.push_back(makeMember(user, isAdmin));
    }
    // Reads m_allMembers, so it has to follow the loop. The sort then has to come before the
    // reload, because a table row is an index into this list.
    askMembersPresence(*adapter, *group);
    sortMembers();
    if (m_tableView)
        m_tableView->reloadData();
    updateMemberButtonTitle();
    tryToUpdateVisableBuddiesVCard();
}

// Up to 80 members, while the company directory is too large to be loaded
// whole, every member's presence is subscribed for a while; otherwise it is
// asked for the user's contacts only.
void VMChatViewController::askMembersPresence(VMMessengerAdapter& adapter, const VMSessionGroupAdapter& group)
{
    VMPTIMContentViewController* panel = getIMViewController();
    // The limit is inclusive: 80 buddies still qualify and 81 do not. Without a panel the contacts
    // branch is taken, whatever the size.
    const bool allMembers = group.getBuddyCount() <= kTempPresenceMaxMembers && panel && panel->hasLargeGroup();
    IDs temporary;
    IDs contacts;
    for (const auto& member : m_allMembers) {
        const std::string jid = jidOf(member);
        if (allMembers)
            temporary.push_back(jid);
        else if (adapter.isMyContact(jid))
            contacts.push_back(jid);
    }
    // The temporary subscription leaves m_hasGetPresence as it was, while the other two branches
    // set it. Once it is true, updateGroupChatUI sends no presence request of its own.
    if (!temporary.empty())
        adapter.subBuddyTempPresence(temporary);
    else if (!contacts.empty())
        m_hasGetPresence = adapter.getBuddiesPresence(contacts, false);
    else
        m_hasGetPresence = true;
}

// Each row's friend info is used unchecked, so a member without one must never enter m_allMembers.
// Both updateGroupUserList and updateGroupUser refuse a null user for that reason.
void VMChatViewController::sortMembers()
{
    // The sort is stable, so names that differ only in case keep the order they had: bob, Anna,
    // BOB becomes Anna, bob, BOB.
    std::stable_sort(m_allMembers.begin(), m_allMembers.end(), [](const MemberRef& a, const MemberRef& b) {
        return chat_members::sortsBefore(a->friendInfo()->friendName(), b->friendInfo()->friendName());
    });
}

void VMChatViewController::updateGroupChatUI()
{
    auto chats = ptmanagers::chatMgr();
    auto settings = chats ? chats->notifySettingHelper() : nullptr;
    // Without the settings helper nothing is muted: groups notify as usual.
    const bool enabled = !settings || settings->enableGroupNotification(sessionId());
    m_isDisturb = !enabled;
    if (m_disturbView)
        m_disturbView->setHidden(enabled);
    VMMessengerAdapter* adapter = messenger();
    // The rest is a request still owed to the members who are not contacts. It is skipped once
    // m_hasGetPresence is set, so repeated calls only refresh the mute mark.
    if (m_hasGetPresence || !adapter)
        return;
    IDs strangers;
    for (const auto& member : m_allMembers)
        if (!adapter->isMyContact(jidOf(member)))
            strangers.push_back(jidOf(member));
    // Having no strangers counts as done. A request that returns false leaves the flag off, so the
    // next call tries again.
    m_hasGetPresence = strangers.empty() || adapter->getBuddiesPresence(strangers, false);
}

void VMChatViewController::updateAllContactsPresence()
{
    VMMessengerAdapter* adapter = messenger();
    if (!adapter || !isGroupChat())
        return;
    auto chats = ptmanagers::chatMgr();
    m_isOnline = chats && chats->isOnline();
    copyPresence(*adapter, m_allMembers);
    // While a search is on, the table's rows come from m_searchNumbers, so that list needs the new
    // presence too before the reload.
    if (m_isSearchMember)
        copyPresence(*adapter, m_searchNumbers);
    if (m_tableView)
        m_tableView->reloadData();
}

// The user's own entry (the first one) keeps the presence it has.
void VMChatViewController::copyPresence(VMMessengerAdapter& adapter, const Members& members)
{
    const std::string myJID = getMyJID();
    bool mineSeen = false;
    for (const auto& member : members) {
        const std::string jid = jidOf(member);
        if (!mineSeen && jid == myJID) {
            mineSeen = true;
            continue;
        }
        // A member the messenger has no buddy for keeps the last known presence and is not reset
        // to offline.
        auto buddy = adapter.getBuddyByJID(jid);
        if (!buddy || !member->friendInfo())
            continue;
        // The friend object is changed in place, so whoever shares it sees the new presence
        // without setFriendInfo being called.
        VPFriend& user = *member->friendInfo();
        user.setPresence(buddy->imPresence);
        user.setCustomPresence(buddy->imPresenceStatus);
        user.setIsMobileOnline(buddy->isMobileOnline);
        user.setIsDesktopOnline(buddy->isDesktopOnline);
    }
}

// Replaces one member's friend object and redraws only that row. The member keeps its index even
// if the name changed, since only updateGroupUserList sorts.
void VMChatViewController::updateGroupUser(const std::shared_ptr<VPFriend>& user, bool isOnlyPreseceChanged)
{
    if (!user || chat_pane::isEmpty(user->JID()) || !isGroupChat())
        return;
    // The header is touched only when more than presence changed and the photo is already
    // downloaded.
    if (!isOnlyPreseceChanged && user->isPhotoDownloaded() && !chat_pane::isEmpty(user->photoUrl()))
        updateHeaderInfoWithFriendInfo(user);
    if (user->JID() == getMyJID())
        user->setIsBuddy(true);
    const auto member = std::find_if(m_allMembers.begin(), m_allMembers.end(),
                                     [&](const MemberRef& row) { return jidOf(row) == *user->JID(); });
    // The index into m_allMembers equals the table row only while no search is on. During a search
    // the result list has its own positions, so updateUserInSearchResult finds the row there.
    if (member != m_allMembers.end()) {
        (*member)->setFriendInfo(user);
        if (m_isSearchMember)
            updateUserInSearchResult(user);
        else if (VMChatGroupListItemView* row = memberRowView(member - m_allMembers.begin()))
            row->updateUI();
    }
    // A member coming online may hold the key that the undecrypted messages wait for.
    if (m_shoudDecodeWhenSomeoneOnline && user->presence() == 3) {
        // Cleared before the call, so that a new request raised during decoding is not wiped out
        // afterwards.
        m_shoudDecodeWhenSomeoneOnline = false;
        decodeVisableUndecodedMessages();
    }
}

// Passing false asks for an existing view without making one, so null is an ordinary answer for a
// row out of view. The pointer is borrowed from the table: use it at once and do not store it.
VMChatGroupListItemView* VMChatViewController::memberRowView(long row)
{
    if (!m_tableView || row < 0)
        return nullptr;
    return dynamic_cast<VMChatGroupListItemView*>(m_tableView->viewAtColumn(0, row, false).get());
}

void VMChatViewController::onGroupNotificationChanged(int64_t value)
{
    // Takes the state from the value received instead of asking the settings helper as
    // updateGroupChatUI does. Only 2 turns the mark on; any other value hides it.
    m_isDisturb = value == 2;
    if (m_disturbView)
        m_disturbView->setHidden(!m_isDisturb);
}

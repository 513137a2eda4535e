#include "chatwindows/imcontent/IMContactsTree.h"

#include <algorithm>

#include "base/Strings.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMChatTitleInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/IndexSet.h"

namespace imcontent {

namespace {

// Rows come and go with the outline's fade.
constexpr uint32_t kContactsTreeAnimation = 1;

const std::string& contactsTreeName(const IMContactsTree::FriendRef& user)
{
    static const std::string empty;
    return user && user->friendName() ? *user->friendName() : empty;
}

bool contactsTreeSameJID(const IMContactsTree::FriendRef& a, const std::optional<std::string>& jid)
{
    return a && a->JID() && jid && *a->JID() == *jid;
}

} // namespace

IMContactsTree::IMContactsTree(VMPTIMContentViewController& panel)
    : m_panel(panel)
    , m_userNodes(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(std::string("Root"))))
{
}

std::shared_ptr<VMChatTitleInfo> IMContactsTree::titleOf(const Node& node)
{
    return node ? node->representedAs<VMChatTitleInfo>() : nullptr;
}

IMContactsTree::FriendRef IMContactsTree::friendOf(const Node& node)
{
    auto item = node ? node->representedAs<VMChatContactItemInfo>() : nullptr;
    return item ? item->friendInfo() : nullptr;
}

bool IMContactsTree::isTip(const Node& node)
{
    return node && node->representedObject().type() == base::Value::Type::Bool && node->representedObject().boolValue();
}

IMContactsTree::Node IMContactsTree::memberNode(const FriendRef& user)
{
    auto item = VMChatContactItemInfo::init();
    item->setFriendInfo(user);
    return ui::TreeNode::treeNodeWithRepresentedObject(base::Value(item));
}

// ---- Groups ----

void IMContactsTree::addGroup(const std::optional<std::string>& groupID, const std::string& groupName,
                              const FriendList& contacts, bool isSession, bool isLargeGroup, int64_t index)
{
    if (!groupID)
        return;
    const uint64_t type = isSession ? kSessionGroup : (isLargeGroup ? kLargeGroup : kContactGroup);
    if (Node existing = getNodeByID(*groupID)) {
        refreshGroup(existing, type, contacts, isLargeGroup && !isSession);
        return;
    }
    auto title = VMChatTitleInfo::init();
    title->setSessionID(*groupID);
    title->setTitle(groupName);
    title->setType(type);
    title->setCount(static_cast<int64_t>(contacts.size()));
    if (*groupID == kRoomsID) {
        const int64_t favorites = getFavoriteGroupIndex();
        index = favorites >= 0 ? favorites + 1 : -1;
    }
    Node group = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(title));
    if (index >= 0 && index <= static_cast<int64_t>(m_userNodes->count()))
        m_userNodes->insertChild(group, static_cast<size_t>(index));
    else
        m_userNodes->appendChild(group);
    for (const auto& contact : contacts)
        if (contact)
            group->appendChild(memberNode(contact));
    sortChildNodeWithNode(group, isLargeGroup);
    reloadOutline();
}

void IMContactsTree::refreshGroup(const Node& group, uint64_t type, const FriendList& contacts, bool isLargeGroup)
{
    auto title = titleOf(group);
    const bool typeChanged = title->type() != type;
    if (typeChanged)
        title->setType(type);
    if (contacts.size() > kBulkRefreshThreshold || (isLargeGroup && typeChanged)) {
        for (const auto& contact : contacts)
            if (contact)
                group->appendChild(memberNode(contact));
        sortChildNodeWithNode(group, isLargeGroup);
        title->setCount(static_cast<int64_t>(group->count()));
        reloadOutline();
        return;
    }
    for (const auto& contact : contacts)
        addUserItem(contact, group);
    if (typeChanged)
        reloadRow(group);
}

void IMContactsTree::cleanUpAllUesrContacts()
{
    m_foldingForRebuild = true;
    if (auto outline = m_panel.outline())
        for (const auto& group : m_userNodes->childNodes())
            outline->collapseItem(group);
    m_foldingForRebuild = false;
    m_userNodes = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(std::string("Root")));
    reloadOutline();
}

void IMContactsTree::fininshUpdateAllUserContacts()
{
    VMMessengerAdapter* im = messenger();
    auto outline = m_panel.outline();
    if (im && outline) {
        const std::vector<Node> groups = m_userNodes->childNodes();
        for (const auto& group : groups) {
            auto title = titleOf(group);
            if (!title)
                continue;
            const bool stored = title->type() == kSessionGroup ? im->isGroupChatExpanded(title->sessionID())
                                                                : im->isGroupExpanded(title->sessionID());
            if (stored && !outline->isItemExpanded(group))
                outline->expandItem(group);
        }
    }
    m_panel.tryToUpdateVisableBuddiesVCard();
}

void IMContactsTree::updateBuddyGroupNameWith(const std::string& groupID, const std::string& newName)
{
    if (Node group = getNodeByID(groupID)) {
        titleOf(group)->setTitle(newName);
        reloadRow(group);
    }
}

bool IMContactsTree::changeGroupNameWithSessionID(const std::string& sessionID, const std::string& newName)
{
    Node group = getNodeByID(sessionID);
    if (!group)
        return false;
    titleOf(group)->setTitle(newName);
    reloadRow(group);
    return true;
}

void IMContactsTree::removeBuddyGroups(const std::vector<std::string>& groupIDs)
{
    for (const auto& id : groupIDs)
        if (Node group = getNodeByID(id))
            removeGroupNode(group);
}

bool IMContactsTree::removeAllGroupUsers(const std::string& groupID)
{
    Node group = getNodeByID(groupID);
    if (!group)
        return false;
    titleOf(group)->setCount(0);
    group->removeAllChildren();
    if (isExpanded(group))
        reloadOutline();
    return true;
}

void IMContactsTree::removeuserFromBuddyGroup(const std::string& groupID, const std::vector<std::string>& jids)
{
    Node group = getNodeByID(groupID);
    if (!group)
        return;
    for (const auto& jid : jids) {
        const int64_t index = indexOfContact(jid, group);
        if (index < 0)
            continue;
        group->removeChildAtIndex(static_cast<size_t>(index));
        titleOf(group)->setCount(static_cast<int64_t>(group->count()));
        reloadRow(group);
    }
    reloadOutline();
}

void IMContactsTree::addTipToGroup(const std::string& groupID)
{
    Node group = getNodeByID(groupID);
    if (!group || group->count() > 0)
        return;
    group->insertChild(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(true)), 0);
    if (auto outline = m_panel.outline())
        outline->insertItemsAtIndexes(ui::IndexSet { 0 }, group, kContactsTreeAnimation);
}

void IMContactsTree::removeTipToGroup(const std::string& groupID)
{
    Node group = getNodeByID(groupID);
    if (!group)
        return;
    for (size_t i = group->count(); i-- > 0;) {
        if (!isTip(group->childAt(i)))
            continue;
        group->removeChildAtIndex(i);
        if (auto outline = m_panel.outline())
            outline->removeItemsAtIndexes(ui::IndexSet { static_cast<long>(i) }, group, kContactsTreeAnimation);
    }
}

IMContactsTree::Node IMContactsTree::getNodeByID(const std::string& groupID, int64_t* index) const
{
    const auto& groups = m_userNodes->childNodes();
    for (size_t i = 0; i < groups.size(); ++i) {
        auto title = titleOf(groups[i]);
        if (title && title->sessionID() && *title->sessionID() == groupID) {
            if (index)
                *index = static_cast<int64_t>(i);
            return groups[i];
        }
    }
    return nullptr;
}

int64_t IMContactsTree::getFavoriteGroupIndex() const
{
    int64_t index = -1;
    return getNodeByID(kFavoritesID, &index) ? index : -1;
}

long IMContactsTree::countOfChildren(const Node& group) const
{
    auto title = titleOf(group);
    if (!title)
        return 0;
    const auto members = static_cast<long>(group->count());
    return title->type() == kLargeGroup ? std::min<long>(members, static_cast<long>(m_largeGroupShowingCount)) : members;
}

void IMContactsTree::toggle(const Node& group)
{
    auto outline = m_panel.outline();
    if (!outline || !titleOf(group))
        return;
    if (outline->isItemExpanded(group))
        outline->collapseItem(group);
    else
        outline->expandItem(group);
}

void IMContactsTree::setExpanded(const Node& group, bool expanded)
{
    auto title = titleOf(group);
    if (!title)
        return;
    title->setIsExpanded(expanded);
    if (!expanded && title->type() == kLargeGroup)
        m_largeGroupShowingCount = kLargeGroupFirstRows;
    if (m_foldingForRebuild)
        return;
    if (VMMessengerAdapter* im = messenger()) {
        if (title->type() == kSessionGroup)
            im->expandGroupChat(title->sessionID(), expanded);
        else
            im->expandGroup(title->sessionID(), expanded);
    }
}

// ---- Members ----

void IMContactsTree::addUserItem(const FriendRef& user, const Node& group)
{
    auto title = titleOf(group);
    if (!user || !title)
        return;
    if (const int64_t index = indexOfContact(user->JID(), group); index >= 0) {
        updateFriend(user, group, index);
        return;
    }
    if (contactsTreeName(user).empty())
        if (VMMessengerAdapter* im = messenger())
            im->getUserProfile(user->JID());
    m_panel.updateHistoryChat(user);
    const int64_t position = getUserNewIndex(user, group, true);
    if (position < 0 || position > static_cast<int64_t>(group->count()))
        return;
    const long shownBefore = shownRows(group);
    group->insertChild(memberNode(user), static_cast<size_t>(position));
    if (position <= shownBefore && isExpanded(group)) {
        if (title->type() == kLargeGroup)
            ++m_largeGroupShowingCount;
        if (auto outline = m_panel.outline())
            outline->insertItemsAtIndexes(ui::IndexSet { static_cast<long>(position) }, group, kContactsTreeAnimation);
    }
    title->setCount(title->count() + 1);
    reloadRow(group);
}

void IMContactsTree::updateFriend(const FriendRef& user, const Node& group, int64_t index)
{
    if (!group || index < 0 || index >= static_cast<int64_t>(group->count()))
        return;
    Node member = group->childAt(static_cast<size_t>(index));
    auto item = member->representedAs<VMChatContactItemInfo>();
    if (!item)
        return;
    const std::string oldName = contactsTreeName(item->friendInfo());
    item->setFriendInfo(user);
    const long shown = shownRows(group);
    const bool wasShown = index < shown;
    if (oldName == contactsTreeName(user)) {
        if (wasShown)
            reloadRow(member);
        return;
    }
    const int64_t target = getUserNewIndex(user, group, false);
    if (target < 0 || target >= static_cast<int64_t>(group->count()))
        return;
    if (target == index) {
        if (wasShown)
            reloadRow(member);
        return;
    }
    moveMember(group, member, index, target, shown);
}

void IMContactsTree::moveMember(const Node& group, const Node& member, int64_t from, int64_t to, long shown)
{
    group->moveChild(static_cast<size_t>(from), static_cast<size_t>(to));
    auto outline = m_panel.outline();
    if (!outline || !isExpanded(group))
        return;
    const bool wasShown = from < shown;
    const bool willShow = to < shown;
    if (wasShown && willShow)
        outline->moveItemAtIndex(static_cast<long>(from), group, static_cast<long>(to), group);
    else if (wasShown)
        outline->removeItemsAtIndexes(ui::IndexSet { static_cast<long>(from) }, group, kContactsTreeAnimation);
    else if (willShow)
        outline->insertItemsAtIndexes(ui::IndexSet { static_cast<long>(to) }, group, kContactsTreeAnimation);
    reloadRow(member);
}

int64_t IMContactsTree::indexOfContact(const std::optional<std::string>& jid, const Node& group) const
{
    if (!jid || jid->empty() || !group)
        return -1;
    const auto& members = group->childNodes();
    for (size_t i = 0; i < members.size(); ++i)
        if (contactsTreeSameJID(friendOf(members[i]), jid))
            return static_cast<int64_t>(i);
    return -1;
}

int64_t IMContactsTree::getUserNewIndex(const FriendRef& user, const Node& group, bool isForInsertAction) const
{
    if (!user || !titleOf(group))
        return -1;
    const auto& members = group->childNodes();
    if (members.empty())
        return 0;
    const std::string& name = contactsTreeName(user);
    bool passedOwn = false;
    for (size_t i = 0; i < members.size(); ++i) {
        const FriendRef member = friendOf(members[i]);
        if (contactsTreeSameJID(member, user->JID())) {
            passedOwn = true;
            continue;
        }
        if (base::caseInsensitiveCompare(name, contactsTreeName(member)) < 0)
            return static_cast<int64_t>(i) - (passedOwn ? 1 : 0);
    }
    const auto count = static_cast<int64_t>(members.size());
    return isForInsertAction ? count : count - 1;
}

void IMContactsTree::sortTreeNodeArray(std::vector<Node>& members)
{
    std::stable_sort(members.begin(), members.end(), [](const Node& a, const Node& b) {
        return base::caseInsensitiveCompare(contactsTreeName(friendOf(a)), contactsTreeName(friendOf(b))) < 0;
    });
}

bool IMContactsTree::sortChildNodeWithNode(const Node& group, bool /*isLargeGroup*/)
{
    if (!group || group->count() == 0)
        return false;
    group->sortChildren([](const ui::TreeNode& a, const ui::TreeNode& b) {
        auto left = a.representedAs<VMChatContactItemInfo>();
        auto right = b.representedAs<VMChatContactItemInfo>();
        return base::caseInsensitiveCompare(contactsTreeName(left ? left->friendInfo() : nullptr),
                                            contactsTreeName(right ? right->friendInfo() : nullptr))
            < 0;
    });
    for (size_t i = group->count() - 1; i-- > 0;) {
        const FriendRef next = friendOf(group->childAt(i + 1));
        if (next && contactsTreeSameJID(friendOf(group->childAt(i)), next->JID()))
            group->removeChildAtIndex(i);
    }
    return true;
}

void IMContactsTree::updateFriendEverywhere(const FriendRef& user)
{
    const std::vector<Node> groups = m_userNodes->childNodes();
    for (const auto& group : groups)
        if (const int64_t index = indexOfContact(user->JID(), group); index >= 0)
            updateFriend(user, group, index);
}

void IMContactsTree::updateNodeView(const Node& node)
{
    auto outline = m_panel.outline();
    const long row = outline ? outline->rowForItem(node) : -1;
    if (row < 0)
        return;
    if (auto view = std::dynamic_pointer_cast<VMChatGroupListBaseView>(outline->viewAtColumn(0, row, false)))
        view->updateUI();
}

// ---- Outline bookkeeping ----

void IMContactsTree::insertGroup(const Node& group, int64_t index)
{
    const auto groups = static_cast<int64_t>(m_userNodes->count());
    const int64_t at = index < 0 || index > groups ? groups : index;
    m_userNodes->insertChild(group, static_cast<size_t>(at));
    if (auto outline = m_panel.outline())
        outline->insertItemsAtIndexes(ui::IndexSet { static_cast<long>(at) }, nullptr, kContactsTreeAnimation);
}

void IMContactsTree::removeGroupNode(const Node& group)
{
    const long index = m_userNodes->indexOfChild(group.get());
    if (index < 0)
        return;
    m_userNodes->removeChildAtIndex(static_cast<size_t>(index));
    if (auto outline = m_panel.outline())
        outline->removeItemsAtIndexes(ui::IndexSet { index }, nullptr, kContactsTreeAnimation);
}

void IMContactsTree::reloadOutline()
{
    if (auto outline = m_panel.outline())
        outline->reloadData();
}

void IMContactsTree::reloadRow(const Node& node)
{
    auto outline = m_panel.outline();
    if (outline && outline->rowForItem(node) >= 0)
        outline->reloadItem(node);
}

bool IMContactsTree::isExpanded(const Node& group) const
{
    auto outline = m_panel.outline();
    return outline ? outline->isItemExpanded(group) : false;
}

long IMContactsTree::shownRows(const Node& group) const { return countOfChildren(group); }

} // namespace imcontent

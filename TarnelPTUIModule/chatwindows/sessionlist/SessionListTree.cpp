// The chat window's session list as a tree: its roots, how rows are added,
// ordered, moved and removed, and the outline's data source.
#include "chatwindows/VMChatWindowController.h"

#include "chatwindows/sessionlist/SessionListItems.h"

#include <algorithm>

#include "base/TextCompare.h"
#include "chatlists/VMChatGroupListBaseRowView.h"
#include "chatlists/VMChatTabItemView.h"
#include "chatlists/VMChatTabSearchItemView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMChatTabSearchItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/IndexSet.h"

using chatwindows::itemOf;
using chatwindows::sessionOf;
using chatwindows::tabTypeOf;

namespace chatwindows {

int64_t rowUnreadCount(VMMessageSessionAdapter& session)
{
    return static_cast<int64_t>(session.getUnreadMessageCount() + session.getMarkedUnreadMsgCount());
}

uint64_t mentionTypeOf(VMMessageSessionAdapter& session)
{
    if (session.hasUnreadMessageAtMe())
        return 1;
    return session.hasUnreadMessageAtAll() ? 2 : 0;
}

bool contentsEntryShown()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return app && app->isAsyncAvaiable();
}

} // namespace chatwindows

namespace {

constexpr uint32_t kNoAnimation = 0;
constexpr uint32_t kSlideAnimation = 0x20;
constexpr uint64_t kPresenceSubscription = 3;

// What orders one chats row: computed once per row, so that a sort asks the
// messenger once for each row rather than once for each comparison.
struct ChatOrderKey {
    bool isAddChat { false };
    bool hasMessage { false };
    double timeStamp { 0 };
    std::string name;
};

// Strictly before: "##add_chat##" first, then chats with a last message,
// the latest first, then the others by name ignoring case. Ties are equal
// (the sort is stable, so tied chats keep their order).
bool chatOrderBefore(const ChatOrderKey& a, const ChatOrderKey& b)
{
    if (a.isAddChat != b.isAddChat)
        return a.isAddChat;
    if (a.isAddChat)
        return false;
    if (a.hasMessage != b.hasMessage)
        return a.hasMessage;
    if (a.hasMessage)
        return a.timeStamp > b.timeStamp;
    return base::compare(a.name, b.name, base::CompareOptions::CaseInsensitive) < 0;
}

ChatOrderKey chatOrderKey(VMMessengerAdapter& messenger, const ui::TreeNodeRef& node)
{
    ChatOrderKey key;
    auto item = itemOf(node);
    if (!item)
        return key;
    key.isAddChat = item->tabType() == VMChatTabItemView::kNewChat;
    if (key.isAddChat)
        return key;
    if (auto session = messenger.getSessionByID(item->sessionID()))
        if (auto message = session->getLastMessage()) {
            key.hasMessage = true;
            key.timeStamp = message->getTime() ? message->getTime()->timeIntervalSince1970() : 0;
        }
    if (!key.hasMessage && item->friendInfo())
        key.name = item->friendInfo()->friendName().value_or("");
    return key;
}

} // namespace

VMChatWindowController::ItemRef VMChatWindowController::newItem(const std::string& sessionID, uint64_t tabType) const
{
    auto item = VMChatTabItemInfo::init();
    item->setSessionID(sessionID);
    item->setTabType(tabType);
    item->setIsDisableFileTransfer(m_isFileTransferDisabled);
    return item;
}

void VMChatWindowController::initList()
{
    m_isShowContents = chatwindows::contentsEntryShown();
    if (m_isShowContents)
        addGroupWithTitleID(kContents);
    else if (m_floatBottomView)
        m_floatBottomView->setHidden(true);
    addGroupWithTitleID(kGroups);
    addGroupWithTitleID(kChats);
    addAllGroups();
    addLastOpendSession();
    addAllUnreadSession();
    sortChatsList();
    expandRoot(getGroupsNode());
    expandRoot(getChatsNode());
    scrollViewFramDidChange();
}

void VMChatWindowController::addGroupWithTitleID(const std::string& rootID)
{
    if (!m_userNodes)
        return;
    const uint64_t type = rootID == kContents ? VMChatTabItemView::kContents
                          : rootID == kGroups ? VMChatTabItemView::kGroupsHeader
                                              : VMChatTabItemView::kRecentChatsHeader;
    insertRow(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(newItem(rootID, type))), 0, m_userNodes, false);
}

void VMChatWindowController::insertRow(const NodeRef& node, size_t index, const NodeRef& parent, bool animated)
{
    if (!parent || !parent->insertChild(node, index) || !m_outlineView)
        return;
    const ui::OutlineItem outlineParent = parent == m_userNodes ? nullptr : parent;
    m_outlineView->insertItemsAtIndexes(ui::IndexSet { static_cast<long>(index) }, outlineParent,
                                        animated ? kSlideAnimation : kNoAnimation);
}

void VMChatWindowController::addAllGroups()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    for (const auto& group : messenger->getAllGroups())
        if (group && !group->friendName().value_or("").empty())
            addSessionToGroupList(group);
}

void VMChatWindowController::addSessionToGroupList(const std::shared_ptr<VPFriend>& group)
{
    auto messenger = ptmanagers::messengerAdapter();
    auto groups = getGroupsNode();
    if (!messenger || !groups || !group)
        return;
    const std::string jid = group->JID().value_or("");
    if (getChatController(jid) || !messenger->getSessionByID(jid))
        return;
    auto room = messenger->getGroupByID(jid);
    if (!room || !room->isRoom())
        return;
    auto item = newItem(jid, VMChatTabItemView::kGroup);
    item->setFriendInfo(group);
    item->setIsPublicGroup(group->isPublicRoom());
    groups->insertChild(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(item)), 0);
}

void VMChatWindowController::addLastOpendSession()
{
    auto messenger = ptmanagers::messengerAdapter();
    const auto ids = messenger ? messenger->getLastOpenedSessionsID() : std::nullopt;
    if (ids)
        for (auto id = ids->rbegin(); id != ids->rend(); ++id)
            addCellWithSessionID(*id, false, false, false);
}

void VMChatWindowController::addAllUnreadSession()
{
    auto messenger = ptmanagers::messengerAdapter();
    const auto ids = messenger ? messenger->getAllUnreadSessionsID() : std::nullopt;
    if (ids)
        for (auto id = ids->rbegin(); id != ids->rend(); ++id)
            addCellWithSessionID(*id, false, false, false);
}

bool VMChatWindowController::addCellWithSessionID(const std::string& sessionID, bool shouldSelect, bool shouldAnimation,
                                                  bool /*isAddToHeader*/)
{
    auto messenger = ptmanagers::messengerAdapter();
    auto session = messenger ? messenger->getSessionByID(sessionID) : nullptr;
    auto chats = getChatsNode();
    if (!session || !chats)
        return false;
    if (m_isSearching)
        cancelSearch();
    if (auto existing = getNodeFromChatList(sessionID)) {
        if (shouldSelect)
            itemOf(existing)->setIsSelected(true);
        return true;
    }
    std::shared_ptr<VPFriend> person;
    if (session->isGroup()) {
        person = VPFriend::init();
        person->setJID(sessionID);
        person->setFriendId(sessionID);
        person->setFriendName(session->getSessionTitle());
        person->setMentionType(chatwindows::mentionTypeOf(*session));
    } else {
        auto buddy = session->getSessionBuddy();
        if (!buddy)
            return false;
        person = VPFriend::initWithBuddy(buddy);
        if (const std::string jid = person->JID().value_or(""); !jid.empty())
            messenger->subscribeContactsPresence_v2({ jid }, kPresenceSubscription);
    }
    if (shouldAnimation)
        sortChatsList();
    auto item = newItem(person->JID().value_or(""), VMChatTabItemView::kOneToOne);
    item->setFriendInfo(person);
    item->setUnreadCount(chatwindows::rowUnreadCount(*session));
    if (session->isGroup())
        if (auto group = session->getSessionGroup()) {
            item->setGroupType(group->isForceE2E() ? 3 : group->isRoom() ? 1 : 2);
            item->setIsPublicGroup(group->isPublicRoom());
        }
    item->setIsSelected(shouldSelect);
    auto node = ui::TreeNode::treeNodeWithRepresentedObject(base::Value(item));
    if (!shouldAnimation) {
        chats->insertChild(node, 0);
        return true;
    }
    insertRow(node, 0, chats, true);
    expandRoot(chats);
    messenger->setLastOpenedSession(sessionID, true);
    return true;
}

bool VMChatWindowController::addSessionToGroupListByOreder(const std::string& sessionID, bool shouldExpand)
{
    auto messenger = ptmanagers::messengerAdapter();
    auto groups = getGroupsNode();
    auto room = messenger && messenger->getSessionByID(sessionID) ? messenger->getGroupByID(sessionID) : nullptr;
    if (!room || !room->isRoom() || !groups)
        return false;
    auto group = VPFriend::init();
    group->setJID(room->getGroupID());
    group->setFriendId(room->getGroupID());
    group->setFriendName(room->getGroupName());
    group->setIsPublicRoom(room->isPublicRoom());
    const std::string name = room->getGroupName().value_or("");
    size_t index = groups->count();
    for (size_t i = 0; i < groups->count(); ++i) {
        auto item = itemOf(groups->childAt(i));
        if (!item || item->tabType() == VMChatTabItemView::kNewGroup)
            continue;
        const auto& other = item->friendInfo();
        if (other && other->JID() == group->JID())
            return false;
        const std::string otherName = other ? other->friendName().value_or("") : std::string();
        if (base::compare(name, otherName, base::CompareOptions::CaseInsensitive) < 0) {
            index = i;
            break;
        }
    }
    auto item = newItem(group->JID().value_or(""), VMChatTabItemView::kGroup);
    item->setFriendInfo(group);
    item->setIsPublicGroup(group->isPublicRoom());
    if (shouldExpand)
        expandRoot(groups);
    insertRow(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(item)), index, groups, true);
    return true;
}

void VMChatWindowController::sortChatsList()
{
    auto messenger = ptmanagers::messengerAdapter();
    auto chats = getChatsNode();
    if (!messenger || !chats)
        return;
    std::vector<std::pair<ChatOrderKey, NodeRef>> keyed;
    keyed.reserve(chats->count());
    for (const auto& node : chats->childNodes())
        keyed.emplace_back(chatOrderKey(*messenger, node), node);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return chatOrderBefore(a.first, b.first); });
    chats->removeAllChildren();
    for (const auto& entry : keyed)
        chats->appendChild(entry.second);
    if (m_outlineView)
        m_outlineView->reloadItem(nullptr, true);
}

void VMChatWindowController::moveNodeToTop(const NodeRef& node)
{
    auto chats = getChatsNode();
    const long index = chats && node ? chats->indexOfChild(node.get()) : -1;
    if (index <= 0)
        return;
    chats->moveChild(static_cast<size_t>(index), 0);
    if (m_outlineView) {
        m_outlineView->beginUpdates();
        m_outlineView->moveItemAtIndex(index, chats, 0, chats);
        m_outlineView->endUpdates();
    }
}

void VMChatWindowController::moveCellToTop(const std::string& jid)
{
    auto chats = getChatsNode();
    if (!chats)
        return;
    for (const auto& node : chats->childNodes()) {
        auto item = itemOf(node);
        if (item && item->friendInfo() && item->friendInfo()->JID().value_or("") == jid) {
            moveNodeToTop(node);
            return;
        }
    }
}

void VMChatWindowController::updateChatListLoactionWithSession(const std::string& sessionID)
{
    auto node = getNodeFromChatList(sessionID);
    if (!node)
        return;
    refreshRowUnread(node, sessionID);
    auto chats = getChatsNode();
    if (chats->indexOfChild(node.get()) > 0) {
        moveNodeToTop(node);
        scrollRowToVisible(0);
    }
}

void VMChatWindowController::refreshRowUnread(const NodeRef& node, const std::string& sessionID)
{
    auto item = itemOf(node);
    auto messenger = ptmanagers::messengerAdapter();
    auto session = messenger ? messenger->getSessionByID(sessionID) : nullptr;
    if (!item || !session)
        return;
    item->setUnreadCount(chatwindows::rowUnreadCount(*session));
    if (item->friendInfo())
        item->friendInfo()->setMentionType(chatwindows::mentionTypeOf(*session));
}

bool VMChatWindowController::removeTab(const std::string& sessionID, bool atChatList)
{
    auto root = atChatList ? getChatsNode() : getGroupsNode();
    if (sessionID.empty() || !root)
        return false;
    for (size_t i = 0; i < root->count(); ++i) {
        auto node = root->childAt(i);
        if (sessionOf(node) != sessionID)
            continue;
        if (tabTypeOf(node) == VMChatTabItemView::kNewGroup)
            resetCreateGroupPanel();
        else if (sessionID != kAddChat && sessionID != kAddGroup)
            if (auto messenger = ptmanagers::messengerAdapter())
                messenger->setLastOpenedSession(sessionID, false);
        root->removeChildAtIndex(i);
        if (m_outlineView)
            m_outlineView->removeItemsAtIndexes(ui::IndexSet { static_cast<long>(i) }, root, kSlideAnimation);
        return true;
    }
    return false;
}

namespace {

ui::TreeNodeRef childWithSession(const ui::TreeNodeRef& root, const std::string& sessionID)
{
    if (!root || sessionID.empty())
        return nullptr;
    for (const auto& node : root->childNodes())
        if (sessionOf(node) == sessionID)
            return node;
    return nullptr;
}

} // namespace

VMChatWindowController::NodeRef VMChatWindowController::getChatsNode() const { return childWithSession(m_userNodes, kChats); }
VMChatWindowController::NodeRef VMChatWindowController::getGroupsNode() const { return childWithSession(m_userNodes, kGroups); }
VMChatWindowController::NodeRef VMChatWindowController::getContentsNode() const
{
    return childWithSession(m_userNodes, kContents);
}

VMChatWindowController::NodeRef VMChatWindowController::getNodeFromChatList(const std::string& sessionID) const
{
    return childWithSession(getChatsNode(), sessionID);
}

VMChatWindowController::NodeRef VMChatWindowController::getNodeFromGroupList(const std::string& sessionID) const
{
    return childWithSession(getGroupsNode(), sessionID);
}

VMChatWindowController::NodeRef VMChatWindowController::getNodeByTabItemInfo(const VMChatTabItemInfo* item) const
{
    if (!m_userNodes || !item)
        return nullptr;
    for (const auto& root : m_userNodes->childNodes()) {
        if (itemOf(root).get() == item)
            return root;
        for (const auto& node : root->childNodes())
            if (itemOf(node).get() == item)
                return node;
    }
    return nullptr;
}

std::optional<base::Array> VMChatWindowController::getAllChats()
{
    auto chats = getChatsNode();
    if (!chats || chats->isLeaf())
        return std::nullopt;
    base::Array people;
    const std::string current = currentSessionID();
    for (const auto& node : chats->childNodes()) {
        auto item = itemOf(node);
        if (item && item->friendInfo() && sessionOf(node) != current)
            people.emplace_back(item->friendInfo());
    }
    return people;
}

// ---- The outline's data source and delegate ----

std::vector<VMChatWindowController::NodeRef> VMChatWindowController::childrenForItem(const ui::OutlineItem& item) const
{
    NodeRef node = item ? std::dynamic_pointer_cast<ui::TreeNode>(item) : listRoot();
    return node ? node->childNodes() : std::vector<NodeRef>();
}

long VMChatWindowController::numberOfChildrenOfItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    return static_cast<long>(childrenForItem(item).size());
}

ui::OutlineItem VMChatWindowController::child(ui::OutlineView&, long index, const ui::OutlineItem& item)
{
    const auto children = childrenForItem(item);
    return index >= 0 && static_cast<size_t>(index) < children.size() ? children[static_cast<size_t>(index)] : nullptr;
}

namespace {

ui::TreeNodeRef nodeOf(const ui::OutlineItem& item) { return std::dynamic_pointer_cast<ui::TreeNode>(item); }

bool isRootType(uint64_t type)
{
    return type == VMChatTabItemView::kRecentChatsHeader || type == VMChatTabItemView::kGroupsHeader;
}

} // namespace

bool VMChatWindowController::isItemExpandable(ui::OutlineView&, const ui::OutlineItem& item)
{
    return isRootType(tabTypeOf(nodeOf(item)));
}

bool VMChatWindowController::isGroupItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    auto node = nodeOf(item);
    if (isRootType(tabTypeOf(node)))
        return true;
    auto search = node ? node->representedAs<VMChatTabSearchItemInfo>() : nullptr;
    return search && (search->type() == 0 || search->type() == 1);
}

bool VMChatWindowController::shouldExpandItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    auto rowItem = itemOf(nodeOf(item));
    if (!rowItem)
        return false;
    rowItem->setIsExpanded(true);
    if (sessionOf(nodeOf(item)) == kGroups && m_floatGroupView && m_floatGroupView->tabItemInfo())
        m_floatGroupView->tabItemInfo()->setIsExpanded(true);
    return true;
}

bool VMChatWindowController::shouldCollapseItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    auto rowItem = itemOf(nodeOf(item));
    if (!rowItem)
        return false;
    rowItem->setIsExpanded(false);
    if (sessionOf(nodeOf(item)) == kGroups && m_floatGroupView && m_floatGroupView->tabItemInfo())
        m_floatGroupView->tabItemInfo()->setIsExpanded(false);
    return true;
}

double VMChatWindowController::heightOfRowByItem(ui::OutlineView&, const ui::OutlineItem& item)
{
    return itemOf(nodeOf(item)) ? 30 : 24;
}

ui::TableRowViewRef VMChatWindowController::rowViewForItem(ui::OutlineView&, const ui::OutlineItem&)
{
    return VMChatGroupListBaseRowView::create();
}

ui::ViewRef VMChatWindowController::viewForTableColumn(ui::OutlineView& outline, ui::TableColumn*, const ui::OutlineItem& item)
{
    auto node = nodeOf(item);
    if (auto rowItem = itemOf(node)) {
        auto row = VMChatTabItemView::create(ui::Rect(0, 0, outline.frame().size.width, 30));
        row->setTabItemInfo(rowItem);
        row->updateUI();
        return row;
    }
    if (auto search = node ? node->representedAs<VMChatTabSearchItemInfo>() : nullptr) {
        auto row = VMChatTabSearchItemView::create(ui::Rect(0, 0, outline.frame().size.width, 24));
        row->setInfo(search);
        row->updateUI();
        return row;
    }
    return nullptr;
}

// Selecting in the chat window's session list: the selected row's mark,
// stepping with Command-Up and Command-Down, clicks and the row menu.
#include "chatwindows/VMChatWindowController.h"

#include "chatwindows/sessionlist/SessionListItems.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "chatlists/VMChatTabItemView.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMChatTabSearchItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/ClipView.h"
#include "ui/ScrollView.h"
#include "ui/TabView.h"
#include "ui/Window.h"

using chatwindows::itemOf;
using chatwindows::sessionOf;
using chatwindows::tabTypeOf;

namespace {

// The floating rows cover this much of the list's bottom.
constexpr double kFloatingRowsReach = 30;

} // namespace

long VMChatWindowController::rowOf(const NodeRef& node) const
{
    return m_outlineView && node ? m_outlineView->rowForItem(node) : -1;
}

ui::Rect VMChatWindowController::visibleListRect() const
{
    return m_listScrollView ? m_listScrollView->documentVisibleRect() : ui::Rect();
}

void VMChatWindowController::scrollRowToVisible(long row)
{
    if (m_outlineView && row >= 0 && row < m_outlineView->numberOfRows())
        m_outlineView->scrollRowToVisible(row);
}

void VMChatWindowController::expandRoot(const NodeRef& root)
{
    auto item = itemOf(root);
    if (!item || !m_outlineView)
        return;
    if (!m_outlineView->isItemExpanded(root))
        m_outlineView->expandItem(root);
    item->setIsExpanded(true);
}

void VMChatWindowController::toggleRoot(const NodeRef& root)
{
    if (!m_outlineView || !root)
        return;
    if (m_outlineView->isItemExpanded(root))
        m_outlineView->collapseItem(root);
    else
        m_outlineView->expandItem(root);
}

void VMChatWindowController::selectNode(const NodeRef& node)
{
    auto item = itemOf(node);
    if (!item)
        return;
    const std::string sessionID = sessionOf(node);
    if (item->isSelected() && sessionID == currentSessionID())
        return;
    if (!item->sessionID() || sessionID != currentSessionID()) {
        setCurrentSessionID(sessionID);
        const uint64_t type = item->tabType();
        if (type == VMChatTabItemView::kContents) {
            selectContentTab(false);
        } else if (type == VMChatTabItemView::kNewChat || type == VMChatTabItemView::kNewGroup) {
            if (m_chatsTab)
                m_chatsTab->selectTabViewItemWithIdentifier(base::Value(sessionID));
            if (auto chatWindow = isWindowLoaded() ? window() : nullptr)
                chatWindow->setTitle(
                    VPBundleHelper::localizedString(type == VMChatTabItemView::kNewGroup ? "New Group" : "New Chat"));
        }
    }
    selectViewByNode(node);
}

void VMChatWindowController::selectViewByNode(const NodeRef& node)
{
    auto item = itemOf(node);
    if (!item)
        return;
    if (!m_isSearching && node != m_lastSelectedNode) {
        if (auto previous = itemOf(m_lastSelectedNode)) {
            previous->setIsSelected(false);
            updateViewByNode(m_lastSelectedNode);
        }
        m_lastSelectedNode = node;
    }
    item->setIsSelected(true);
    const long row = rowOf(node);
    if (row < 0)
        return;
    const ui::Rect rowRect = m_outlineView->rectOfRow(row);
    if (visibleListRect().minY() > rowRect.minY() - kFloatingRowsReach) {
        scrollRowToVisible(row);
    } else {
        // Below: scroll further so that the floating rows do not hide it.
        long target = row + (m_isShowContents ? 1 : 0);
        if (row < rowOf(getGroupsNode()))
            ++target;
        scrollRowToVisible(target);
    }
    if (auto view = std::dynamic_pointer_cast<VMChatGroupListBaseView>(m_outlineView->viewAtColumn(0, row, false)))
        view->selectView();
}

long VMChatWindowController::selectedIndexIn(const NodeRef& root) const
{
    if (!root)
        return -1;
    for (size_t i = 0; i < root->count(); ++i)
        if (auto item = itemOf(root->childAt(i)); item && item->isSelected())
            return static_cast<long>(i);
    return -1;
}

void VMChatWindowController::selectChildAt(const NodeRef& root, long index)
{
    if (root && index >= 0)
        selectNode(root->childAt(static_cast<size_t>(index)));
}

long VMChatWindowController::getSelectedRowIndex() const
{
    for (const auto& root : { getChatsNode(), getGroupsNode() }) {
        const long index = selectedIndexIn(root);
        if (index >= 0)
            return rowOf(root->childAt(static_cast<size_t>(index)));
    }
    return -1;
}

VMChatWindowController::NodeRef VMChatWindowController::getNextSelectedNode()
{
    if (currentSessionID().empty())
        return nullptr;
    if (auto next = getNextSelectedNodeAtChatList(true))
        return next;
    return getNextSelectedNodeAtChatList(false);
}

VMChatWindowController::NodeRef VMChatWindowController::getNextSelectedNodeAtChatList(bool chats)
{
    auto list = chats ? getChatsNode() : getGroupsNode();
    const long i = selectedIndexIn(list);
    if (i < 0)
        return nullptr;
    const long last = static_cast<long>(list->count()) - 1;
    if (i < last)
        return list->childAt(static_cast<size_t>(i + 1));
    if (i > 0)
        return list->childAt(static_cast<size_t>(i - 1));
    auto other = chats ? getGroupsNode() : getChatsNode();
    if (!other || other->isLeaf())
        return nullptr;
    return chats ? other->childAt(0) : other->childAt(other->count() - 1);
}

bool VMChatWindowController::selectPreviewTab()
{
    auto groups = getGroupsNode();
    auto chats = getChatsNode();
    const long inGroups = selectedIndexIn(groups);
    if (inGroups > 0) {
        expandRoot(groups);
        selectChildAt(groups, inGroups - 1);
        return true;
    }
    if (inGroups == 0 && chats && !chats->isLeaf()) {
        selectChildAt(chats, static_cast<long>(chats->count()) - 1);
        return true;
    }
    if (!chats || chats->isLeaf())
        return false;
    expandRoot(chats);
    const long inChats = selectedIndexIn(chats);
    if (inChats > 0)
        selectChildAt(chats, inChats - 1);
    return inChats >= 0;
}

bool VMChatWindowController::selectNextTab()
{
    auto chats = getChatsNode();
    auto groups = getGroupsNode();
    const long inChats = selectedIndexIn(chats);
    if (inChats >= 0 && inChats + 1 < static_cast<long>(chats->count())) {
        expandRoot(chats);
        selectChildAt(chats, inChats + 1);
        return true;
    }
    if (inChats >= 0 && groups && !groups->isLeaf()) {
        selectChildAt(groups, 0);
        return true;
    }
    if (!groups || groups->isLeaf())
        return false;
    expandRoot(groups);
    const long inGroups = selectedIndexIn(groups);
    if (inGroups >= 0 && inGroups + 1 < static_cast<long>(groups->count())) {
        selectChildAt(groups, inGroups + 1);
        return true;
    }
    return false;
}

void VMChatWindowController::selectContentTab() { selectNode(getContentsNode()); }

void VMChatWindowController::swithToTabInCludeUnreadMessage()
{
    auto chats = getChatsNode();
    if (!chats || !m_outlineView)
        return;
    if (!m_outlineView->isItemExpanded(chats)) {
        expandRoot(chats);
        return;
    }
    bool passedSelected = false;
    for (const auto& node : chats->childNodes()) {
        auto item = itemOf(node);
        if (!item)
            continue;
        if (passedSelected && item->unreadCount() > 0) {
            selectNode(node);
            return;
        }
        if (item->isSelected())
            passedSelected = true;
    }
    for (const auto& node : chats->childNodes())
        if (auto item = itemOf(node); item && !item->isSelected() && item->unreadCount() >= 1) {
            selectNode(node);
            return;
        }
}

void VMChatWindowController::cellCliecked()
{
    const long row = m_outlineView ? m_outlineView->clickedRow() : -1;
    auto node = row >= 0 ? std::dynamic_pointer_cast<ui::TreeNode>(m_outlineView->itemAtRow(row)) : nullptr;
    if (!node)
        return;
    auto item = itemOf(node);
    if (m_isSearching) {
        if (item && item->friendInfo()) {
            cancelSearch();
            addSession(item->friendInfo()->JID().value_or(""), true);
        } else if (auto search = node->representedAs<VMChatTabSearchItemInfo>(); search && search->type() == 3) {
            base::RunLoop::main()->cancelPerforms(static_cast<const base::Object*>(this),
                                                  "doSomethingAfterControlTextDidEndEditing", base::Value());
            viewMoreSearchResult();
        }
        return;
    }
    if (!item)
        return;
    const uint64_t type = item->tabType();
    if (type == VMChatTabItemView::kContents) {
        selectNode(node);
    } else if (type == VMChatTabItemView::kRecentChatsHeader || type == VMChatTabItemView::kGroupsHeader) {
        const bool expanding = !m_outlineView->isItemExpanded(node);
        toggleRoot(node);
        if (expanding && type == VMChatTabItemView::kGroupsHeader)
            afterGroupsRootExpanded();
    } else {
        const std::string sessionID = sessionOf(node);
        auto messenger = ptmanagers::messengerAdapter();
        auto session = messenger ? messenger->getSessionByID(sessionID) : nullptr;
        if (const auto title = session ? session->getSessionTitle() : std::nullopt; title && !title->empty() && item->friendInfo())
            item->friendInfo()->setFriendName(title);
        auto chats = ptmanagers::chatMgr();
        if (auto single = chats ? chats->getSigleChatWindowController(sessionID) : nullptr) {
            if (auto singleWindow = single->window())
                singleWindow->makeKeyAndOrderFront();
            return;
        }
        if (!item->isSelected())
            selectNode(node);
    }
}

// The groups root just opened: when its row sits near the top, the list
// scrolls so that the row stays 30 points below the top.
void VMChatWindowController::afterGroupsRootExpanded()
{
    const long row = rowOf(getGroupsNode());
    if (row < 0 || !m_listScrollView)
        return;
    const ui::Rect rowRect = m_outlineView->rectOfRow(row);
    if (rowRect.minY() < 40)
        m_listScrollView->contentView()->scrollToPoint(ui::Point { 0, std::max(0.0, rowRect.minY() - 30) });
}

std::shared_ptr<ui::Menu> VMChatWindowController::getOutlineViewMenu(const base::Dictionary& info)
{
    const base::Value& sender = info["sender"];
    if (!m_outlineView || !sender.isObject() || sender.object().get() != static_cast<base::Object*>(m_outlineView.get()))
        return nullptr;
    const base::Value& row = info["row"];
    auto node = row.isNull() ? nullptr : std::dynamic_pointer_cast<ui::TreeNode>(m_outlineView->itemAtRow(static_cast<long>(row.longLongValue())));
    const uint64_t type = tabTypeOf(node);
    if (type != VMChatTabItemView::kOneToOne && type != VMChatTabItemView::kGroup)
        return nullptr;
    selectNode(node);
    auto pane = getChatController(sessionOf(node));
    return pane ? pane->getMyMenu() : nullptr;
}

// The chat window's session list as it scrolls and counts: unread counts on
// rows and on the collapsed chats root, the pill for unread chats above the
// visible area, the two floating rows, and the rows' notifications.
#include "chatwindows/VMChatWindowController.h"

#include "chatwindows/sessionlist/SessionListItems.h"

#include "base/Notification.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "chatlists/VMChatTabItemView.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/ClipView.h"
#include "ui/Window.h"

using chatwindows::itemOf;
using chatwindows::sessionOf;

namespace {

constexpr double kShortDelay = 0.2;
constexpr double kHoverDelay = 0.1;
constexpr double kSearchPresenceDelay = 0.5;
constexpr double kRootRowReach = 24;
constexpr double kChatRowReach = 36;

} // namespace

void VMChatWindowController::updateViewByNode(const NodeRef& node)
{
    const long row = rowOf(node);
    if (row < 0)
        return;
    if (auto view = std::dynamic_pointer_cast<VMChatGroupListBaseView>(m_outlineView->viewAtColumn(0, row, false)))
        view->updateUI();
}

void VMChatWindowController::updateFriend(const std::shared_ptr<VPFriend>& user, const NodeRef& root)
{
    if (!user || !root)
        return;
    for (const auto& node : root->childNodes()) {
        auto item = itemOf(node);
        if (item && item->friendInfo() && item->friendInfo()->JID() == user->JID()) {
            item->setFriendInfo(user);
            updateViewByNode(node);
        }
    }
}

void VMChatWindowController::updateNodeViewBySessionID(const std::string& sessionID)
{
    auto node = getNodeFromChatList(sessionID);
    if (!node)
        return;
    refreshRowUnread(node, sessionID);
    updateViewByNode(node);
}

void VMChatWindowController::cleanCellUnreadMessages(const std::string& sessionID)
{
    auto node = getNodeFromChatList(sessionID);
    auto item = itemOf(node);
    if (!item)
        return;
    auto messenger = ptmanagers::messengerAdapter();
    auto session = messenger ? messenger->getSessionByID(sessionID) : nullptr;
    item->setUnreadCount(session ? static_cast<int64_t>(session->getMarkedUnreadMsgCount()) : 0);
    if (item->friendInfo())
        item->friendInfo()->setMentionType(0);
    updateViewByNode(node);
}

void VMChatWindowController::updateCellUnreadMessages(const std::string& sessionID, int64_t unreadMsgCount)
{
    auto node = getNodeFromChatList(sessionID);
    auto item = itemOf(node);
    if (!item)
        return;
    item->setUnreadCount(unreadMsgCount);
    if (item->friendInfo())
        item->friendInfo()->setMentionType(0);
    updateViewByNode(node);
    updateUnreadMessagesView();
}

void VMChatWindowController::synchronizeUnreadMessage(const std::string& sessionID, int64_t count, int64_t markUnreadCount)
{
    auto node = getNodeFromChatList(sessionID);
    if (auto item = itemOf(node)) {
        item->setUnreadCount(count + markUnreadCount);
        updateViewByNode(node);
        updateUnreadMessagesView();
    }
    if (auto pane = getChatController(sessionID))
        pane->updateUnreadMessages(count);
}

int64_t VMChatWindowController::getTotalUnreadMessagesCount() const
{
    auto chats = getChatsNode();
    int64_t total = 0;
    if (chats)
        for (const auto& node : chats->childNodes())
            if (auto item = itemOf(node))
                total += item->unreadCount();
    return total;
}

void VMChatWindowController::updateRecentChatsNodeUnreadTip()
{
    auto chats = getChatsNode();
    auto item = itemOf(chats);
    if (!item || (m_outlineView && m_outlineView->isItemExpanded(chats)))
        return;
    item->setUnreadCount(getTotalUnreadMessagesCount());
    updateViewByNode(chats);
}

int64_t VMChatWindowController::getUnvisableUnreadMessagesCount() const
{
    auto chats = getChatsNode();
    auto rootItem = itemOf(chats);
    if (!rootItem || !m_outlineView)
        return 0;
    const ui::Rect visible = visibleListRect();
    if (!m_outlineView->isItemExpanded(chats)) {
        const long row = rowOf(chats);
        if (row < 0)
            return rootItem->unreadCount();
        return m_outlineView->rectOfRow(row).minY() + kRootRowReach < visible.minY() ? rootItem->unreadCount() : 0;
    }
    int64_t hidden = 0;
    for (const auto& node : chats->childNodes()) {
        auto item = itemOf(node);
        if (!item)
            continue;
        const long row = rowOf(node);
        if (row >= 0 && m_outlineView->rectOfRow(row).maxY() >= visible.minY() + kChatRowReach)
            break;
        hidden += item->unreadCount();
    }
    return hidden;
}

void VMChatWindowController::updateUnreadMessagesView()
{
    if (!m_newMessageRemindView)
        return;
    const int64_t count = getUnvisableUnreadMessagesCount();
    m_newMessageRemindView->setUnreadMessage(static_cast<uint64_t>(std::max<int64_t>(count, 0)));
    if (count <= 0) {
        m_newMessageRemindView->setHidden(true);
        return;
    }
    ui::Rect frame = m_newMessageRemindView->frame();
    frame.size.width = m_newMessageRemindView->getStringWidth();
    frame.origin.x = (listColumnWidth() - frame.size.width) / 2;
    m_newMessageRemindView->setFrame(frame);
    if (m_newMessageRemindView->isHidden()) {
        if (!m_isSearching)
            m_newMessageRemindView->setHidden(false);
    } else {
        m_newMessageRemindView->setNeedsDisplay(true);
    }
}

void VMChatWindowController::newMessageReceivedViewClicked(VMNewMessageReceivedView&)
{
    auto chats = getChatsNode();
    if (!chats || !m_outlineView || !m_listScrollView)
        return;
    if (!m_outlineView->isItemExpanded(chats)) {
        m_listScrollView->contentView()->scrollToPoint(ui::Point { 0, 0 });
        return;
    }
    for (const auto& node : chats->childNodes())
        if (auto item = itemOf(node); item && item->unreadCount() > 0) {
            scrollRowToVisible(std::max(rowOf(node), 0L));
            return;
        }
}

void VMChatWindowController::itemDidExpand(ui::OutlineView&, const ui::OutlineItem& outlineItem)
{
    auto node = std::dynamic_pointer_cast<ui::TreeNode>(outlineItem);
    if (m_isShowContents)
        schedule("updateFloatBottomViewVisableState", kShortDelay, [this] { updateFloatBottomViewVisableState(); });
    schedule("updateUnreadMessagesView", kShortDelay, [this] { updateUnreadMessagesView(); });
    const long selected = getSelectedRowIndex();
    const long groupsRow = rowOf(getGroupsNode());
    const long contentsStep = m_isShowContents ? 1 : 0;
    if (sessionOf(node) == kChats) {
        if (auto item = itemOf(node))
            item->setUnreadCount(0);
        updateViewByNode(node);
        if (selected >= 1 && selected < groupsRow)
            delayScrollRowToVisable(selected + 1 + contentsStep);
        return;
    }
    if (groupsRow >= 0 && groupsRow < selected)
        delayScrollRowToVisable(selected + contentsStep);
    if (auto groups = getGroupsNode(); groups && groups->isLeaf()) {
        addAllGroups();
        if (m_outlineView)
            m_outlineView->reloadData();
    }
}

void VMChatWindowController::itemDidCollapse(ui::OutlineView&, const ui::OutlineItem& outlineItem)
{
    auto node = std::dynamic_pointer_cast<ui::TreeNode>(outlineItem);
    updateFloatBottomViewVisableState();
    schedule("updateUnreadMessagesView", kShortDelay, [this] { updateUnreadMessagesView(); });
    if (sessionOf(node) == kChats) {
        if (auto item = itemOf(node))
            item->setUnreadCount(getTotalUnreadMessagesCount());
        updateViewByNode(node);
        return;
    }
    scrollRowToVisible(getSelectedRowIndex());
}

void VMChatWindowController::delayScrollRowToVisable(long row)
{
    schedule("delayScrollRowToVisable:", kShortDelay, [this, row] { scrollRowToVisible(row); });
}

void VMChatWindowController::scrollViewFramDidChange()
{
    if (!m_listScrollView)
        return;
    const ui::Rect box = m_listScrollView->bounds();
    const bool flipped = m_listScrollView->isFlipped();
    auto place = [&](const std::shared_ptr<VMChatTabItemView>& row, double fromBottom) {
        if (row)
            row->setFrame(ui::Rect(0, flipped ? box.size.height - fromBottom - kFloatRowHeight : fromBottom,
                                   box.size.width, kFloatRowHeight));
    };
    place(m_floatBottomView, 0);
    place(m_floatGroupView, m_isShowContents ? kFloatRowHeight : 0);
    if (!m_isSearching)
        schedule("updateFloatBottomViewVisableState", kShortDelay, [this] { updateFloatBottomViewVisableState(); });
}

void VMChatWindowController::updateFloatBottomViewVisableState()
{
    if (m_isSearching || !m_outlineView)
        return;
    const ui::Rect visible = visibleListRect();
    const double visibleBottom = visible.minY() + visible.size.height;
    // A real row stands in its floating row's place when it reaches into the visible area.
    auto rowShown = [&](const NodeRef& root, double offset) {
        const long row = rowOf(root);
        return row >= 0 && !(m_outlineView->rectOfRow(row).minY() + offset > visibleBottom);
    };
    if (m_floatGroupView)
        m_floatGroupView->setHidden(rowShown(getGroupsNode(), m_isShowContents ? 60 : 30));
    if (!m_isShowContents || !m_floatBottomView)
        return;
    auto contents = getContentsNode();
    auto contentsItem = itemOf(contents);
    const bool realRowShown = rowShown(contents, kFloatRowHeight);
    m_floatBottomView->setHidden(realRowShown);
    if (realRowShown && contentsItem && contentsItem->isSelected())
        selectViewByNode(contents);
    else if (!realRowShown && contentsItem && contentsItem->isSelected())
        m_floatBottomView->selectView();
}

void VMChatWindowController::boundsDidChange(const base::Notification& notification)
{
    if (m_isSearching) {
        schedule("getVisableSearchResultPresence", kSearchPresenceDelay, [this] { getVisableSearchResultPresence(); });
        return;
    }
    const base::Object* sender = notification.object().isObject() ? notification.object().object().get() : nullptr;
    const bool fromList = sender && ((m_listScrollView && sender == m_listScrollView->contentView().get())
                                     || sender == m_outlineView.get());
    if (!fromList)
        return;
    schedule("updateUnreadMessagesView", kShortDelay, [this] { updateUnreadMessagesView(); });
    updateFloatBottomViewVisableState();
    schedule("updateSelectedView:", kHoverDelay, [this] { updateSelectedHover(); });
}

// The row under the pointer after scrolling shows its hover.
void VMChatWindowController::updateSelectedHover()
{
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    if (!chatWindow || !m_outlineView)
        return;
    const ui::Point inWindow = chatWindow->mouseLocationOutsideOfEventStream();
    if (m_floatBottomView && !m_floatBottomView->isHidden()
        && ui::rectContainsPoint(m_floatBottomView->frame(),
                                 m_floatBottomView->superview()->convertPointFromView(inWindow, nullptr))) {
        m_floatBottomView->enteredView();
        return;
    }
    const long row = m_outlineView->rowAtPoint(m_outlineView->convertPointFromView(inWindow, nullptr));
    auto view = row >= 0 ? std::dynamic_pointer_cast<VMChatGroupListBaseView>(m_outlineView->viewAtColumn(0, row, false)) : nullptr;
    if (view)
        view->enteredView();
    else
        VMChatGroupListBaseView::existedLastEnteredView();
}

namespace {

const std::string* stringObject(const base::Notification& notification) { return notification.object().string(); }

} // namespace

void VMChatWindowController::floatGroupClicked(const base::Notification& notification)
{
    const std::string* sessionID = stringObject(notification);
    if (!sessionID)
        return;
    if (*sessionID == kChats) {
        toggleRoot(getChatsNode());
    } else if (*sessionID == kGroups) {
        auto groups = getGroupsNode();
        if (!groups || !m_outlineView)
            return;
        if (m_outlineView->isItemExpanded(groups)) {
            m_outlineView->collapseItem(groups);
            return;
        }
        m_outlineView->expandItem(groups);
        afterGroupsRootExpanded();
        const long selected = getSelectedRowIndex();
        if (rowOf(groups) < selected)
            scrollRowToVisible(selected + (m_isShowContents ? 1 : 0));
    } else if (*sessionID == kFloatContents) {
        setCurrentSessionID(kContents);
        selectContentTab(true);
        if (m_floatBottomView)
            m_floatBottomView->selectView();
    }
}

void VMChatWindowController::tabButtonClicked(const base::Notification& notification)
{
    const std::string* sessionID = stringObject(notification);
    if (!sessionID)
        return;
    if (*sessionID == kChats || *sessionID == kGroups)
        addNewGroupSession(*sessionID);
    else if (*sessionID == kContents || *sessionID == kFloatContents)
        addNewGroupSession(kContents);
    else
        removeSession(*sessionID, 0);
}

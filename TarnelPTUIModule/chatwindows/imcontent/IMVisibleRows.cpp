/*
 * Keeps the rows the user can see up to date, and pushes contact changes into every list that may
 * show the contact. Scroll and resize events arm delayed jobs on the panel's timer queue: one
 * collects the JIDs of the visible rows and subscribes to their presence, others put the hover
 * back under the pointer. Changes come in the other way: they are copied into the shared contact
 * records first, and the views are reloaded afterwards. The code owns no rows; it reads them
 * through the panel from the contacts tree, the chats list and the search results.
 */
#include "chatwindows/imcontent/IMVisibleRows.h"

#include <algorithm>

#include "VCommonUI/VMControlAdditions.h"
#include "VCommonUI/VMTableViewAdditions.h"
#include "chatlists/VMChatContactsRows.h"
#include "chatwindows/VMChatCreateGroupWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/VMPTRequestNotificationWindowController.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "chatwindows/imcontent/IMChatsList.h"
#include "chatwindows/imcontent/IMContactsTree.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "chatwindows/imcontent/IMSearchResults.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMChatTitleInfo.h"
#include "messaging/VMChatsItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/Cursor.h"
#include "ui/TabView.h"

namespace imcontent {

namespace {

// Copies the messenger's presence of the contact into the record; false
// when the messenger does not know the contact.
bool visibleRowsCopyPresence(VMMessengerAdapter& im, const std::shared_ptr<VPFriend>& info)
{
    // A null record ends up like an unknown contact, so callers can pass whatever a row yields
    // without checking it first.
    auto buddy = info ? im.getBuddyByJID(info->JID()) : nullptr;
    if (!buddy)
        return false;
    info->setPresence(buddy->imPresence);
    info->setCustomPresence(buddy->imPresenceStatus);
    info->setIsMobileOnline(buddy->isMobileOnline);
    info->setIsDesktopOnline(buddy->isDesktopOnline);
    return true;
}

// Gives the single person behind a search row. Titles and group chats give null, which
// visibleRowsCopyPresence turns into a no-op.
std::shared_ptr<VPFriend> visibleRowsPerson(const base::ObjectRef& item)
{
    if (auto contact = std::dynamic_pointer_cast<VMChatContactItemInfo>(item))
        return contact->friendInfo();
    auto chats = std::dynamic_pointer_cast<VMChatsItemInfo>(item);
    return chats && !chats->isGroup() ? chats->friendInfo() : nullptr;
}

} // namespace

IMVisibleRows::IMVisibleRows(VMPTIMContentViewController& panel)
    : m_panel(panel)
{
}

// ---- Changed contacts ----

void IMVisibleRows::updateFriend(const std::shared_ptr<VPFriend>& info)
{
    if (!info)
        return;
    m_panel.search().updateSearchResultWithFriendInfo(info);
    m_panel.chats().updateHistoryChat(info);
    m_panel.tree().updateFriendEverywhere(info);
    for (auto* window : m_panel.visibleGroupWindows())
        window->updateUser(info);
    if (auto* window = m_panel.visibleRequestWindow())
        window->reloadData();
}

// Presence is written into the records before each view reloads, because a reloaded row draws from
// its record. Without a messenger nothing is touched, not even the open windows.
void IMVisibleRows::updateAllContactsPresence()
{
    VMMessengerAdapter* im = messenger();
    if (!im)
        return;
    // The tree is walked two levels deep: groups under the root, then their members. A member node
    // that carries no contact is skipped by the copy helper.
    for (const auto& group : m_panel.tree().root()->childNodes())
        for (const auto& member : group->childNodes())
            visibleRowsCopyPresence(*im, IMContactsTree::friendOf(member));
    if (auto outline = m_panel.outline())
        outline->reloadData();
    for (const auto& row : m_panel.chats().rows())
        if (!row->isGroup())
            visibleRowsCopyPresence(*im, row->friendInfo());
    if (auto table = m_panel.chatsView())
        table->reloadData();
    // An empty search field means no results are on show, so the search records and their table
    // are left alone.
    if (m_panel.searchFieldHasText()) {
        for (const auto& item : m_panel.search().rows())
            visibleRowsCopyPresence(*im, visibleRowsPerson(item));
        if (auto table = m_panel.searchResultView())
            table->reloadData();
    }
    for (auto* window : m_panel.visibleGroupWindows())
        window->updateAllContactsPresence();
    if (auto* window = m_panel.visibleRequestWindow())
        window->reloadData();
    if (auto chat = ptmanagers::chatMgr())
        chat->updateAllContactsPresence();
}

void IMVisibleRows::blockedUserUpdate(const IDs& jids)
{
    IMContactsTree& tree = m_panel.tree();
    for (const auto& jid : jids) {
        // The same contact can sit in several groups, so the search goes on after the first hit. A
        // negative index means that this group does not hold the contact.
        for (const auto& group : tree.root()->childNodes())
            if (const int64_t index = tree.indexOfContact(jid, group); index >= 0)
                tree.updateNodeView(group->childAt(static_cast<size_t>(index)));
        m_panel.chats().updateRowView(m_panel.chats().indexOfJID(jid));
    }
}

// ---- Presence of the visible rows ----

void IMVisibleRows::tryToUpdateVisableBuddiesVCard()
{
    // A panel that is offline or in no window arms no timer; the next scroll or tab change tries
    // again.
    auto view = m_panel.view();
    if (!m_panel.isOnline() || !view || !view->window())
        return;
    // m_presence is shared by all callers of this method, whichever list scrolled. The job looks
    // up the visible rows when it runs, not when it is armed, so it sees where the scrolling
    // ended.
    rearm(m_panel.delayed(), m_presence, kPresenceDelay, [this] { getVisableUsersPresence(); });
}

std::pair<long, long> IMVisibleRows::visibleRows(ui::TableView& table)
{
    return table.rowsInRect(table.visibleRect());
}

// Returns nothing when there is no messenger or no row is visible, but an empty list when rows are
// visible and none belongs to a person with a JID. It is more than a query: it subscribes to
// presence and, on the contacts tab, may enlarge the large groups.
std::optional<IMVisibleRows::IDs> IMVisibleRows::getVisableUsersPresence()
{
    VMMessengerAdapter* im = messenger();
    if (!im)
        return std::nullopt;
    IDs result;
    auto tabs = m_panel.mainTabView();
    auto shown = tabs ? tabs->selectedTabViewItem() : nullptr;
    // The search page covers both lists, so it is tested before the selected tab, which keeps its
    // value during a search.
    const bool searching = shown && tabs->indexOfTabViewItem(shown.get()) == VMPTIMContentViewController::kSearchTab;
    if (searching || m_panel.selectedTab() != VMPTIMContentViewController::kContactsTab) {
        auto table = searching ? m_panel.searchResultView() : m_panel.chatsView();
        const auto& items = m_panel.search().rows();
        const auto& chats = m_panel.chats().rows();
        // A missing table is given the range -1, 0, so that it leaves by the same test as a table
        // without visible rows.
        const auto [first, count] = table ? visibleRows(*table) : std::pair<long, long> { -1, 0 };
        if (first < 0 || count == 0)
            return std::nullopt;
        // The table may still count rows that its list no longer has, hence the size checks. With
        // first 10, count 5 and 12 chats, rows 10 and 11 are read and rows 12 to 14 yield no
        // contact.
        for (long row = first; row < first + count; ++row) {
            std::shared_ptr<VPFriend> info;
            // friendOfItem also answers for chats rows, so the cast comes first and lets only
            // contact rows through.
            if (searching && row < static_cast<long>(items.size()))
                info = std::dynamic_pointer_cast<VMChatContactItemInfo>(items[static_cast<size_t>(row)])
                    ? IMSearchResults::friendOfItem(items[static_cast<size_t>(row)])
                    : nullptr;
            else if (!searching && row < static_cast<long>(chats.size()) && !chats[static_cast<size_t>(row)]->isGroup())
                info = chats[static_cast<size_t>(row)]->friendInfo();
            if (info && info->JID())
                result.push_back(*info->JID());
        }
    } else if (!contactRowsPresence(result)) {
        // Only the presence of a value is tested here. An empty list is still a success, since the
        // JIDs themselves arrive through the reference parameter.
        return std::nullopt;
    }
    if (!result.empty())
        im->subscribeContactsPresence_v2(result, kPresenceSubscriptionType);
    return result;
}

// Relies on the caller having checked the messenger. Appends the JIDs of the visible contacts to
// result, and on the way refreshes their cards and pages in large groups.
std::optional<IMVisibleRows::IDs> IMVisibleRows::contactRowsPresence(IDs& result)
{
    VMMessengerAdapter* im = messenger();
    auto outline = m_panel.outline();
    const auto [first, count] = outline ? visibleRows(*outline) : std::pair<long, long> { -1, 0 };
    if (first < 0 || count == 0)
        return std::nullopt;
    IMContactsTree& tree = m_panel.tree();
    // Read once before the loop, so every row is compared with the same count even when several
    // large groups are visible.
    const int64_t showing = tree.largeGroupShowingCount();
    IDs large;
    bool needsMore = false;
    for (long row = first; row < first + count; ++row) {
        auto node = std::dynamic_pointer_cast<ui::TreeNode>(outline->itemAtRow(row));
        auto info = IMContactsTree::friendOf(node);
        if (!info)
            continue;
        // The card is refreshed before the group is looked at, so a contact whose parent has no
        // title still gets this, though it is left out of the presence list.
        im->refreshBuddyVCard(info->JID(), false);
        auto parent = node->parentNode();
        auto title = IMContactsTree::titleOf(parent);
        if (!title || !info->JID())
            continue;
        result.push_back(*info->JID());
        if (title->type() != IMContactsTree::kLargeGroup)
            continue;
        large.push_back(*info->JID());
        // With a showing count of 100, the member at index 99 is the last one shown; once it is
        // visible, more rows are wanted. A group of 60 never gets there.
        if (static_cast<int64_t>(parent->count()) >= showing && parent->indexOfChild(node.get()) == showing - 1)
            needsMore = true;
    }
    if (!large.empty())
        im->getBuddiesPresence(large, true);
    // Done after the loop, because a reload would shift the rows being walked. The count grows by
    // one step however many groups asked for it.
    if (needsMore) {
        tree.setLargeGroupShowingCount(showing + IMContactsTree::kLargeGroupMoreRows);
        outline->reloadData();
    }
    return result;
}

// Joins the panel's visible contacts with those of the open group windows. A window's JID is added
// only if it is not there yet: a, b from the panel and b, c from a window give a, b, c. The call
// carries the side effects of getVisableUsersPresence.
std::optional<IMVisibleRows::IDs> IMVisibleRows::visableUserJids()
{
    IDs jids = getVisableUsersPresence().value_or(IDs {});
    for (auto* window : m_panel.visibleGroupWindows())
        for (const auto& jid : window->visableUserJids().value_or(IDs {}))
            if (std::find(jids.begin(), jids.end(), jid) == jids.end())
                jids.push_back(jid);
    if (jids.empty())
        return std::nullopt;
    return jids;
}

// ---- Scrolling and hover ----

void IMVisibleRows::boundsDidChange()
{
    tryToUpdateVisableBuddiesVCard();
    // Scrolling moves rows under a resting pointer, so the hover has to be worked out again. The
    // scroll view is fetched when the job runs, as it may be gone by then.
    rearm(m_panel.delayed(), m_outlineHover, kScrollDelay, [this] {
        if (auto scroll = m_panel.outlineScrollView())
            updateSelectedView(*scroll);
    });
}

void IMVisibleRows::chatsBoundsDidChange()
{
    // The last-message job and the hover job have timers of their own, so arming one does not take
    // the other's place.
    rearm(m_panel.delayed(), m_lastMessage, kScrollDelay, [this] { m_panel.updateChatsListLastMessage(); });
    rearm(m_panel.delayed(), m_chatsHover, kScrollDelay, [this] {
        if (auto scroll = m_panel.chatsScrollView())
            updateSelectedView(*scroll);
    });
    tryToUpdateVisableBuddiesVCard();
}

void IMVisibleRows::searchBoundsDidChange()
{
    rearm(m_panel.delayed(), m_searchHover, kScrollDelay, [this] {
        if (auto scroll = m_panel.searchScrollView())
            updateSelectedView(*scroll);
    });
    tryToUpdateVisableBuddiesVCard();
}

// Null when the document view is missing or is not a table. The pointer owns nothing and is good
// only while the scroll view keeps its document.
ui::TableView* IMVisibleRows::tableOf(VMChatTestScrollView& scrollView)
{
    return dynamic_cast<ui::TableView*>(scrollView.documentView().get());
}

void IMVisibleRows::updateSelectedView(VMChatTestScrollView& scrollView)
{
    ui::TableView* table = tableOf(scrollView);
    // With a hidden pointer, or one outside the visible part, the selection stays as it was.
    if (ui::Cursor::isHidden() || !table)
        return;
    const ui::Point point = locationInView(*table);
    if (!ui::rectContainsPoint(table->visibleRect(), point))
        return;
    const long row = table->rowAtPoint(point);
    // A negative row, as for a pointer below the last row, has no view to mark as hovered, yet the
    // selection call below still receives it.
    if (row >= 0)
        if (auto view = std::dynamic_pointer_cast<VMChatGroupListBaseView>(table->viewAtColumn(0, row, false))) {
            view->setIsMouseHover(true);
            view->enteredView();
        }
    selectRowSafelyWithoutExtendingSelection(*table, row);
}

void IMVisibleRows::deselectedView(VMChatTestScrollView& scrollView)
{
    if (ui::TableView* table = tableOf(scrollView))
        table->deselectAll();
}

void IMVisibleRows::selectionDidChange(ui::TableView& table)
{
    const long row = table.selectedRow();
    if (row < 0) {
        // With no row selected there is no view to ask, so the call goes to the class, not to a
        // row's view.
        VMChatGroupListBaseView::existedLastEnteredView();
        return;
    }
    auto view = std::dynamic_pointer_cast<VMChatGroupListBaseView>(table.viewAtColumn(0, row, false));
    // updateSelectedView enters the view before it selects the row; the entered() test keeps this
    // handler from entering it a second time.
    if (view && !view->entered())
        view->enteredView();
}

// The row's view class decides, not its item: section titles of the search cannot be selected,
// while a row without a view can.
bool IMVisibleRows::shouldSelectRow(ui::TableView& table, long row)
{
    return !std::dynamic_pointer_cast<VMChatSearchTitleView>(table.viewAtColumn(0, row, true));
}

} // namespace imcontent

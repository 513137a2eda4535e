/*
 * Keeps the rows of the recent chats table and applies the events that change them.
 * updateHistoryChatList rebuilds m_chatsInfo from a list of chats and slots in at most one row for
 * contact requests, placed by time. Smaller updates find a row by JID and refresh just its view.
 * Changed unread counts go out as a notification and a badge label. The table, search, tree and
 * delayed calls are all reached through the panel passed to the constructor.
 */
#include "chatwindows/imcontent/IMChatsList.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatGroupListBaseView.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/VMPTRequestNotificationWindowController.h"
#include "chatwindows/imcontent/IMContactsTree.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "chatwindows/imcontent/IMSearchResults.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMChatsItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VMSubscribeRequestAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/VPUserNotificationChatMgr.h"
#include "phone/VMCallHistoryHelper.h"
#include "ui/Window.h"

namespace imcontent {

namespace {

// System versions from this one on show a user notification for a request.
constexpr int kChatsListNoticeSystemVersion = 8;

// Received and waiting, sent and accepted, sent and declined: the events
// the request row stands for.
bool chatsListShowsRequest(const VMSubscribeRequestAdapter& request)
{
    const int32_t status = request.requestStatus();
    const int32_t type = request.requestType();
    // A request that was sent and is still waiting (status 0, type 1) does not qualify, although
    // eventText has a wording for it.
    return (status == 0 && type == 0) || (status == 1 && type == 1) || (status == 2 && type == 1);
}

// An unknown buddy or missing name gives an empty string, so callers can join the result to other
// text without a test.
std::string chatsListScreenName(VMMessengerAdapter& im, const std::optional<std::string>& jid)
{
    auto buddy = im.getBuddyByJID(jid);
    return buddy ? buddy->getScreenName().value_or("") : std::string();
}

} // namespace

IMChatsList::IMChatsList(VMPTIMContentViewController& panel)
    : m_panel(panel)
{
}

std::string IMChatsList::eventText(int32_t status, int32_t type)
{
    // Both tables are indexed by status, and the English text is itself the localization key.
    // Status 2 gives "declined your contact request" for type 1 and the received wording for other
    // types.
    static constexpr const char* kSent[] = { "contact request sent  - Waiting for approval",
                                             "accepted your contact request", "declined your contact request" };
    static constexpr const char* kReceived[] = { "requests to add you as a contact",
                                                 "has been added to your contact list",
                                                 "requests to add you as a contact - Declined" };
    // Checked before the tables are indexed; a status outside 0 to 2 gives an empty text.
    if (status < 0 || status > 2)
        return {};
    return VPBundleHelper::localizedString(type == 1 ? kSent[status] : kReceived[status]);
}

// ---- Rebuilding ----

void IMChatsList::updateHistoryChatList(const FriendList& chats)
{
    VMMessengerAdapter* im = messenger();
    // Returning before the clear leaves the rows already shown untouched.
    if (!im || im->isIMChatDisabled())
        return;
    // Has to be read before the clear; it decides at the end whether the first-fill work is
    // needed.
    const bool wasEmpty = m_chatsInfo.empty();
    m_chatsInfo.clear();
    // An unread request brings back a request row that was removed earlier. This must come before
    // the tests of m_removedNotifications below.
    if (im->getUnreadRequestCount() > 0)
        setRemovedAndStore(false);
    auto request = pickRequest();
    // The request's time as a plain date and a flag (an optional here makes
    // GCC's optimiser warn that its value may be read uninitialised).
    const bool hasRequestTime = request && request->timeStamp();
    const base::Date requestTime = hasRequestTime ? *request->timeStamp() : base::Date();
    bool placed = false;
    auto chat = ptmanagers::chatMgr();
    for (const auto& info : chats) {
        if (!info)
            continue;
        // The request goes in front of the first chat that is older or has no time. With a request
        // from 10:00 and chats from 11:00, 9:00 and 8:00 it lands at index 1. Nothing is sorted
        // here, so the position makes sense only if the chats arrive newest first.
        if (!placed && hasRequestTime && !m_removedNotifications
            && (!info->time() || requestTime.timeIntervalSinceDate(*info->time()) > 0)) {
            // Fetched again through the index that pickRequest stored. If it is gone no row is
            // added, and placed is still set so that later chats do not try again.
            if (auto again = im->getSubscribeRequestAt(static_cast<int32_t>(request->index())); again && again->hasRequest())
                insertSystemNotificationItem(again, m_chatsInfo.size());
            placed = true;
        }
        // Zeroed for each chat because chatRow writes them only when the chat has a session.
        int64_t unread = 0;
        int64_t marked = 0;
        m_chatsInfo.push_back(chatRow(info, unread, marked));
        if (chat)
            chat->synchronizeUnreadMessage(info->JID().value_or(""), unread, marked);
    }
    // Done after the loop, once the counts of all listed chats have been passed to the chat
    // manager.
    if (auto window = chat ? chat->chatWindowController() : nullptr)
        window->updateRecentChatsNodeUnreadTip();
    // Reached when no chat was older than the request, or when there are no chats at all; the row
    // then goes last.
    if (!placed && hasRequestTime && !m_removedNotifications)
        insertSystemNotificationItem(request, m_chatsInfo.size());
    updateUnreadMessageUI();
    reloadTable();
    const FriendList groups = im->getAllGroups();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        const auto& jid = (*it) ? (*it)->JID() : std::nullopt;
        // Only groups saved to the contacts go on to the tree.
        if (!jid || !im->isSavedGroupToContacts(jid) || !im->isGroupID(jid))
            continue;
        // A negative location means there is nothing to insert. In that case the member list is
        // requested instead, provided the session's group reports no members and the connection is
        // good.
        const int64_t at = m_panel.tree().getSessionInsertLocation(*jid);
        if (at >= 0) {
            m_panel.tree().insertSession(*jid, at, false);
            continue;
        }
        auto session = im->getSessionByID(jid);
        auto group = session ? session->getSessionGroup() : nullptr;
        if (group && group->getBuddyCount() == 0 && im->isConnectionGood())
            im->refreshGroupMemberList(jid);
    }
    // Last messages and contact cards are requested only when the list was empty before, not on
    // each later rebuild.
    if (wasEmpty) {
        m_panel.delayed().afterDelay(kFirstFillLastMessageDelay, [this] { updateChatsListLastMessage(); });
        m_panel.tryToUpdateVisableBuddiesVCard();
    }
}

// Returns the first request that qualifies for the row, in the messenger's order, or null. Without
// a messenger the count is zero and the loop does not run.
std::shared_ptr<VMSubscribeRequestAdapter> IMChatsList::pickRequest()
{
    VMMessengerAdapter* im = messenger();
    const uint32_t count = im ? im->getSubscribeRequestCount() : 0;
    for (uint32_t i = 0; i < count; ++i) {
        auto request = im->getSubscribeRequestAt(static_cast<int32_t>(i));
        if (request && request->hasRequest() && chatsListShowsRequest(*request)) {
            // updateHistoryChatList uses this index to fetch the same request again.
            request->setIndex(i);
            return request;
        }
    }
    return nullptr;
}

// Builds one row and reports the two unread counts through its reference arguments. The messenger
// is used without a test, so the caller must have made sure it exists, as updateHistoryChatList
// does.
IMChatsList::Row IMChatsList::chatRow(const FriendRef& info, int64_t& unread, int64_t& marked)
{
    VMMessengerAdapter* im = messenger();
    Row row = VMChatsItemInfo::init();
    row->setFriendInfo(info);
    row->setIsGroup(im->isGroupID(info->JID()));
    if (auto session = im->getSessionByID(info->JID())) {
        unread = static_cast<int64_t>(session->getUnreadMessageCount());
        marked = static_cast<int64_t>(session->getMarkedUnreadMsgCount());
        // The row shows the sum, so 3 unread and 2 marked messages appear as 5, while the caller
        // gets the two numbers separately.
        row->setUnreadCount(unread + marked);
        auto group = row->isGroup() ? session->getSessionGroup() : nullptr;
        if (group)
            row->setIsE2E(group->isForceE2E());
    }
    m_panel.search().updateSearchResultWithChatsInfo(row);
    return row;
}

// Dresses the request up as a friend record with the reserved kRequestJID, so it can sit among the
// chats and be found by indexOfJID and removed by removeChatSession like them.
void IMChatsList::insertSystemNotificationItem(const std::shared_ptr<VMSubscribeRequestAdapter>& request, size_t index)
{
    VMMessengerAdapter* im = messenger();
    if (!request || !im)
        return;
    auto info = VPFriend::init();
    info->setJID(std::string(kRequestJID));
    info->setFriendName(VPBundleHelper::localizedString("System Notification"));
    info->setCustomMessage(chatsListScreenName(*im, request->requestID()) + " "
                           + eventText(request->requestStatus(), request->requestType()));
    info->setPhotoUrl(std::string());
    info->setRemotePhotoUrl(std::string());
    info->setTime(request->timeStamp());
    Row row = VMChatsItemInfo::init();
    row->setIsRequest(true);
    row->setUnreadCount(im->getUnreadRequestCount());
    row->setFriendInfo(info);
    // The index is capped at the size, since inserting past the end is undefined: 5 in a list of 3
    // becomes 3, an append.
    m_chatsInfo.insert(m_chatsInfo.begin() + static_cast<long>(std::min(index, m_chatsInfo.size())), row);
}

// ---- Single rows ----

long IMChatsList::indexOfJID(const std::string& jid) const
{
    for (size_t i = 0; i < m_chatsInfo.size(); ++i) {
        const auto& info = m_chatsInfo[i]->friendInfo();
        if (info && info->JID() && *info->JID() == jid)
            return static_cast<long>(i);
    }
    // Callers can hand this on to updateRowView, which ignores negative rows.
    return -1;
}

void IMChatsList::updateRowView(long row)
{
    auto table = m_panel.chatsView();
    if (!table || row < 0 || row >= table->numberOfRows())
        return;
    // A row with no view yet, or with one of another type, is skipped.
    if (auto view = std::dynamic_pointer_cast<VMChatGroupListBaseView>(table->viewAtColumn(0, row, false)))
        view->updateUI();
}

void IMChatsList::updateHistoryChat(const FriendRef& info)
{
    if (!info || !info->JID() || m_panel.searchFieldHasText() || m_chatsInfo.empty())
        return;
    const long index = indexOfJID(*info->JID());
    if (index < 0)
        return;
    const Row& row = m_chatsInfo[static_cast<size_t>(index)];
    // The message text is carried over from the old record before the swap, as the row drops its
    // reference to that record on the next line.
    info->setCustomMessage(row->friendInfo()->customMessage());
    row->setFriendInfo(info);
    updateRowView(index);
}

void IMChatsList::updateHistoryChatWithJid(const std::string& jid)
{
    if (jid.empty() || m_panel.searchFieldHasText())
        return;
    // The stored data stays as it is; the row's view just draws itself again.
    updateRowView(indexOfJID(jid));
}

// ---- Unread total and last messages ----

void IMChatsList::updateUnreadMessageUI()
{
    VMMessengerAdapter* im = messenger();
    // Covers messages and contact requests. With 4 unread messages, 1 request and 2 missed calls,
    // the notification carries 5 while the badge below shows 7.
    const int64_t total = im ? static_cast<int64_t>(im->getTotalUnreadMessageCount() + im->getUnreadRequestCount()) : 0;
    // Posted before the main window is looked up, so observers get the total even when there is no
    // window to badge.
    base::NotificationCenter::defaultCenter()->post(kUnreadChangedNotification, {},
                                                    base::Dictionary { { "messageNumber", base::Value(total) } });
    auto main = ptmanagers::mainWindowController();
    if (!main)
        return;
    auto history = ptmanagers::callHistoryHelper();
    const int64_t missed = history ? history->getMissedCallInCount() : 0;
    main->setBadgeLabel(std::to_string(total + missed));
}

void IMChatsList::updateChatsListLastMessage()
{
    VMMessengerAdapter* im = messenger();
    auto table = m_panel.chatsView();
    if (!im || !table)
        return;
    const auto [first, count] = table->rowsInRect(table->visibleRect());
    std::vector<std::string> jids;
    // Limited to visible rows to keep the query small. The last test guards against a table that
    // still reports more rows than m_chatsInfo holds.
    for (long row = first; row >= 0 && row < first + count && row < static_cast<long>(m_chatsInfo.size()); ++row) {
        const auto& info = m_chatsInfo[static_cast<size_t>(row)]->friendInfo();
        if (info && info->JID() && !info->JID()->empty())
            jids.push_back(*info->JID());
    }
    if (!jids.empty())
        im->searchSessionLastMessageCtx(jids);
}

// ---- Opening and removing ----

void IMChatsList::openChat(const FriendRef& info)
{
    VMMessengerAdapter* im = messenger();
    if (!info || (im && im->isIMChatDisabled()) || info->isVelaRoom())
        return;
    // Pending contacts are refused on the contacts tab only; from another tab the same contact
    // goes through.
    if (m_panel.selectedTab() == VMPTIMContentViewController::kContactsTab && info->isPending())
        return;
    // The chat is not opened here directly; observers of this notification receive the JID and act
    // on it.
    base::NotificationCenter::defaultCenter()->post(
        "FriendDoubleClick", base::Value(std::static_pointer_cast<base::Object>(m_panel.shared_from_this())),
        base::Dictionary { { "JID", base::Value(info->JID().value_or("")) } });
}

void IMChatsList::removeChatSession(const std::string& jid, bool withDeleteDBAndCached)
{
    VMMessengerAdapter* im = messenger();
    // The request row has no session to delete. It is hidden through the stored flag, and its
    // requests are marked as read.
    if (jid == kRequestJID) {
        setRemovedAndStore(true);
        if (im)
            im->setAllRequestAsRead();
    } else {
        // If the deletion fails, the row, the search and the chat window all stay as they are.
        if (!im || !im->deleteSession(jid, withDeleteDBAndCached))
            return;
        if (auto chat = ptmanagers::chatMgr())
            chat->closeSessionWindow(jid);
    }
    if (m_panel.searchFieldHasText())
        m_panel.clearSearch();
    if (const long index = indexOfJID(jid); index >= 0) {
        m_chatsInfo.erase(m_chatsInfo.begin() + index);
        reloadTable();
        m_panel.tree().saveOrRemoveGroup(jid, false);
    }
    // Runs even when no row was found, because deleting a session or reading the requests can
    // change the total by itself.
    updateUnreadMessageUI();
}

void IMChatsList::reloadTable()
{
    if (auto table = m_panel.chatsView())
        table->reloadData();
}

// Sets the flag in memory for the next rebuild and stores it under its key in one step, so the two
// do not drift apart.
void IMChatsList::setRemovedAndStore(bool removed)
{
    m_removedNotifications = removed;
    storeFlag(kRemovedNotificationsKey, removed);
}

// ---- Contact requests ----

void IMChatsList::notifyRequestEvent(const std::string& jid, const char* textKey)
{
    VMMessengerAdapter* im = messenger();
    // A new event makes the request row eligible again, even if it had been removed.
    setRemovedAndStore(false);
    if (im)
        im->refreshBuddyVCard(jid, true);
    // With the request window already visible the user can see the event, so the requests are
    // marked as read before the window reloads.
    if (auto* window = m_panel.visibleRequestWindow()) {
        if (im)
            im->setAllRequestAsRead();
        window->reloadData();
    }
    m_panel.delayed().afterDelay(kRequestNoticeDelay, [] { refreshSessionList(); });
    if (VPPTUtilHelper::sharedHelper()->getSystemVersion() < kChatsListNoticeSystemVersion)
        return;
    const std::string content = VPBundleHelper::localizedString(textKey);
    // jid and content are captured by value because the caller's strings may be gone when the
    // delay ends. The buddy's name is looked up only then.
    m_panel.delayed().afterDelay(kRequestNoticeDelay, [this, jid, content] { showRequestWithInfo(jid, content); });
}

// The quiet counterpart of notifyRequestEvent: it refreshes the contact card and an open request
// window, without a notice or a change to the read state.
void IMChatsList::notifySubscribeRequestUpdated(const std::string& jid)
{
    if (VMMessengerAdapter* im = messenger())
        im->refreshBuddyVCard(jid, true);
    if (auto* window = m_panel.visibleRequestWindow())
        window->reloadData();
}

void IMChatsList::showSysNotificationWindow()
{
    if (auto* window = m_panel.ensureRequestWindow()) {
        window->setPtViewController(m_panel.self<VMPTIMContentViewController>());
        window->reloadData();
        window->centerAndShow();
    }
    VMMessengerAdapter* im = messenger();
    // The read state is synchronized only if there was something unread and marking it succeeded.
    // The list and totals are refreshed afterwards so that they show the new counts.
    if (im && im->getUnreadRequestCount() > 0 && im->setAllRequestAsRead())
        im->syncAllSubScribeReqAsReaded();
    refreshSessionList();
    updateUnreadMessageUI();
}

void IMChatsList::showRequestWithInfo(const std::string& jid, const std::string& content)
{
    VMMessengerAdapter* im = messenger();
    // An unknown buddy gets no notice, since the text would begin without a name.
    if (jid.empty() || content.empty() || !im || !im->getBuddyByJID(jid))
        return;
    showNitificationWithString(chatsListScreenName(*im, jid) + " " + content);
}

void IMChatsList::showNitificationWithString(const std::string& text)
{
    auto chat = ptmanagers::chatMgr();
    // Only a chat manager of this type can show user notifications; with another type, or none,
    // the call does nothing.
    if (auto* notifying = dynamic_cast<VPUserNotificationChatMgr*>(chat.get()))
        notifying->showUserNotificationWithJID(kRequestJID, text);
}

// ---- Group meeting ----

void IMChatsList::startGroupMeet(const std::optional<std::string>& groupID)
{
    // Kept for onAlertConfirmed, which runs after the user has answered the sheet. A missing id is
    // stored as an empty string.
    m_groupMeetJID = groupID.value_or("");
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    if (!alert)
        return;
    alert->setAlertType(VMChatAlertWindowController::kGroupVideo);
    alert->setDelegate(&m_panel);
    alert->updateUI();
    auto view = m_panel.view();
    ui::WindowRef window = view ? view->window() : nullptr;
    // The alert is shown as a sheet, so both the panel's window and the alert's own must exist.
    if (window && alert->window())
        window->beginSheet(alert->window());
}

void IMChatsList::onAlertConfirmed()
{
    auto main = ptmanagers::mainWindowController();
    if (!main)
        return;
    // The members are looked up on confirmation, not when the alert opened, so changes made in
    // between count. If there is no list, an empty one is passed.
    main->startGroupVideoWithUsers(m_panel.getGroupUserIDsArray(m_groupMeetJID).value_or(std::vector<std::string> {}));
}

} // namespace imcontent

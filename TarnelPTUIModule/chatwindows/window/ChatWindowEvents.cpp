// The messenger's events as the chat window routes them: incoming messages
// to their pane and row (one re-sort of the list after a burst), changes of
// groups and contacts, going on or off line, and the broadcasts every pane gets.
#include "chatwindows/VMChatWindowController.h"

#include "chatwindows/sessionlist/SessionListItems.h"

#include "base/RunLoop.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatSearchListWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/Window.h"

using chatwindows::itemOf;

namespace {

// Turns messenger events into changes of panes, list rows and the window title. A session's pane
// and its row are looked up apart, since either can exist without the other, so handlers such as
// receiveMessage treat each on its own. Incoming messages feed the pane, make or move the row,
// refresh the unread marks and usually book a delayed sort. Changes that concern many panes go
// through forEachController, while rows are reached by walking the chats node and redrawn after
// their friend info is changed. goOnline and goOffline also drive the notify bar, and goOffline
// cuts the pane list down to the current session.
constexpr double kEventsSortDelay = 0.5;
// The newest subscription kind, for every one-to-one chat of the list.
constexpr int32_t kEventsPresenceType = 3;
// Own messages of these types open their session instead of only adding a row.
constexpr int32_t kEventsOpeningTypes[] = { 20, 24 };
constexpr int32_t kEventsGroupCreatedType = 21;

// The type is tested first, so the chat manager is asked only about messages of type 20 or 24.
// Without a chat manager, a panel or an own JID the answer is no.
bool eventsOpensSession(const VMMessageAdapter& message)
{
    const int32_t type = message.getMessageType();
    if (type != kEventsOpeningTypes[0] && type != kEventsOpeningTypes[1])
        return false;
    auto chats = ptmanagers::chatMgr();
    VMPTIMContentViewController* panel = chats ? chats->getIMViewController() : nullptr;
    const std::string me = panel ? panel->getMyJID() : std::string();
    // A missing sender reads as an empty string, which would equal an empty own JID, so that case
    // is ruled out before the two are compared.
    return !me.empty() && message.getSenderID().value_or("") == me;
}

} // namespace

void VMChatWindowController::scheduleSortChatsList()
{
    // schedule drops the sort still waiting under this key before booking a new one, so the delay
    // counts from the last message: messages at 0, 0.3 and 0.6 seconds give one sort at about 1.1
    // seconds.
    schedule("sortChatsList", kEventsSortDelay, [this] { sortChatsList(); });
}

// Four cases come from pane and row being there or not. With a pane, the pane takes the message
// and its row is moved or added; without one, the contact's card is refreshed and either the row
// is moved or a session is added. The message may be null on the path without a pane, where it is
// tested before use.
void VMChatWindowController::receiveMessage(const MessageRef& message, const std::string& sessionID,
                                            bool shouldScrollToEnd, bool isUnread)
{
    auto controller = getChatController(sessionID);
    auto row = getNodeFromChatList(sessionID);
    if (controller) {
        controller->receiveMessage(message, shouldScrollToEnd, isUnread);
        // A pane may be open while the list has no row for it. The row is added and the unread
        // marks refreshed here, and the early return leaves out the delayed sort.
        if (!row) {
            addTabInChatListForController(controller);
            updateUnreadMessagesView();
            updateRecentChatsNodeUnreadTip();
            return;
        }
        updateChatListLoactionWithSession(sessionID);
    } else {
        if (auto messenger = ptmanagers::messengerAdapter())
            messenger->refreshBuddyVCard(sessionID, true);
        if (row) {
            updateChatListLoactionWithSession(sessionID);
        } else {
            // A null message counts as not opening, so the session is still added, with false
            // passed on to addSession.
            const bool opens = message && eventsOpensSession(*message);
            addSession(sessionID, opens);
            // Type 21 is not one of the opening types, so opens is already false for it and the
            // group list gets its row whoever sent the message.
            if (!opens && message && message->getMessageType() == kEventsGroupCreatedType)
                addSessionToGroupListByOreder(sessionID, true);
            moveCellToTop(sessionID);
        }
    }
    updateUnreadMessagesView();
    updateRecentChatsNodeUnreadTip();
    scheduleSortChatsList();
}

// Works only for a session that has a pane; without one the list stays as it is.
void VMChatWindowController::updateChatListWhenISendMessage(const std::string& sessionID)
{
    auto controller = getChatController(sessionID);
    if (!controller)
        return;
    if (auto row = getNodeFromChatList(sessionID)) {
        updateChatListLoactionWithSession(sessionID);
        // The row is held as a node and not as a position, so it can still be selected after the
        // line above has moved it.
        selectViewByNode(row);
        return;
    }
    addTabInChatListForController(controller);
    scrollRowToVisible(0);
}

void VMChatWindowController::changeGroupChatNameWithId(const std::string& groupID, const std::string& newName)
{
    auto controller = getChatController(groupID);
    if (controller)
        controller->updateUI();
    // A group can stand in both the chats list and the groups list, so the new name is written to
    // the item of each row and each row is redrawn.
    for (const auto& row : { getNodeFromChatList(groupID), getNodeFromGroupList(groupID) }) {
        auto item = itemOf(row);
        if (item && item->friendInfo()) {
            item->friendInfo()->setFriendName(newName);
            updateViewByNode(row);
        }
    }
    // The title comes from the pane's windowName and not from newName, so a current group without
    // a pane leaves the title unchanged.
    if (controller && groupID == currentSessionID())
        if (auto chatWindow = isWindowLoaded() ? window() : nullptr)
            chatWindow->setTitle(controller->windowName());
}

void VMChatWindowController::updateUIWithSessionID(const std::string& sessionID)
{
    // The row is refreshed by session ID only when the group list call reports false, so one of
    // the two paths handles the list and the pane is updated after either.
    if (!addSessionToGroupListByOreder(sessionID, false))
        updateNodeViewBySessionID(sessionID);
    if (auto controller = getChatController(sessionID)) {
        controller->updateUI();
        if (controller->isGroupChat())
            controller->updateGroupUserList();
    }
}

// One contact can show in many places: group panes, the one-to-one pane, the title, search
// results, the chats list and the search popup. Each is updated in turn, and isOnlyPreseceChanged
// matters only to the group panes.
void VMChatWindowController::updateUserInfo(const FriendRef& user, bool isOnlyPreseceChanged)
{
    if (!user)
        return;
    const std::string jid = user->JID().value_or("");
    forEachController([&](VMChatViewController& controller) {
        // Group panes get the user without a membership test here, while a one-to-one pane is
        // matched by its session ID, which is the contact's JID.
        if (controller.isGroupChat()) {
            controller.updateGroupUser(user, isOnlyPreseceChanged);
        } else if (controller.sessionId() == jid) {
            controller.updateSingleChatUI();
            controller.updateHeaderInfoWithFriendInfo(user);
        }
    });
    // getChatController returns null for an empty ID, so a user without a JID cannot match an
    // empty current session here.
    if (auto current = getChatController(currentSessionID()); current && currentSessionID() == jid)
        if (auto chatWindow = isWindowLoaded() ? window() : nullptr)
            chatWindow->setTitle(current->windowName());
    // The search rows are a tree apart from the chats node, so while a search is on both need the
    // update.
    if (m_isSearching)
        updateFriend(user, m_searchNodes);
    updateFriend(user, getChatsNode());
    auto* popup = VMChatSearchListWindowController::sharedWindowController();
    // isWindowLoaded is asked before window(), so the popup's window is touched only once it
    // exists.
    if (popup && popup->isWindowLoaded() && popup->window()->isVisible())
        popup->updateContact(user);
}

// Only the current pane is refreshed, and only if it is a group. The rows are then brought up to
// date from the messenger's buddies, in the chats list and, during a search, in the results.
void VMChatWindowController::updateAllContactsPresence()
{
    if (auto current = getChatController(currentSessionID()); current && current->isGroupChat())
        current->updateAllContactsPresence();
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    auto refresh = [&](const NodeRef& root) {
        if (!root)
            return;
        for (const auto& node : root->childNodes()) {
            auto item = itemOf(node);
            auto person = item ? item->friendInfo() : nullptr;
            // Only rows of group type 0 carry a single contact's presence. A non-null person also
            // proves that item is non-null, which makes the second test valid.
            if (!person || item->groupType() != 0)
                continue;
            auto buddy = messenger->getBuddyByJID(person->JID());
            // A contact the messenger has no buddy for keeps the presence its row already shows.
            if (!buddy)
                continue;
            person->setPresence(buddy->imPresence);
            person->setCustomPresence(buddy->imPresenceStatus);
            person->setIsMobileOnline(buddy->isMobileOnline);
            person->setIsDesktopOnline(buddy->isDesktopOnline);
            updateViewByNode(node);
        }
    };
    refresh(getChatsNode());
    if (m_isSearching)
        refresh(m_searchNodes);
}

void VMChatWindowController::setOnline(bool online)
{
    if (online)
        goOnline();
    else
        goOffline();
}

void VMChatWindowController::goOnline()
{
    // Both kinds are tried because either bar may be up. These calls come before the early return,
    // so the bar is dealt with even when there is no messenger or chats node. Each may lead to
    // checkNotification, which can put up another bar.
    closeNotifyViewByType(VMChatNotifyView::kConnecting);
    closeNotifyViewByType(VMChatNotifyView::kNoConnection);
    auto messenger = ptmanagers::messengerAdapter();
    auto chats = getChatsNode();
    if (!messenger || !chats)
        return;
    // The JIDs are gathered first so that one subscription call covers the whole list, and an
    // empty list makes no call.
    std::vector<std::string> jids;
    for (const auto& node : chats->childNodes()) {
        auto item = itemOf(node);
        auto person = item ? item->friendInfo() : nullptr;
        // The test for a non-empty JID also proves the optional holds a value, which the next line
        // dereferences.
        if (person && item->groupType() == 0 && !person->JID().value_or("").empty())
            jids.push_back(*person->JID());
    }
    if (!jids.empty())
        messenger->subscribeContactsPresence_v2(jids, kEventsPresenceType);
}

// Only the current session keeps its pane; the others save their drafts and
// go (their tabs stay, and a later visit makes a new pane).
void VMChatWindowController::goOffline()
{
    const std::string current = currentSessionID();
    // Panes are erased while the list is walked from back to front, so the iterator moves on
    // either by ++ or by the result of erase, not by both.
    for (auto it = m_sessionViewControllers.rbegin(); it != m_sessionViewControllers.rend();) {
        // A copy of the reference keeps the pane alive until the end of this round, even after its
        // entry is erased.
        ViewControllerRef controller = *it;
        // With no current session, no pane qualifies and all of them are removed.
        if (controller && controller->sessionId() == current && !current.empty()) {
            controller->offline();
            ++it;
            continue;
        }
        if (controller) {
            // The draft is saved before cleanUp takes the pane apart.
            controller->saveDraft();
            controller->cleanUp();
        }
        // A reverse iterator's base lies one past its element, so std::next(it).base() is the
        // element itself. With panes A, B, C and it at B, B is erased, erase returns the place of
        // C, and the new reverse iterator reads A.
        it = std::make_reverse_iterator(m_sessionViewControllers.erase(std::next(it).base()));
    }
    if (auto chats = getChatsNode()) {
        for (const auto& node : chats->childNodes())
            if (auto item = itemOf(node); item && item->friendInfo()) {
                // Presence is set to 0 and marked as not synced before the row is redrawn;
                // goOnline later subscribes again for the contacts in the list.
                item->friendInfo()->setPresence(0);
                item->friendInfo()->setIsPresenceSynced(false);
                updateViewByNode(node);
            }
    }
    showNotifyViewWithType(VMChatNotifyView::kNoConnection);
    if (auto manager = ptmanagers::chatMgr())
        manager->closeAllSyncErrorInfo();
}

void VMChatWindowController::updateWindowStatus(int64_t status)
{
    forEachController([status](VMChatViewController& controller) { controller.updateWindowStatus(status); });
}

void VMChatWindowController::tryToCloseSynErrorNotification()
{
    forEachController([](VMChatViewController& controller) { controller.tryToCloseSynErrorNotification(); });
}

void VMChatWindowController::onSipCallStatus(int status)
{
    // Group panes are passed over. A status of 0 gives the button false and a nonzero one gives it
    // true.
    forEachController([status](VMChatViewController& controller) {
        if (!controller.isGroupChat())
            controller.updateSipCallButton(status != 0);
    });
}

void VMChatWindowController::noticeSipRegisterResult(int64_t result)
{
    forEachController([result](VMChatViewController& controller) {
        if (!controller.isGroupChat())
            controller.noticeSipRegisterResult(result);
    });
}

void VMChatWindowController::onCodeSnippetBundleDownloadSuccess()
{
    // The flag is added with OR, so flags a pane already has survive. Only the current pane is
    // refreshed at once.
    forEachController([](VMChatViewController& controller) {
        controller.setIChatViewFlag(controller.iChatViewFlag() | VMChatViewController::kRefreshCodeSnippetsFlag);
    });
    if (auto current = getChatController(currentSessionID()))
        current->refreshAllCodeSnippetMsg();
}

void VMChatWindowController::updateWebHookMessageForURL(const std::string& url, const ui::ImageRef& image)
{
    // The panes are all given the image, but only the current one is asked to redraw, and just the
    // part of its text in view.
    forEachController([&](VMChatViewController& controller) { controller.updateWebHookMessageForURL(url, image); });
    if (auto current = getChatController(currentSessionID()); current && current->textView())
        current->textView()->setNeedsDisplayInRect(current->textView()->visibleRect());
}

void VMChatWindowController::blockedUserUpdate(const std::string& jid)
{
    if (auto controller = getChatController(jid))
        controller->userBlockedUpdate();
    if (auto chats = getChatsNode())
        for (const auto& node : chats->childNodes())
            if (auto item = itemOf(node); item && item->friendInfo() && item->friendInfo()->JID().value_or("") == jid) {
                // The walk stops at the first row with this JID.
                updateViewByNode(node);
                return;
            }
}

void VMChatWindowController::updateUI()
{
    if (auto current = getChatController(currentSessionID())) {
        current->updateUI();
        current->tryToUpdateVisableBuddiesVCard();
    }
}

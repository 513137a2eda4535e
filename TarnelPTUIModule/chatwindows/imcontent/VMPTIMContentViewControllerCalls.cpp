/*
 * Passes calls from messaging events and chat panes to the collaborator holding the matching
 * state: the contacts tree, the visible rows, the chats list, the search results or the
 * connection. These forwarders dereference their collaborator directly, so those objects must be
 * in place before the first call arrives. The remaining methods look after neighbour windows,
 * which are made on first need through the m_makers factories, kept in members and reused. A
 * window that can't be made leaves its member null, and the methods that wanted it then do nothing
 * or return null.
 */
#include "chatwindows/VMPTIMContentViewController.h"

#include "chatwindows/VMChatCreateGroupWindowController.h"
#include "chatwindows/VMPTAddBuddyWindowController.h"
#include "chatwindows/VMPTRequestNotificationWindowController.h"
#include "chatwindows/VMPTUserOutlineView.h"
#include "chatwindows/imcontent/IMChatsList.h"
#include "chatwindows/imcontent/IMConnectionState.h"
#include "chatwindows/imcontent/IMContactsTree.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "chatwindows/imcontent/IMSearchResults.h"
#include "chatwindows/imcontent/IMVisibleRows.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMIMUserListEvents.h"
#include "ui/Screen.h"

// What the buddy-list events, the chat manager and the chat panes ask of the
// panel, handed to the collaborator that owns it, and the neighbour windows.
namespace {

// Both numbers feed the window's size and its centred origin in makeGroupWindow, so changing them
// here keeps the window centred.
constexpr double kIMContentGroupWindowWidth = 700;
constexpr double kIMContentGroupWindowHeight = 400;

} // namespace

// ---- Contact groups tree ----

void VMPTIMContentViewController::addGroupWithGroupID(const std::optional<std::string>& groupID,
                                                      const std::string& groupName, const FriendList& groupContacts,
                                                      bool isSession, bool isLargeGroup, int64_t index)
{
    m_tree->addGroup(groupID, groupName, groupContacts, isSession, isLargeGroup, index);
}

void VMPTIMContentViewController::cleanUpAllUesrContacts() { m_tree->cleanUpAllUesrContacts(); }
void VMPTIMContentViewController::fininshUpdateAllUserContacts() { m_tree->fininshUpdateAllUserContacts(); }
void VMPTIMContentViewController::addTipToGroup(const std::string& groupID) { m_tree->addTipToGroup(groupID); }
void VMPTIMContentViewController::removeTipToGroup(const std::string& groupID) { m_tree->removeTipToGroup(groupID); }
void VMPTIMContentViewController::setHasLargeGroup(bool hasLargeGroup) { m_tree->setHasLargeGroup(hasLargeGroup); }
bool VMPTIMContentViewController::hasLargeGroup() { return m_tree->hasLargeGroup(); }

void VMPTIMContentViewController::updateBuddyGroupNameWith(const std::string& groupID, const std::string& newName)
{
    m_tree->updateBuddyGroupNameWith(groupID, newName);
}

bool VMPTIMContentViewController::changeGroupNameWithSessionID(const std::string& sessionID, const std::string& newName)
{
    return m_tree->changeGroupNameWithSessionID(sessionID, newName);
}

void VMPTIMContentViewController::removeBuddyGroups(const IDs& groupIDs) { m_tree->removeBuddyGroups(groupIDs); }
bool VMPTIMContentViewController::removeAllGroupUsers(const std::string& groupID) { return m_tree->removeAllGroupUsers(groupID); }

void VMPTIMContentViewController::removeuserFromBuddyGroup(const std::string& groupID, const IDs& jids)
{
    m_tree->removeuserFromBuddyGroup(groupID, jids);
}

void VMPTIMContentViewController::onChatSessionUpdatedWithSessionId(const std::string& sessionID)
{
    m_tree->onChatSessionUpdatedWithSessionId(sessionID);
}

bool VMPTIMContentViewController::saveOrRemoveGroup(const std::string& groupID, bool isSave)
{
    return m_tree->saveOrRemoveGroup(groupID, isSave);
}

void VMPTIMContentViewController::addUsersWithBuddies(const std::vector<std::shared_ptr<VMBuddyAdapter>>& buddies,
                                                      const std::string& sessionID)
{
    m_tree->addUsersWithBuddies(buddies, sessionID);
}

bool VMPTIMContentViewController::removeUserWithJID(const std::string& jid, const std::string& sessionID)
{
    return m_tree->removeUserWithJID(jid, sessionID);
}

// Shares ownership of the very outline that the data source and click methods recognise by its
// address.
std::shared_ptr<ui::OutlineView> VMPTIMContentViewController::oulineView() { return m_outlineView; }

// ---- Presence and visible rows ----

void VMPTIMContentViewController::updateFriend(const FriendRef& user, bool) { m_visibleRows->updateFriend(user); }
void VMPTIMContentViewController::tryToUpdateVisableBuddiesVCard() { m_visibleRows->tryToUpdateVisableBuddiesVCard(); }
std::optional<VMPTIMContentViewController::IDs> VMPTIMContentViewController::visableUserJids() { return m_visibleRows->visableUserJids(); }

// ---- Chats list ----

void VMPTIMContentViewController::updateHistoryChatList(const FriendList& rows) { m_chats->updateHistoryChatList(rows); }
void VMPTIMContentViewController::updateHistoryChat(const FriendRef& row) { m_chats->updateHistoryChat(row); }
void VMPTIMContentViewController::updateHistoryChatWithJid(const std::string& jid) { m_chats->updateHistoryChatWithJid(jid); }
// Takes the same path as updateHistoryChatWithJid, with the session ID in place of the JID.
// Nothing is deleted at this level.
void VMPTIMContentViewController::cleanUpHistoryChatUserMessage(const std::string& sessionID) { m_chats->updateHistoryChatWithJid(sessionID); }
void VMPTIMContentViewController::updateUnreadMessageUI() { m_chats->updateUnreadMessageUI(); }
void VMPTIMContentViewController::updateChatsListLastMessage() { m_chats->updateChatsListLastMessage(); }
void VMPTIMContentViewController::openChat(const FriendRef& info) { m_chats->openChat(info); }
// Passes true for withDeleteDBAndCached, so a caller that wants false has to use the two-argument
// form.
void VMPTIMContentViewController::removeChatSession(const std::string& sessionID) { m_chats->removeChatSession(sessionID, true); }

void VMPTIMContentViewController::removeChatSession(const std::string& sessionID, bool withDeleteDBAndCached)
{
    m_chats->removeChatSession(sessionID, withDeleteDBAndCached);
}

void VMPTIMContentViewController::notifySubscribeRequest(const std::string& jid, const std::string&)
{
    // The second argument of this event is dropped. The three request events differ only in the
    // phrase they hand to notifyRequestEvent next to the JID.
    m_chats->notifyRequestEvent(jid, "requests to add you as a contact");
}

void VMPTIMContentViewController::notifySubscriptionAccepted(const std::string& jid)
{
    m_chats->notifyRequestEvent(jid, "accepted your contact request");
}

void VMPTIMContentViewController::notifySubscriptionDenied(const std::string& jid)
{
    m_chats->notifyRequestEvent(jid, "declined your contact request");
}

void VMPTIMContentViewController::notifySubscribeRequestUpdated(const std::string& jid) { m_chats->notifySubscribeRequestUpdated(jid); }
void VMPTIMContentViewController::showSysNotificationWindow() { m_chats->showSysNotificationWindow(); }
// The flag is held by the panel itself, not by a collaborator. Setting it raises and hides no
// alert here; it matters only where the member is read later.
void VMPTIMContentViewController::updateWithAlertModeChanged(bool alert) { m_alertWhenReceiveMessage = alert; }
void VMPTIMContentViewController::onAlertConfirmed(const base::Object*) { m_chats->onAlertConfirmed(); }

std::optional<VMPTIMContentViewController::IDs> VMPTIMContentViewController::getGroupUserIDsArray(const std::string& groupID)
{
    // Walks from the message helper to its sink wrapper to the user list events, and gives nil at
    // the first link that is absent. The answer comes from the events object rather than from
    // m_tree, and callers must tell nil apart from an empty list.
    auto helper = ptmanagers::imMessageHelper();
    auto bridge = helper ? helper->imSinkWrapper() : nullptr;
    auto events = bridge ? bridge->userListEvents() : nullptr;
    return events ? events->getGroupUserIDsArray(groupID) : std::nullopt;
}

// ---- Search ----

void VMPTIMContentViewController::updateSearchResult() { m_search->updateSearchResult(); }

void VMPTIMContentViewController::addSearchResultFromWeb(const FriendList& rows, const std::string& key)
{
    m_search->addSearchResultFromWeb(rows, key);
}

void VMPTIMContentViewController::onSearchBuddyBack(const std::string& key, const IDs& jids)
{
    // Results are handed over only while the add-contact window is on screen. An answer that
    // arrives before the window is made or after it is hidden is dropped, and the panel's own
    // search results are not touched.
    if (m_addBuddyController && m_addBuddyController->isWindowVisible())
        m_addBuddyController->onSearchBuddyBack(key, jids);
}

// ---- Connection ----

void VMPTIMContentViewController::connectReturn(uint32_t code) { m_connection->connectReturn(code); }
void VMPTIMContentViewController::startConnecting() { m_connection->startConnecting(); }
bool VMPTIMContentViewController::isOnline() const { return m_connection->isOnline(); }

// ---- Neighbour windows ----

std::vector<VMChatCreateGroupWindowController*> VMPTIMContentViewController::visibleGroupWindows() const
{
    // The pointers are borrowed: the two members keep ownership, so a caller must not hold on to
    // them past the life of those windows.
    std::vector<VMChatCreateGroupWindowController*> shown;
    // The new-group window is looked at first, so it precedes the chat window when both are
    // visible. The result is empty when neither has been made or both are hidden.
    for (const auto& window : { m_newGroupWindowController, m_newChatController })
        if (window && window->isWindowVisible())
            shown.push_back(window.get());
    return shown;
}

VMPTRequestNotificationWindowController* VMPTIMContentViewController::visibleRequestWindow() const
{
    // Null covers two cases, a window never made and one that is hidden. Unlike
    // ensureRequestWindow, this lookup makes nothing.
    return m_requestController && m_requestController->isWindowVisible() ? m_requestController.get() : nullptr;
}

VMPTRequestNotificationWindowController* VMPTIMContentViewController::ensureRequestWindow()
{
    // A window is made once and then reused. If no maker is set, or the maker returns null, the
    // member stays null, so the result is null and a later call tries again. Showing the window is
    // left to the caller.
    if (!m_requestController && m_makers.requestWindow)
        m_requestController = m_makers.requestWindow();
    return m_requestController.get();
}

// The member is taken by reference, so the same steps serve both the new-group and the new-chat
// window. Callers must test the member afterwards, since it can still be null.
void VMPTIMContentViewController::makeGroupWindow(std::shared_ptr<VMChatCreateGroupWindowController>& window, bool forChat)
{
    // An existing window is left exactly as it is, so a place the user moved it to survives the
    // next call.
    if (window || !m_makers.groupWindow)
        return;
    // The user's info is handed over only at creation. A window that already exists is not given a
    // newer m_myInfo here.
    window = m_makers.groupWindow(m_myInfo);
    if (!window)
        return;
    auto screen = ui::Screen::mainScreen();
    const ui::Rect frame = screen ? screen->frame() : ui::Rect();
    // Centres by halving the space left over: on a 1440 by 900 screen the origin is (1440 - 700) /
    // 2 = 370 and (900 - 400) / 2 = 250.
    window->setWindowFrame((frame.size.width - kIMContentGroupWindowWidth) / 2, (frame.size.height - kIMContentGroupWindowHeight) / 2,
                           kIMContentGroupWindowWidth, kIMContentGroupWindowHeight);
    // Runs once per window, because a reused one returned early above and was adjusted when it was
    // made.
    if (forChat)
        window->adjustToChatUI();
}

void VMPTIMContentViewController::createNewChatWithGroupID(const std::string& sessionID, const std::string& creatorID)
{
    makeGroupWindow(m_newChatController, true);
    if (!m_newChatController)
        return;
    // The window may be left over from an earlier session, so its data is loaded anew on each
    // call, before it is shown.
    m_newChatController->initDataWithGroupID(sessionID, creatorID);
    m_newChatController->hideList(true);
    m_newChatController->showWindow();
}

void VMPTIMContentViewController::createGroupWithFriendList(const FriendList& friends, const std::string& groupName,
                                                            const std::string& groupID, const std::string& creatorID,
                                                            bool isCreate)
{
    // A group window needs the user's own info, so without it nothing is made or refilled, not
    // even a window that already exists.
    if (!m_myInfo)
        return;
    makeGroupWindow(m_newGroupWindowController, false);
    if (!m_newGroupWindowController)
        return;
    // The contents are replaced on each call because the window is reused. The first responder is
    // reset only after the window is shown.
    m_newGroupWindowController->initDataWithGroupContacts(friends, groupName, groupID, creatorID, isCreate);
    m_newGroupWindowController->showWindow();
    m_newGroupWindowController->resetFistResponder(isCreate);
}

void VMPTIMContentViewController::groupCreatedWithGroupId(const std::string& groupID, const std::string& creatorID)
{
    // The new IDs matter only to a new-group window still on screen. A hidden one is given its IDs
    // by createGroupWithFriendList the next time it is opened, and the new-chat window is not
    // involved.
    if (!m_newGroupWindowController || !m_newGroupWindowController->isWindowVisible())
        return;
    m_newGroupWindowController->setCreatorId(creatorID);
    m_newGroupWindowController->setGroupID(groupID);
}

void VMPTIMContentViewController::newChat()
{
    // Must come first, because the test below reads m_myInfo and would otherwise judge an outdated
    // value. The request then goes to the chat manager; no window is opened directly here.
    updateMyInfo();
    if (auto chat = ptmanagers::chatMgr(); chat && m_myInfo)
        chat->newChat();
}

void VMPTIMContentViewController::newGroupChat()
{
    // As in newChat, m_myInfo is refreshed before it is tested, and the request is dropped without
    // a chat manager or user info.
    updateMyInfo();
    if (auto chat = ptmanagers::chatMgr(); chat && m_myInfo)
        chat->newGroup();
}

void VMPTIMContentViewController::addContact()
{
    // Made on the first request only. Later calls centre and show the same window again, and it is
    // also the one onSearchBuddyBack feeds.
    if (!m_addBuddyController && m_makers.addBuddyWindow)
        m_addBuddyController = m_makers.addBuddyWindow();
    if (m_addBuddyController)
        m_addBuddyController->centerAndShow();
}

// The chat window's sessions: one pane per shown session in a tab named by
// its session ID, the current session, opening and closing sessions, and the
// new-chat, new-group and all-files pseudo sessions.
#include "chatwindows/VMChatWindowController.h"

#include "chatwindows/sessionlist/SessionListItems.h"

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatTabItemView.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "base/RunLoop.h"
#include "chatwindows/creategroup/CreateGroupPanel.h"
#include "VCommonUI/VMMaxLengthTextField.h"
#include "chatwindows/VMChatContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/ScrollView.h"
#include "ui/TabView.h"
#include "ui/Window.h"

using chatwindows::itemOf;
using chatwindows::sessionOf;

namespace {

constexpr double kSessionSyncTimeOut = 30;

// Tells the IDs that stand for panes of the window itself from those of real chats. enterSession
// does not create a chat controller on demand for these.
bool sessionsIsPseudo(const std::string& sessionID)
{
    return sessionID == VMChatWindowController::kContents || sessionID == VMChatWindowController::kAddGroup
        || sessionID == VMChatWindowController::kAddChat;
}

void sessionsClosePopups(const ui::WindowRef& chatWindow)
{
    if (auto* popup = VMChatGroupListWindowController::defaultWindowController(); popup && chatWindow)
        popup->removeFromPrarentWindow(chatWindow);
}

} // namespace

// Keeps one tab per session ID: a known ID gets its view replaced, a new one is inserted at the
// front. With shouldShow false the tab is prepared and the selection is not asked to change.
void VMChatWindowController::setTabItemView(const ui::ViewRef& view, const std::string& sessionID, bool shouldShow)
{
    if (!m_chatsTab)
        return;
    const base::Value identifier(sessionID);
    const long index = m_chatsTab->indexOfTabViewItemWithIdentifier(identifier);
    ui::TabViewItemRef item = index >= 0 ? m_chatsTab->tabViewItemAtIndex(index) : nullptr;
    if (!item) {
        item = ui::TabViewItem::create(identifier);
        m_chatsTab->insertTabViewItem(item, 0);
    }
    item->setView(view);
    if (shouldShow)
        m_chatsTab->selectTabViewItem(item.get());
}

void VMChatWindowController::setCurrentSessionID(const std::string& sessionID)
{
    // Besides saving work, this ends a loop: enterSession calls updateViewController, which calls
    // back here with the ID being entered. For that to hold, the new ID must be stored before the
    // change is carried out.
    if (sessionID == m_currentSessionID)
        return;
    const std::string old = std::exchange(m_currentSessionID, sessionID);
    // An empty ID is only stored; the steps for leaving and entering a session do not run.
    if (!sessionID.empty())
        currentSessionChangedFrom(old, sessionID);
}

void VMChatWindowController::leaveSession(const std::string& oldSessionID)
{
    if (oldSessionID.empty())
        return;
    // What leaving means depends on the pane. The contents pane is kept but stops animating, the
    // new-chat pane is thrown away with its row, the new-group session loses only its row, and a
    // real chat is told that it is no longer active.
    if (oldSessionID == kContents) {
        if (m_contentViewController) {
            m_contentViewController->stopAnimationIfNeed();
            m_contentViewController->setIsVisable(false);
        }
    } else if (oldSessionID == kAddChat) {
        // The keyboard focus is released first, since the view holding it may be part of the pane
        // about to be removed.
        if (auto chatWindow = isWindowLoaded() ? window() : nullptr)
            chatWindow->makeFirstResponder(nullptr);
        removeTab(kAddChat, true);
        removeViewController(kAddChat, true);
    } else if (oldSessionID == kAddGroup) {
        removeTab(kAddGroup, false);
    } else if (auto controller = getChatController(oldSessionID)) {
        controller->sessionActiveChanged(false);
    }
}

// YES when the new session has a pane to show.
bool VMChatWindowController::enterSession(const std::string& newSessionID)
{
    // A session that already has a controller only needs its tab selected and to be told it is
    // active.
    if (auto controller = getChatController(newSessionID)) {
        if (m_chatsTab)
            m_chatsTab->selectTabViewItemWithIdentifier(base::Value(newSessionID));
        controller->sessionActiveChanged(true);
        return true;
    }
    // Without a controller, a pseudo session has nothing to show from here; selectContentTab and
    // addNewGroupSession put up their own views.
    if (sessionsIsPseudo(newSessionID))
        return false;
    // A row can exist without a pane, because addSession with shouldShow false adds only the row.
    // Its pane is made here, the first time the session becomes current.
    auto controller = createViewControllerWithSessionID(newSessionID, false);
    if (!controller)
        return false;
    setTabItemView(controller->view(), newSessionID, true);
    updateViewController(controller, true, true);
    return true;
}

void VMChatWindowController::currentSessionChangedFrom(const std::string& oldSessionID, const std::string& newSessionID)
{
    // The old session is left before the new one is entered, so two chats are not active at the
    // same time.
    leaveSession(oldSessionID);
    if (newSessionID.empty())
        return;
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    // With no pane to show, the window title stays as it was, but popups and the search list still
    // close as they do after a normal switch.
    if (!enterSession(newSessionID)) {
        sessionsClosePopups(chatWindow);
        closeSearchListWindow();
        return;
    }
    // Looked up again because enterSession may have created the controller just now.
    if (auto controller = getChatController(newSessionID)) {
        if (chatWindow)
            chatWindow->setTitle(controller->windowName());
        controller->initFirstResponder();
        controller->checkMessageInfo();
    }
    sessionsClosePopups(chatWindow);
    closeSearchListWindow();
}

void VMChatWindowController::fillFirstPage(VMChatViewController& controller)
{
    auto messenger = ptmanagers::messengerAdapter();
    auto session = messenger ? messenger->getSessionByID(controller.sessionId()) : nullptr;
    if (!session)
        return;
    std::optional<std::string> requestID;
    const auto page = session->getNewestMessagesPageWithRequestID(requestID);
    const std::string request = requestID.value_or("");
    // Set even when empty, so an ID from an earlier fetch does not linger in the controller.
    controller.setSyncRequestID(request);
    if (!request.empty()) {
        auto* loop = base::RunLoop::main();
        const void* target = static_cast<const base::Object*>(&controller);
        // Cancels a timeout left from an earlier fetch, so the new request gets its full 30
        // seconds.
        loop->cancelPerforms(target, "timeOutOfSyncMessage", base::Value());
        // A weak reference lets the pane close during the wait; the timer then finds nothing and
        // does nothing.
        std::weak_ptr<VMChatViewController> weak = std::static_pointer_cast<VMChatViewController>(controller.shared_from_this());
        loop->performAfterDelay(std::weak_ptr<const void>(weak), "timeOutOfSyncMessage", base::Value(),
                                kSessionSyncTimeOut, [weak] {
                                    if (auto kept = weak.lock())
                                        kept->timeOutOfSyncMessage();
                                });
    }
    // Messages in the page are shown right away, even while a request is pending. Null entries are
    // skipped.
    if (page)
        for (const auto& message : *page)
            if (message)
                controller.receiveMessage(message, true, message->isUnread());
    // Decoding starts here only when no request is pending; with a request ID this step is left
    // out.
    if (request.empty())
        controller.decodeAllMessages();
}

// Refreshes a pane and, if asked, makes it the current one. A newly created pane gets its first
// page even when it is not to be shown. If the messenger does not know the session, a new pane
// gets no further than updateUI, whatever shouldShow says.
void VMChatWindowController::updateViewController(const ViewControllerRef& viewController, bool shouldShow,
                                                  bool isFirstCreated)
{
    if (!viewController)
        return;
    viewController->updateUI();
    if (isFirstCreated) {
        auto messenger = ptmanagers::messengerAdapter();
        if (!messenger || !messenger->getSessionByID(viewController->sessionId()))
            return;
        fillFirstPage(*viewController);
        if (!shouldShow)
            return;
    }
    if (!shouldShow)
        return;
    VMChatAlertWindowController::closeAlertWindow();
    const std::string sessionID = viewController->sessionId();
    // The chats list is tried first, so a session with a row in both lists is selected there and
    // not among the groups.
    NodeRef row = getNodeFromChatList(sessionID);
    NodeRef root = getChatsNode();
    if (!row) {
        row = getNodeFromGroupList(sessionID);
        root = getGroupsNode();
    }
    if (row) {
        // The root is opened first, as a row inside a collapsed root is not on screen to be
        // selected.
        expandRoot(root);
        // The search has to end before the selection: cancelSearch rebuilds the tree and selects
        // m_lastSelectedNode again, which would override a row chosen earlier.
        if (m_isSearching)
            cancelSearch();
        selectViewByNode(row);
    }
    setCurrentSessionID(sessionID);
}

// Opens a session or just lists it. With shouldShow false a new session gets a row and no pane;
// enterSession makes the pane later. A session that has a pane and is already current is left as
// it is.
void VMChatWindowController::addSession(const std::string& sessionID, bool shouldShow)
{
    auto controller = getChatController(sessionID);
    if (!controller) {
        if (!addCellWithSessionID(sessionID, shouldShow, true, false) || !shouldShow)
            return;
        controller = createViewControllerWithSessionID(sessionID, false);
        if (!controller)
            return;
        // The tab is added without being selected. updateViewController then makes the session
        // current, and enterSession selects the tab.
        setTabItemView(controller->view(), sessionID, false);
        updateViewController(controller, true, true);
        return;
    }
    if (sessionID != currentSessionID())
        updateViewController(controller, shouldShow, false);
}

void VMChatWindowController::addTabInChatListForController(const ViewControllerRef& viewController)
{
    if (!viewController)
        return;
    const std::string sessionID = viewController->sessionId();
    addCellWithSessionID(sessionID, true, true, false);
    if (auto row = getNodeFromChatList(sessionID))
        selectViewByNode(row);
    setCurrentSessionID(sessionID);
}

// Selects the neighbour of the closing current session, or closes the window
// when there is none. keepController: the neighbour is the same session's
// row in the other list, whose pane must stay.
void VMChatWindowController::selectNextOrClose(const std::string& sessionID, bool* keepController)
{
    // Closing a session in the background changes neither the selection nor the window.
    if (sessionID != currentSessionID())
        return;
    if (auto next = getNextSelectedNode()) {
        // For example, a session listed under both chats and groups can have its own other row as
        // neighbour. Its pane will be needed there, so removeSession is told not to drop it.
        auto item = itemOf(next);
        if (keepController && item && item->friendInfo() && item->friendInfo()->JID().value_or("") == sessionID)
            *keepController = true;
        selectNode(next);
        return;
    }
    // The current ID is cleared before the window closes, so it no longer names the session being
    // removed.
    setCurrentSessionID("");
    if (auto chatWindow = isWindowLoaded() ? window() : nullptr)
        chatWindow->close();
}

void VMChatWindowController::removeSession(const std::string& sessionID, int removeType)
{
    // A copy, because the argument may refer to a string that the steps below change, such as the
    // current session ID.
    const std::string closing = sessionID;
    if (closing.empty())
        return;
    bool keepController = false;
    // The neighbour is picked while the closing row is still in the list, since its place decides
    // what comes next.
    selectNextOrClose(closing, &keepController);
    if (closing == kAddGroup) {
        removeTab(kAddGroup, false);
        return;
    }
    const bool removedRow = removeTab(closing, true);
    // A nonzero type removes the session altogether: both kinds of row and the pane. Type 0
    // removes one row, and the pane goes with it only if that row existed and the neighbour does
    // not need the pane.
    if (removeType != 0) {
        removeTab(closing, false);
        removeViewController(closing, true);
    } else if (removedRow && !keepController) {
        removeViewController(closing, true);
    }
}

void VMChatWindowController::removeViewController(const std::string& sessionID, bool shouldCleanUp)
{
    // The new-group session is shown by the create-group panel and has no controller to remove.
    if (sessionID.empty() || sessionID == kAddGroup)
        return;
    auto controller = getChatController(sessionID);
    if (!controller)
        return;
    if (m_chatsTab) {
        const long index = m_chatsTab->indexOfTabViewItemWithIdentifier(base::Value(sessionID));
        if (index >= 0)
            m_chatsTab->removeTabViewItem(m_chatsTab->tabViewItemAtIndex(index).get());
    }
    // The draft is saved before cleanUp, while the pane still has its content, and also when the
    // controller is only moving to another window.
    controller->saveDraft();
    if (shouldCleanUp)
        controller->cleanUp();
    // Gives up this window's reference. popOut holds its own, so its controller outlives this
    // call.
    std::erase(m_sessionViewControllers, controller);
}

void VMChatWindowController::removeSessionShouldCleanUpViewController(const std::string& sessionID,
                                                                      bool shouldCleanUpViewController)
{
    const std::string closing = sessionID;
    // Unlike in removeSession, the pane goes first. When the neighbour is then selected,
    // leaveSession finds no controller for the old ID and does not mark a chat that is moving out
    // as inactive.
    removeViewController(closing, shouldCleanUpViewController);
    selectNextOrClose(closing, nullptr);
    removeTab(closing, true);
}

void VMChatWindowController::addNewGroupSession(const std::string& pseudoSessionID)
{
    // A press on a list's heading arrives with that list's ID and is turned into the matching
    // creation session: kGroups gives kAddGroup and kChats gives kAddChat.
    std::string sessionID = pseudoSessionID;
    if (sessionID == kGroups)
        sessionID = kAddGroup;
    else if (sessionID == kChats)
        sessionID = kAddChat;
    // Only the two creation panes open here (a press on the contents row has nothing to open).
    if ((sessionID != kAddGroup && sessionID != kAddChat) || sessionID == currentSessionID())
        return;
    const bool isGroup = sessionID == kAddGroup;
    if (isGroup) {
        resetCreateGroupPanel();
        showCreateGroupPanel();
    }
    NodeRef root = isGroup ? getGroupsNode() : getChatsNode();
    if (!root)
        return;
    // The row is added only if it is not there yet, so repeated presses reuse it. It goes in at
    // index 0, at the top of its list. Only the new-chat session also gets a controller and a tab.
    if (!(isGroup ? getNodeFromGroupList(sessionID) : getNodeFromChatList(sessionID))) {
        auto item = newItem(sessionID, isGroup ? VMChatTabItemView::kNewGroup : VMChatTabItemView::kNewChat);
        insertRow(ui::TreeNode::treeNodeWithRepresentedObject(base::Value(item)), 0, root, true);
        if (!isGroup)
            if (auto controller = createViewControllerWithSessionID(sessionID, true))
                setTabItemView(controller->view(), sessionID, false);
    }
    // Expanded before rowOf is asked, because a row in a collapsed root has no position to scroll
    // to.
    expandRoot(root);
    auto row = isGroup ? getNodeFromGroupList(sessionID) : getNodeFromChatList(sessionID);
    scrollRowToVisible(rowOf(row));
    selectNode(row);
    // Focus is set last, once the row is selected, because changing session can itself move the
    // focus: leaving the new-chat pane clears it.
    if (!isGroup) {
        if (auto controller = getChatController(sessionID))
            controller->makeCreateViewFirstResponder();
    } else if (auto chatWindow = isWindowLoaded() ? window() : nullptr; chatWindow && m_createGroupPanel) {
        chatWindow->makeFirstResponder(m_createGroupPanel->groupName());
    }
}

void VMChatWindowController::saveDraft()
{
    forEachController([](VMChatViewController& controller) { controller.saveDraft(); });
}

void VMChatWindowController::forEachController(const std::function<void(VMChatViewController&)>& action)
{
    // A copy: an action may drop a pane.
    for (const auto& controller : std::vector<ViewControllerRef>(m_sessionViewControllers))
        if (controller)
            action(*controller);
}

void VMChatWindowController::selectContentTab(bool show)
{
    if (!m_contentViewController) {
        m_contentViewController = VMChatContentViewController::create();
        m_contentViewController->setDelegate(shared_from_this());
    } else {
        // Restarts what leaveSession stopped when the contents pane was last left.
        m_contentViewController->startAnimationIfNeed();
    }
    setTabItemView(m_contentViewController->view(), kContents, show);
    // Undone in leaveSession. onReloadFileContents reads this flag to decide whether to load at
    // once.
    m_contentViewController->setIsVisable(true);
    if (m_chatsTab)
        m_chatsTab->selectTabViewItemWithIdentifier(base::Value(kContents));
    m_contentViewController->initUI();
    if (auto chatWindow = isWindowLoaded() ? window() : nullptr)
        chatWindow->setTitle(VPBundleHelper::localizedString("Content - All Files"));
}

void VMChatWindowController::onQueryFilesSharedWithMeResponse(const std::string& requestID, int32_t result,
                                                              const IDs& fileIDs, int64_t timeStamp)
{
    // The contents pane is created on first use, so an answer that arrives before then is dropped.
    if (m_contentViewController)
        m_contentViewController->onQueryFilesSharedWithMeResponse(requestID, result, fileIDs, timeStamp);
}

void VMChatWindowController::onReloadFileContents()
{
    if (!m_contentViewController)
        return;
    // Old data is dropped even while the pane is hidden, so it cannot reappear later; only a
    // visible pane loads again straight away.
    m_contentViewController->cleanAllData();
    if (m_contentViewController->isVisable())
        m_contentViewController->reloadCurrentTypeData();
}

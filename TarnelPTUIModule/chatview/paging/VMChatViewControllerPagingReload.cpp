// Fresh pages of the newest messages (first open, reconnect, outdated local
// history), going offline, and the separator shown once nothing older can
// be loaded.
#include "chatview/VMChatViewController.h"

#include "chatwindows/VMChatNotifyView.h"
#include "chatlists/VMIMMessageHelper.h"
#include "base/Timer.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatwindows/VMPTUserTableView.h"
#include "core/PTManagers.h"
#include "messaging/VMChatGroupListInfo.h"
#include "chatview/receive/PaneMessageSupport.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/ScrollView.h"

namespace {

// The page starts before the last message the list shows.
bool startsBeforeLastShown(const VMChatViewController::MessageList& page, const VMChatMessagesTextView& list)
{
    // Only the page's first message is compared, so pages must come oldest first. A page from
    // 10:00 against a last shown message of 10:05 gives true and leads to a rebuild; one from
    // 10:06 gives false and can simply be added. A missing message or time stamp also gives false.
    const auto& last = list.lastMessage();
    if (page.empty() || !page.front() || !last || !page.front()->m_timeStamp || !last->m_timeStamp)
        return false;
    return page.front()->m_timeStamp->timeIntervalSince1970() < last->m_timeStamp->timeIntervalSince1970();
}

} // namespace

using pane_messages::hasCharacters;

// ---- A first or fresh page ----

bool VMChatViewController::reloadMessages(const MessageList& page)
{
    // The list is rebuilt on first open, when the session reports new messages for a reload, or
    // when the page reaches back before the last shown message, because takeIn adds at the end
    // only. The result is always true, so onSyncMessagesBack refreshes the session list each time.
    auto session = getChatSession();
    const bool rebuild = m_isFirstOpen || (session && session->hasAnyNewMessagesForReload())
        || (m_textView && startsBeforeLastShown(page, *m_textView));
    if (rebuild)
        rebuildList(page);
    else
        takeIn(page);
    updateNewMessageReminder();
    return true;
}

void VMChatViewController::rebuildList(const MessageList& page)
{
    // Measured before the list is emptied, which would change the height. A view 1000 high showing
    // from 700 gives 300; if the rebuilt list is 1400 high, a first open scrolls to 1100.
    const double fromEnd = m_textView ? m_textView->frame().height() - m_textView->visibleRect().origin.y : 0;
    // Emptying must come before the page is received, since receiveMessage drops messages whose
    // IDs are still known.
    cleanAllMessages();
    // The flag spans receiving and decoding the whole page, so code called from there can tell a
    // rebuild from single arrivals. It must be cleared again on any path added here.
    m_isReloading = true;
    resetListMouseState();
    dropImageAnimations();
    // Messages of the old list still waiting to be decoded are dropped, so that decodeAllMessages
    // below deals with the new page only.
    if (m_textView)
        m_textView->cleanUndecodeMessagesArray();
    for (const MessageRef& message : page)
        receiveMessage(message, true, message && message->m_isUnread);
    decodeAllMessages();
    resetEditView();
    m_isReloading = false;
    if (m_textView) {
        if (m_isFirstOpen) {
            const ui::Rect visible = m_textView->visibleRect();
            m_textView->scrollPoint({ visible.origin.x, m_textView->frame().height() - fromEnd });
        } else {
            m_textView->scrollToEndOfDocument();
        }
    }
    // With no message taken in, the separator stands alone in the list, provided
    // addTimedChatMessage's own conditions hold.
    if (m_allMessageID.empty())
        addTimedChatMessage();
}

// Messages merged at the end; those already shown fall away in receiveMessage.
void VMChatViewController::takeIn(const MessageList& page)
{
    for (const MessageRef& message : page)
        receiveMessage(message, false, true);
}

// Text, last message and known IDs go together. A last message left behind would mislead
// startsBeforeLastShown, and IDs left behind would keep the same messages from coming back.
void VMChatViewController::cleanAllMessages()
{
    if (m_textView) {
        m_textView->textStorage()->setAttributedString({});
        m_textView->setLastMessage(nullptr);
    }
    m_allMessageID.clear();
    removeUnusedLink2MSGItems();
}

// The IM sink wrapper tells the session list that the session changed.
void VMChatViewController::refreshSessionList()
{
    auto helper = ptmanagers::imMessageHelper();
    if (auto bridge = helper ? helper->imSinkWrapper() : nullptr)
        bridge->onChatSessionListUpdated();
}

// ---- Asking for the newest page again ----

// Cancels the outstanding request, asks for the newest page and keeps the
// request ID (empty when none went out); the session's cached messages come back.
VMChatViewController::MessageList VMChatViewController::requestNewestPage(VMMessageSessionAdapter& session)
{
    // The old request is cancelled before its ID is overwritten; afterwards nothing here could
    // name it any more.
    if (hasCharacters(m_syncRequestID))
        session.cancelMessagesRequest(m_syncRequestID);
    std::optional<std::string> requestID;
    MessageList cached = session.getNewestMessagesPageWithRequestID(requestID).value_or(MessageList());
    // Without a request the field holds an empty string rather than no value. Tests must therefore
    // go through hasCharacters, which counts both as no request.
    m_syncRequestID = requestID.value_or("");
    if (hasCharacters(m_syncRequestID))
        armSyncTimeOut();
    return cached;
}

// Returns false and leaves the list alone without a good connection or a session. Cached messages
// are merged at once even if a request went out, but they are decoded here only when none did.
bool VMChatViewController::reloadChatSessionMsgByOutdated()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger || !messenger->isConnectionGood())
        return false;
    auto session = getChatSession();
    if (!session)
        return false;
    takeIn(requestNewestPage(*session));
    if (!hasCharacters(m_syncRequestID))
        decodeAllMessages();
    reflectListScrollView();
    return true;
}

bool VMChatViewController::reqestNewPageAfterOnlineAgain()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger || !messenger->isConnectionGood()) {
        // Still not connected: the bar stops animating, and the false result tells the caller that
        // nothing was requested.
        if (m_sendFileNotifyView)
            m_sendFileNotifyView->setIsAnimation(false);
        return false;
    }
    auto session = getChatSession();
    if (!session)
        return false;
    if (hasCharacters(m_syncRequestID))
        session->cancelMessagesRequest(m_syncRequestID);
    // With the ID gone, requestNewestPage finds nothing to cancel and does not cancel the same
    // request twice.
    m_syncRequestID.reset();
    if (isNoticeShown(kNoticeCannotLoad))
        closeNotifyView();
    // Removes only the bit that offline() set; the other bits of m_iChatViewFlag are kept.
    m_iChatViewFlag &= ~kCheckConnectionFlag;
    MessageList cached = requestNewestPage(*session);
    // Cached messages are used only when no request went out. Otherwise they are left aside and
    // the list waits for the answer.
    if (!hasCharacters(m_syncRequestID) && !cached.empty()) {
        takeIn(cached);
        updateNewMessageReminder();
    }
    return true;
}

void VMChatViewController::reflectListScrollView()
{
    auto scrollView = m_textView ? m_textView->enclosingScrollView() : nullptr;
    if (auto clip = scrollView ? scrollView->contentView() : nullptr)
        scrollView->reflectScrolledClipView(*clip);
}

// ---- Offline ----

void VMChatViewController::offline()
{
    // Only a group has a member table to update. Marking presence as not synced records that the
    // value 0 set here did not come from the messenger.
    if (isGroupChat()) {
        for (const auto& member : m_allMembers) {
            if (member && member->friendInfo()) {
                member->friendInfo()->setPresence(0);
                member->friendInfo()->setIsPresenceSynced(false);
            }
        }
        if (m_tableView)
            m_tableView->reloadData();
    }
    m_iChatViewFlag |= kCheckConnectionFlag;
    m_isOnline = false;
    // Lets onSyncMessagesBack ask once more if the first page fails after the connection dropped.
    m_needRequestMoreWhenFailed = true;
    // The request is forgotten, not cancelled. The scheduled time-out is left in place, so when it
    // fires it can still show messages held in m_dirtyMessages.
    m_syncRequestID.reset();
    endLoadingNotice();
}

// ---- The separator at the top ----

void VMChatViewController::addTimedChatMessage()
{
    // Can be called repeatedly: a separator already in the list is not added twice. It is also
    // left out when the messenger has local storage switched off.
    auto messenger = ptmanagers::messengerAdapter();
    if (!m_textView || m_textView->isTimedChatMsgAdded() || !messenger || !messenger->isLocalStorageEnabled())
        return;
    auto separator = makeTimedChatSeparator();
    // The ID is kept because removeTimedChatMessage can find the separator only by it. Index 0
    // puts it above all messages.
    m_timedChatMsgID = separator->m_msgID;
    m_textView->insertMessage(separator, 0);
}

void VMChatViewController::removeTimedChatMessage()
{
    // Does nothing unless a separator with a known ID is in the list, so callers need not check
    // first.
    if (!m_timedChatMsgID || !m_textView || !m_textView->isTimedChatMsgAdded())
        return;
    m_textView->deleteMessageWithID(*m_timedChatMsgID);
    m_timedChatMsgID.reset();
}

// A full reload stops the list's image animations and forgets their cells.
void VMChatViewController::dropImageAnimations()
{
    // rebuildList calls this before it receives the page, so cells registered while the new
    // messages come in are not lost.
    stopImageAnimation();
    m_animatedImageCells.clear();
}

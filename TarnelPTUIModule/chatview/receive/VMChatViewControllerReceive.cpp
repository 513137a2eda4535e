// Taking messages into the live list: the duplicate and offline filters,
// following the end of the list, the count of messages that arrived out of
// view, failed sends, revokes and deletions, and the re-dating of "Today".
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMNewMessageReceivedView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Date.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/pane/VMChatFrequentErrorView.h"
#include "chatview/receive/PaneMessageSupport.h"
#include "chatview/receive/ReminderPill.h"
#include "chatwindows/VMChatNotifyView.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "core/VPPTUtilHelper.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VPUserNotificationChatMgr.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

constexpr int32_t kNeverShownType = VMMessageAdapter::kTimeMessageType;
// The message state of a send that failed.
constexpr int32_t kFailedSendState = 4;
// System minor version from which delivered system notifications can be withdrawn.
constexpr int kNotificationsRemovableFrom = 8;

} // namespace

using pane_messages::hasID;
using pane_messages::textOf;
using pane_messages::valueOf;

// ---- Taking a message in ----

void VMChatViewController::receiveMessage(const MessageRef& message, bool shouldScrollToEnd, bool isUnread)
{
    if (!message || message->m_msgType == kNeverShownType || !hasID(*message))
        return;
    const std::string& messageID = *message->m_msgID;
    if (m_allMessageID.contains(messageID))
        return;
    if (message->m_isOffline && !(m_textView && m_textView->canAddMessage(message)))
        return;
    m_allMessageID.append(messageID);

    const bool visible = isShownInMainWindow();
    const bool autoScroll = m_textView && m_textView->shouldAutoScroll();
    const bool fromMe = message->m_senderID && *message->m_senderID == getMyJID();
    const bool scroll = (shouldScrollToEnd && autoScroll) || (fromMe && !message->isSystemMessage());
    const bool conversationShown = m_showMessageType == kShowConversation;
    if (scroll && visible && conversationShown && !m_isReloading) {
        cleanUpUnreadMessages();
        message->m_isUnread = false;
    }
    if (!(visible && autoScroll && conversationShown)) {
        if (isUnread && !fromMe && message->m_isUnread)
            ++m_unreadMessage;
        if (!autoScroll)
            showUnreadCount();
    }
    if (m_textView)
        m_textView->addMessage(message);
    if (scroll && m_textView) {
        m_textView->scrollToEndOfDocument();
        updateEditViewLocation();
    }
    m_lastMessageSenderId = message->m_senderID;
}

bool VMChatViewController::isShownInMainWindow()
{
    auto host = fatherWindow();
    ui::WindowRef window = host ? host->window() : nullptr;
    if (!window || !window->isMainWindow())
        return false;
    if (!m_isTabbedView)
        return true;
    return chatWindowShowsPane();
}

// The reminder comes up in count mode, or only takes the new count while it
// points to a mention.
void VMChatViewController::showUnreadCount()
{
    if (!m_newMessageRemindView)
        return;
    VMNewMessageReceivedView& pill = *m_newMessageRemindView;
    if (pill.isHidden()) {
        pill.setIsMentioned(false);
        pill.setIsMentionedMe(false);
        pill.setIsUp(false);
        pill.setHidden(false);
    }
    pill.setUnreadMessage(m_unreadMessage);
    reminder_pill::fitWidth(pill);
    pill.setNeedsDisplay(true);
}

// ---- Catching up ----

void VMChatViewController::cleanUpUnreadMessages()
{
    if (m_textView)
        m_textView->scrollToEndOfDocument();
    if (m_newMessageRemindView) {
        if (!m_newMessageRemindView->isMentioned())
            reminder_pill::hide(*m_newMessageRemindView);
        m_newMessageRemindView->setUnreadMessage(0);
    }
    if (auto session = getChatSession())
        session->cleanUnreadMessageCount();
    m_unreadMessage = 0;
    if (m_isTabbedView) {
        if (auto chatWindow = chatWindowHost())
            chatWindow->cleanCellUnreadMessages(m_sessionId.value_or(""));
    }
    removeDeliveredNotifications();
    updateMarkAllMsgReadMenuItem();
}

void VMChatViewController::removeDeliveredNotifications()
{
    auto root = ptmanagers::loader();
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    if (!root || !util || util->getSystemVersion() < kNotificationsRemovableFrom)
        return;
    if (auto* notifying = dynamic_cast<VPUserNotificationChatMgr*>(root->chatMgr()))
        notifying->removeUserNotificationWithSessionID(m_sessionId.value_or(""));
}

void VMChatViewController::updateUnreadMessages(int64_t count)
{
    if (count == 0 && m_unreadMessage != 0) {
        m_unreadMessage = 0;
        if (m_newMessageRemindView)
            reminder_pill::hide(*m_newMessageRemindView);
    } else {
        m_unreadMessage = static_cast<uint64_t>(count);
    }
    updateMarkAllMsgReadMenuItem();
}

void VMChatViewController::updateNewMessageReminder()
{
    if (!m_newMessageRemindView || m_newMessageRemindView->isHidden())
        return;
    auto session = getChatSession();
    m_newMessageRemindView->setUnreadMessage(session ? session->getUnreadMessageCount() : 0);
    if (!m_newMessageRemindView->isMentioned())
        m_newMessageRemindView->setNeedsDisplay(true);
}

// ---- Failed sends, revokes and deletions ----

void VMChatViewController::messageSendFailed(const MessageRef& message)
{
    if (!message || message->m_msgState != kFailedSendState || !m_textView)
        return;
    m_textView->addFailedMessage(message);
    m_textView->scrollToEndOfDocument();
    if (isShownInMainWindow())
        cleanUpUnreadMessages();
}

void VMChatViewController::onMessageRevoked(const base::Notification& notification)
{
    const std::string guid = textOf(notification, "xmppGuid");
    if (guid.empty())
        return;
    const base::Value* result = valueOf(notification, "result");
    if (result && result->longLongValue() == 1) {
        deleteMessageWithID(messageIDForGuid(guid));
        return;
    }
    if (textOf(notification, "owner") == getMyJID())
        addLocalNotice(VPBundleHelper::localizedString("LN_IM_Delete_Failed_30533"));
}

// The revoke names a message by its XMPP guid; the list knows it by its
// message ID. The session tells one from the other; a message the session
// no longer has is taken to carry its guid as its ID.
std::string VMChatViewController::messageIDForGuid(const std::string& guid)
{
    auto session = getChatSession();
    auto message = session ? session->getMessageByXMPPGuid(guid) : nullptr;
    return message && hasID(*message) ? *message->m_msgID : guid;
}

void VMChatViewController::onFileMessageDeleted(const base::Notification& notification)
{
    const std::string sessionID = textOf(notification, "sessionID");
    const std::string messageID = textOf(notification, "messageID");
    if (sessionID.empty() || messageID.empty() || sessionID != m_sessionId.value_or(""))
        return;
    deleteMessageWithID(messageID);
}

void VMChatViewController::deleteMessageWithID(const std::string& messageID)
{
    if (m_textView)
        m_textView->deleteMessageWithID(messageID);
    removeMessageIDInMessagesArray(messageID);
    if (m_showMessageType != kShowConversation && m_historyTextView)
        m_historyTextView->deleteMessageWithID(messageID);
    updateNewMessageReminder();
}

void VMChatViewController::removeMessageIDInMessagesArray(const std::string& messageID)
{
    if (!messageID.empty())
        m_allMessageID.remove(messageID);
}

// A message of the pane's own for its list, never sent: numbered from the
// pane's counter, in the pane's session.
VMChatViewController::MessageRef VMChatViewController::makeLocalMessage(int32_t type, const std::string& body,
                                                                        base::Date time)
{
    auto message = VMMessageAdapter::init();
    message->m_msgID = "temp_" + std::to_string(m_tmpMessageCount++);
    message->m_msgType = type;
    message->m_msgGroupID = m_sessionId;
    message->m_timeStamp = time;
    message->m_msgBody = body;
    return message;
}

VMChatViewController::MessageRef VMChatViewController::makeTimedChatSeparator()
{
    return makeLocalMessage(kLocalNoticeType, "", base::Date(0));
}

void VMChatViewController::addLocalNotice(const std::string& text)
{
    receiveMessage(makeLocalMessage(kLocalNoticeType, text, base::Date::now()), true, false);
}

// ---- Date lines after midnight ----

void VMChatViewController::updateDateStringAfterOneDayPast(const std::string& day)
{
    if (day.empty())
        return;
    redateDayLines(m_textView.get(), day);
    if (m_showMessageType != kShowConversation)
        redateDayLines(m_historyTextView.get(), day);
}

void VMChatViewController::redateDayLines(VMChatMessagesTextView* list, const std::string& day)
{
    if (!list)
        return;
    const ui::TextStorageRef& storage = list->textStorage();
    std::vector<base::Range> lines;
    storage->enumerateAttribute("time", { 0, storage->length() }, ui::TextStorage::Direction::Backwards,
                                [&](const ui::TextAttributes& attributes, base::Range range) {
                                    const base::Value value = attributes.customValue("time");
                                    if (value.isString() && value.stringValue() == day)
                                        lines.push_back(range);
                                    return true;
                                });
    // Backwards, so that each replacement leaves the ranges before it valid.
    for (const base::Range& range : lines)
        storage->replaceCharactersInRange(range, day + "\u2029");
}

// ---- Small entry points ----

void VMChatViewController::hideFrequentErrorView()
{
    if (m_frequentErrorView)
        m_frequentErrorView->setHidden(true);
}

void VMChatViewController::tryToCloseSynErrorNotification()
{
    if (m_sendFileNotifyView && !m_sendFileNotifyView->isHidden()
        && m_sendFileNotifyView->notifyInfo() == kNoticeCannotLoad)
        closeNotifyView();
}

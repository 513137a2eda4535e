// Messages marked unread: keeping the live list's marks in step with the
// session, clearing the marks of messages the user has seen, and what the
// pane does when its session becomes current or is left.
#include "chatview/VMChatViewController.h"

#include <algorithm>
#include <string>

#include "base/Notification.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/actions/ActionSupport.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "emoji/VMCodeEditMgr.h"

namespace {

constexpr const char* kUpdateMarkReminderKey = "updateMarkUnreadReminderView";
constexpr const char* kCleanVisibleMarksKey = "cleanVisibleAreaMarkUnreadMsg";

} // namespace

void VMChatViewController::observeMarkUnread()
{
    m_subscriptions.observe("kIM_ChatSessionUnreadUpdate", nullptr,
                            [this](const base::Notification& note) { onSessionMarkUnreadUpdate(note); });
}

bool VMChatViewController::isNewAddedMark(const Text& guid) const
{
    return guid && std::find(m_newAddedMarkUnreadMsgArray.begin(), m_newAddedMarkUnreadMsgArray.end(), *guid)
        != m_newAddedMarkUnreadMsgArray.end();
}

void VMChatViewController::onSessionMarkUnreadUpdate(const base::Notification& /*notification*/)
{
    auto session = getChatSession();
    if (session && m_textView) {
        for (const std::string& messageID : m_allMessageID) {
            MessageRef message = session->getMessageByID(messageID);
            if (!message)
                continue;
            m_textView->updateHeadForMessage(message, false);
            // A mark set here and cleared elsewhere no longer needs sparing.
            if (isNewAddedMark(message->m_XMPPGuid) && !session->isMessageMarkUnread(message->m_XMPPGuid))
                std::erase(m_newAddedMarkUnreadMsgArray, *message->m_XMPPGuid);
        }
    }
    schedule2UpdateMarkUnreadReminderView();
}

void VMChatViewController::sessionActiveChanged(bool active)
{
    if (!active) {
        stopAnimationIfNeed();
        cancelSearchView();
        cleanDataBeforeClose();
        if (VMCodeEditMgr* editor = VMCodeEditMgr::sharedInstance())
            editor->tryToCloseCodeWndWhenSessionClosed(sessionId());
        return;
    }
    startAnimationIfNeed();
    updateUIByChatViewFlag();
    tryToUpdateVisableBuddiesVCard();
    refreshGroupInfo();
    m_newAddedMarkUnreadMsgArray.clear();
    if (isNeedScroll2BottomByMarkUnread() && m_textView)
        m_textView->scrollToEndOfDocument();
    schedule2UpdateMarkUnreadReminderView();
    schedule2CleanVisibleAreaMarkUnreadMsg();
}

void VMChatViewController::markUnreadOrReadChanged()
{
    refreshSessionList();
    schedule2UpdateMarkUnreadReminderView();
}

void VMChatViewController::schedule2UpdateMarkUnreadReminderView()
{
    performAfterDelay(kUpdateMarkReminderKey, kMarkReminderDelay, &VMChatViewController::updateMarkUnreadReminderView);
}

void VMChatViewController::schedule2CleanVisibleAreaMarkUnreadMsg()
{
    performAfterDelay(kCleanVisibleMarksKey, kMarkCleanDelay, &VMChatViewController::cleanLiveListMarkUnreadMsg);
}

void VMChatViewController::cleanLiveListMarkUnreadMsg()
{
    if (m_textView)
        cleanVisibleAreaMarkUnreadMsg(*m_textView);
}

void VMChatViewController::cleanVisibleAreaMarkUnreadMsg(VMChatMessagesTextView& list)
{
    const base::Range shown = visibleCharacterRange(list);
    const auto messageIDs = shown.found() ? list.getMessageIDArrayInRange(shown) : std::nullopt;
    auto session = messageIDs && !messageIDs->empty() ? getChatSession() : nullptr;
    if (!session)
        return;
    bool changed = false;
    for (const std::string& messageID : *messageIDs) {
        MessageRef message = session->getMessageByID(messageID);
        if (!message || isNewAddedMark(message->m_XMPPGuid) || !session->isMessageMarkUnread(message->m_XMPPGuid))
            continue;
        const base::Range range = list.findMessageRangeWithMessageID(messageID);
        if (!range.found() || range.location < shown.location || range.location >= shown.max())
            continue;
        if (session->unmarkUnreadMessage(message->m_XMPPGuid)) {
            list.updateHeadForMessage(message, false);
            changed = true;
        }
    }
    if (changed)
        markUnreadOrReadChanged();
}

void VMChatViewController::unmarkUnreadInHistoryViewByXmpp(const std::string& guid)
{
    auto session = chat_actions::connectedMessenger() ? getChatSession() : nullptr;
    if (!session || !session->unmarkUnreadMessage(guid))
        return;
    markUnreadOrReadChanged();
    MessageRef message = session->getMessageByXMPPGuid(guid);
    for (const auto& list : { m_textView, m_historyTextView })
        if (list)
            list->updateHeadForMessage(message, false);
}

// The mark-unread reminder: the pill counting the marks above the view, its
// click that brings the newest of them into view (through a history jump
// when it is not loaded), and the clean-up of marks the session cannot
// resolve any more.
#include "chatview/VMChatViewController.h"

#include <string>
#include <vector>

#include "VCommonUI/VMNewMessageReceivedView.h"
#include "base/NotificationCenter.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/markunread/MarkUnreadTimes.h"
#include "chatview/receive/ReminderPill.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"

std::vector<int64_t> VMChatViewController::markUnreadTimes(VMMessageSessionAdapter& session)
{
    return session.getMarkUnreadMessageArray().value_or(std::vector<int64_t> {});
}

VMChatViewController::MessageRef VMChatViewController::visibleEdgeMessage(bool isFirst)
{
    return m_textView ? m_textView->findFirstOrLastMessageInRange(m_textView->currentVisibleCharRange(), isFirst)
                      : nullptr;
}

uint64_t VMChatViewController::invalidMarkUnreadMsgCount()
{
    auto session = getChatSession();
    if (!session)
        return 0;
    uint64_t invalid = 0;
    for (const int64_t mark : markUnreadTimes(*session))
        if (!session->getMessageByServerSideTime(static_cast<uint64_t>(mark)))
            ++invalid;
    return invalid;
}

void VMChatViewController::updateMarkUnreadReminderView()
{
    auto session = getChatSession();
    const std::vector<int64_t> marks = session ? markUnreadTimes(*session) : std::vector<int64_t> {};
    if (!m_favoriteMsgRemindView)
        return;
    if (marks.empty()) {
        m_favoriteMsgRemindView->setHidden(true);
        return;
    }
    MessageRef first = visibleEdgeMessage(true);
    if (!first) {
        if (m_allMessageID.empty())
            updateFavoriteMsgRemindView(marks.size());
        else
            m_favoriteMsgRemindView->setHidden(true);
        return;
    }
    // One lookup per mark gives both counts: the marks above the view and
    // the ones the session cannot resolve.
    uint64_t above = 0;
    uint64_t invalid = 0;
    for (const int64_t mark : marks) {
        MessageRef marked = session->getMessageByServerSideTime(static_cast<uint64_t>(mark));
        if (!marked)
            ++invalid;
        else if (marked->svrSideTime < first->svrSideTime && !isNewAddedMark(marked->m_XMPPGuid))
            ++above;
    }
    if (above > 0)
        updateFavoriteMsgRemindView(above + invalid);
    else if (invalid != 0 && marks.size() != m_newAddedMarkUnreadMsgArray.size())
        updateFavoriteMsgRemindView(invalid);
    else
        m_favoriteMsgRemindView->setHidden(true);
}

void VMChatViewController::updateFavoriteMsgRemindView(uint64_t count)
{
    if (!m_favoriteMsgRemindView)
        return;
    VMNewMessageReceivedView& pill = *m_favoriteMsgRemindView;
    pill.setHidden(false);
    pill.setUnreadMessage(count);
    reminder_pill::fitWidth(pill);
    pill.setNeedsDisplay(true);
}

void VMChatViewController::jump2LatestMarkUnreadMessage()
{
    auto session = getChatSession();
    const std::vector<int64_t> marks = session ? markUnreadTimes(*session) : std::vector<int64_t> {};
    if (marks.empty()) {
        if (m_favoriteMsgRemindView)
            m_favoriteMsgRemindView->setHidden(true);
        return;
    }
    if (MessageRef first = visibleEdgeMessage(true)) {
        const size_t index = mark_unread::firstAtOrBefore(marks, static_cast<int64_t>(first->svrSideTime));
        if (index == marks.size())
            filterInvalidMarkUnreadMsg();
        else
            jumpToMarkAtOrBefore(*session, marks[index]);
        return;
    }
    if (m_allMessageID.empty())
        jumpToMarkAtOrBefore(*session, marks.front());
    else if (m_favoriteMsgRemindView)
        m_favoriteMsgRemindView->setHidden(true);
}

void VMChatViewController::jumpToMarkAtOrBefore(VMMessageSessionAdapter& session, int64_t serverTime)
{
    if (MessageRef message = session.getMessageByServerSideTime(static_cast<uint64_t>(serverTime)))
        jump2MarkUnreadMessage(message);
    else
        jumpToSearchUnreadMsg(static_cast<uint64_t>(serverTime));
}

void VMChatViewController::jump2MarkUnreadMessage(const MessageRef& message)
{
    if (!message)
        return;
    const base::Range range = m_textView && message->m_msgID
        ? m_textView->findMessageRangeWithMessageID(*message->m_msgID)
        : base::Range { base::kNotFound, 0 };
    if (!range.found()) {
        jumpToUnloadMsg(message);
        return;
    }
    m_textView->scrollRangeToVisible(range.length <= kMarkScrollWholeLength ? range : base::Range { range.location, 1 });
    schedule2UpdateMarkUnreadReminderView();
}

void VMChatViewController::jumpToUnloadMsg(const MessageRef& message)
{
    if (message && message->m_msgID && !message->m_msgID->empty())
        jumpToSearchUnreadMsg(message->svrSideTime);
}

void VMChatViewController::jumpToSearchUnreadMsg(uint64_t serverTime)
{
    m_searchMarkUnreadMsgSvrSideTime = 0;
    auto messenger = ptmanagers::messengerAdapter();
    Text requestID;
    if (!messenger
        || !messenger->searchMessageContextWith(m_sessionId, &requestID, static_cast<int64_t>(serverTime), kMarkContextSize)
        || !requestID || requestID->empty())
        return;
    m_searchMarkUnreadMsgSvrSideTime = serverTime;
    // The date is the number of whole seconds since 1970.
    base::NotificationCenter::defaultCenter()->post(
        "kIM_JumpToHistory", {},
        base::Dictionary { { "sessionID", sessionId() },
                           { "requestID", *requestID },
                           { "date", static_cast<double>(serverTime / 1000) } });
}

void VMChatViewController::onJumpToSearchMarkUnreadMsg(const base::Object* sender)
{
    if (sender || m_searchMarkUnreadMsgSvrSideTime == 0)
        return;
    auto session = getChatSession();
    MessageRef message = session ? session->getMessageByServerSideTime(m_searchMarkUnreadMsgSvrSideTime) : nullptr;
    if (message && message->m_XMPPGuid && !message->m_XMPPGuid->empty()
        && session->isMessageMarkUnread(message->m_XMPPGuid)) {
        if (session->unmarkUnreadMessage(message->m_XMPPGuid))
            markUnreadOrReadChanged();
    } else {
        filterInvalidMarkUnreadMsg();
    }
    m_searchMarkUnreadMsgSvrSideTime = 0;
}

bool VMChatViewController::isNeedScroll2BottomByMarkUnread()
{
    auto session = getChatSession();
    const std::vector<int64_t> marks = session ? markUnreadTimes(*session) : std::vector<int64_t> {};
    if (marks.empty())
        return false;
    MessageRef last = visibleEdgeMessage(false);
    return last && mark_unread::countAtOrAfter(marks, static_cast<int64_t>(last->svrSideTime)) > 0;
}

void VMChatViewController::filterInvalidMarkUnreadMsg()
{
    auto session = getChatSession();
    const std::vector<int64_t> marks = session ? markUnreadTimes(*session) : std::vector<int64_t> {};
    if (marks.empty())
        return;
    std::vector<MessageRef> resolved;
    for (const int64_t mark : marks)
        if (MessageRef message = session->getMessageByServerSideTime(static_cast<uint64_t>(mark)))
            resolved.push_back(std::move(message));
    if (resolved.size() == marks.size())
        return;
    session->clearAllMarkedUnreadMessage();
    for (const MessageRef& message : resolved)
        if (session->markMessageAsUnread(message->m_XMPPGuid) && m_textView)
            m_textView->updateHeadForMessage(message, false);
    markUnreadOrReadChanged();
}

// The jump view: the messages around a wanted one, loaded from the server in
// batches of 20 and shown in the history list instead of the live list. A
// wheel past the list's top or end asks for the next batch there; one batch
// is outstanding at a time.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "base/Notification.h"
#include "chatlists/VMChatLoadingInfoViewCtrl.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/receive/PaneMessageSupport.h"
#include "chatwindows/VMChatHistoryBackgroundView.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/ProgressIndicator.h"
#include "ui/ScrollView.h"
#include "ui/TabView.h"

namespace {

constexpr const char* kJumpTimeOutKey = "loadingJumpToMessageTimeout";
constexpr const char* kUnmarkInJumpKey = "unmarkUnreadInHistoryViewByXmpp";
// Seen marked messages lose their mark this long after they were shown.
constexpr double kJumpUnmarkDelay = 1.0;

double jumpTimeOf(const VMChatViewController::MessageRef& message)
{
    return message->m_timeStamp ? message->m_timeStamp->timeIntervalSince1970() : 0;
}

} // namespace

void VMChatViewController::observeJumps()
{
    m_subscriptions.observe("kIM_MessageContext_back", nullptr,
                            [this](const base::Notification& note) { onJumpToMessagesBack(note); });
}

// ---- Opening ----

void VMChatViewController::jumpToHistoryWithRequestID(const std::string& requestID, const base::Value& date)
{
    m_jumpToRequestID = requestID;
    m_jumpToDate.reset();
    if (date.isNumber())
        m_jumpToDate = base::Date::dateWithTimeIntervalSince1970(date.doubleValue());
    m_historyTextView->setIsJumpToView(true);
    m_showMessageType = kShowJumpTo;
    // The answer to this request was not asked for at an edge: it must not
    // move the view by its growth as a top batch does.
    m_isJumpTop = false;
    if (!m_messageLoadingInfo)
        makeMessageLoadingInfo();
    placeHistoryScrollView(0, kJumpRestRoom);
    showMessageLoadingInfo(VMChatLoadingInfoViewCtrl::kLoading);
    if (m_historyActionView)
        m_historyActionView->setHidden(true);
    m_mainTabView->selectTabViewItemAtIndex(1);
    // The first batch may never come either: it gets the same time-out as the others.
    armJumpTimeOut();
}

void VMChatViewController::makeMessageLoadingInfo()
{
    m_messageLoadingInfo = VMChatLoadingInfoViewCtrl::loadFromInterfaceFile();
    if (!m_messageLoadingInfo)
        return;
    ui::ViewRef placeholder = m_messageLoadingInfo->view();
    m_historyScrollView->addSubview(placeholder);
    const ui::Size area = m_historyScrollView->frame().size;
    const ui::Size size = placeholder->frame().size;
    placeholder->setFrameOrigin(ui::Point((area.width - size.width) / 2, (area.height - size.height) / 2 + 10));
    m_messageLoadingInfo->setDelegate(self<VMChatViewController>());
}

void VMChatViewController::showMessageLoadingInfo(int64_t type)
{
    if (!m_messageLoadingInfo)
        return;
    m_messageLoadingInfo->setType(type);
    m_messageLoadingInfo->view()->setHidden(false);
}

// ---- Batches ----

void VMChatViewController::onJumpToMessagesBack(const base::Notification& notification)
{
    const std::string requestID = pane_messages::textOf(notification, "requestID");
    const std::string sessionID = pane_messages::textOf(notification, "sessionID");
    if (!m_historyTextView->isJumpToView() || requestID.empty() || sessionID.empty()
        || requestID != m_jumpToRequestID.value_or("") || sessionID != sessionId())
        return;
    placeHistoryScrollView(0, kJumpRestRoom);
    hideJumpSpinner();
    m_jumpToRequestID.reset();
    cancelPerform(kJumpTimeOutKey);

    const base::Value* array = pane_messages::valueOf(notification, "array");
    const base::Array* guids = array ? array->array() : nullptr;
    if (!guids || guids->empty()) {
        const base::Value* result = pane_messages::valueOf(notification, "result");
        showEmptyJumpBatch(result && result->longLongValue() != 0);
        return;
    }
    if (!ptmanagers::messengerAdapter() || !getChatSession())
        return;
    const MessageList batch = resolveJumpBatch(*guids);
    // A first batch of which the session knows no message shows nothing
    // either: it says so rather than leaving a blank view.
    if (batch.empty() && m_allJumpToMessages.empty()) {
        showEmptyJumpBatch(false);
        return;
    }
    if (m_messageLoadingInfo)
        m_messageLoadingInfo->view()->setHidden(true);
    if (mergeJumpBatch(batch))
        rebuildJumpView();
}

void VMChatViewController::showEmptyJumpBatch(bool failed)
{
    if (m_messageLoadingInfo)
        m_messageLoadingInfo->setType(failed ? VMChatLoadingInfoViewCtrl::kLoadingError
                                             : VMChatLoadingInfoViewCtrl::kNoContent);
    onJumpToSearchMarkUnreadMsg(nullptr);
    addJumpToTimedChatMessage();
}

VMChatViewController::MessageList VMChatViewController::resolveJumpBatch(const base::Array& guids)
{
    auto session = getChatSession();
    MessageList batch;
    for (const base::Value& guid : guids) {
        MessageRef message = guid.isString() ? session->getMessageByXMPPGuid(guid.stringValue()) : nullptr;
        if (!message)
            continue;
        message->m_msgGroupID = sessionId();
        batch.push_back(message);
    }
    std::stable_sort(batch.begin(), batch.end(),
                     [](const MessageRef& a, const MessageRef& b) { return jumpTimeOf(a) < jumpTimeOf(b); });
    return batch;
}

bool VMChatViewController::mergeJumpBatch(const MessageList& batch)
{
    MessageList& shown = m_allJumpToMessages;
    if (shown.empty()) {
        shown = batch;
        return true;
    }
    if (batch.empty())
        return false;
    const double first = jumpTimeOf(shown.front());
    const double last = jumpTimeOf(shown.back());
    if (jumpTimeOf(batch.front()) < first) {
        // Newest to oldest, each in front: the older messages keep their time order.
        for (auto message = batch.rbegin(); message != batch.rend(); ++message)
            if (jumpTimeOf(*message) < first)
                shown.insert(shown.begin(), *message);
        return true;
    }
    if (last < jumpTimeOf(batch.back())) {
        for (const MessageRef& message : batch)
            if (jumpTimeOf(message) > last)
                shown.push_back(message);
        return true;
    }
    return false;
}

// Every jump message anew, what the user looked at kept in place when the
// batch came in at the top; seen marks are cleared a second later.
void VMChatViewController::rebuildJumpView()
{
    VMChatMessagesTextView& list = *m_historyTextView;
    ui::Rect visible = list.visibleRect();
    const double oldHeight = list.frame().height();
    list.textStorage()->deleteCharactersInRange({ 0, list.textStorage()->length() });
    m_isFirstHistoryMessage = true;
    list.setLastMessage(nullptr);
    auto session = getChatSession();
    bool matched = false;
    for (const MessageRef& message : m_allJumpToMessages) {
        addMessageToHistory(message);
        if (!session->isMessageMarkUnread(message->m_XMPPGuid))
            continue;
        matched = matched || message->svrSideTime == m_searchMarkUnreadMsgSvrSideTime;
        const std::string guid = message->m_XMPPGuid.value_or("");
        afterDelay(kUnmarkInJumpKey, kJumpUnmarkDelay, [this, guid] { unmarkUnreadInHistoryViewByXmpp(guid); });
    }
    list.sizeToFit();
    if (auto clip = m_historyScrollView->contentView())
        m_historyScrollView->reflectScrolledClipView(*clip);
    if (m_isJumpTop)
        visible.origin.y += list.frame().height() - oldHeight;
    list.scrollRectToVisible(visible);
    if (!matched && m_searchMarkUnreadMsgSvrSideTime != 0)
        onJumpToSearchMarkUnreadMsg(nullptr);
}

// ---- Growing at an edge ----

void VMChatViewController::scrolledToTheTop(const ui::View& scrollView)
{
    requestJumpBatch(scrollView, true);
}

void VMChatViewController::scrolledToTheEnd(const ui::View& scrollView)
{
    requestJumpBatch(scrollView, false);
}

void VMChatViewController::requestJumpBatch(const ui::View& scrollView, bool isTop)
{
    if (m_showMessageType != kShowJumpTo || pane_messages::hasCharacters(m_jumpToRequestID)
        || m_allJumpToMessages.empty() || &scrollView != m_historyScrollView.get())
        return;
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    const MessageRef& edge = isTop ? m_allJumpToMessages.front() : m_allJumpToMessages.back();
    const base::Dictionary info { { "sessionID", sessionId() },
                                  { "timeStamp", static_cast<int64_t>(std::llround(jumpTimeOf(edge) * 1000)) },
                                  { "maxCount", kJumpBatchSize },
                                  { "isBack", isTop } };
    Text requestID;
    if (!messenger->getJumpToMessageWithInfo(info, &requestID) || !pane_messages::hasCharacters(requestID))
        return;
    m_jumpToRequestID = requestID;
    placeHistoryScrollView(isTop ? 0 : kJumpSpinnerGap, kJumpLoadingRoom);
    const ui::Rect scroll = m_historyScrollView->frame();
    const ui::Size spinner = m_jumpToProgress->frame().size;
    const double y = isTop ? scroll.height() + 5 : 5;
    m_jumpToProgress->setFrameOrigin(ui::Point(scroll.minX() + (scroll.width() - spinner.width) / 2, y));
    m_jumpToProgress->setHidden(false);
    m_jumpToProgress->startAnimation();
    armJumpTimeOut();
    m_isJumpTop = isTop;
}

// ---- Time-out ----

void VMChatViewController::armJumpTimeOut()
{
    performAfterDelay(kJumpTimeOutKey, kJumpTimeOutSeconds, &VMChatViewController::loadingJumpToMessageTimeout);
}

// The request stays outstanding: a late answer is still taken, and no edge
// asks for another batch before it.
void VMChatViewController::loadingJumpToMessageTimeout()
{
    if (m_allJumpToMessages.empty()) {
        showMessageLoadingInfo(VMChatLoadingInfoViewCtrl::kLoadingError);
        return;
    }
    hideJumpSpinner();
    placeHistoryScrollView(0, kJumpRestRoom);
}

void VMChatViewController::hideJumpSpinner()
{
    if (!m_jumpToProgress)
        return;
    m_jumpToProgress->stopAnimation();
    m_jumpToProgress->setHidden(true);
}

// ---- Updates ----

void VMChatViewController::updateJumpToMessageWithMessageID(const std::string& messageID)
{
    if (messageID.empty() || m_showMessageType != kShowJumpTo || m_allJumpToMessages.empty())
        return;
    auto entry = std::find_if(m_allJumpToMessages.begin(), m_allJumpToMessages.end(),
                              [&](const MessageRef& message) { return message->m_msgID == messageID; });
    auto session = getChatSession();
    MessageRef fresh = entry != m_allJumpToMessages.end() && session ? session->getMessageByID(messageID) : nullptr;
    if (fresh)
        *entry = fresh;
}

void VMChatViewController::addJumpToTimedChatMessage()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!m_historyTextView->isJumpToView() || m_historyTextView->isTimedChatMsgAdded() || !messenger
        || !messenger->isLocalStorageEnabled())
        return;
    // Closing the history clears it with the rest of the text.
    m_historyTextView->insertMessage(makeTimedChatSeparator(), 0);
}

// ---- Closing ----

void VMChatViewController::placeHistoryScrollView(double y, double room)
{
    if (!m_historyScrollView)
        return;
    auto area = m_historyScrollView->superview();
    if (!area)
        return;
    ui::Rect frame = m_historyScrollView->frame();
    frame.origin.y = y;
    frame.size.height = std::max(0.0, area->frame().size.height - room);
    m_historyScrollView->setFrame(frame);
}

void VMChatViewController::placeHistoryPagesScrollView()
{
    // Room for the page buttons row below and as much above.
    placeHistoryScrollView(36, 72);
}

void VMChatViewController::closeJumpView()
{
    placeHistoryPagesScrollView();
    m_allJumpToMessages.clear();
    if (m_historyActionView)
        m_historyActionView->setHidden(false);
    hideJumpSpinner();
    // The history list leaves jump mode and the outstanding batch is given
    // up: neither its late answer nor its time-out may reach the history
    // pages opened next, and their placeholder must not cover them.
    m_historyTextView->setIsJumpToView(false);
    m_jumpToRequestID.reset();
    cancelPerform(kJumpTimeOutKey);
    if (m_messageLoadingInfo)
        m_messageLoadingInfo->view()->setHidden(true);
}

// Older history page by page when the user scrolls up at the top of the
// list, one request at a time with a 15-second time-out, and the answers:
// older pages go in front without moving what the user reads.
#include "chatview/VMChatViewController.h"

#include <algorithm>
#include <unordered_set>

#include "chatwindows/VMChatNotifyView.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/receive/PaneMessageSupport.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "ui/ImageView.h"
#include "ui/LayoutManager.h"
#include "ui/ScrollView.h"

namespace {

constexpr double kSyncTimeOut = 15.0;
// The name under which the delayed call is scheduled; onSyncMessagesBack cancels it by the same
// key, so both must use this constant.
constexpr const char* kSyncTimeOutKey = "timeOutOfSyncMessage";

} // namespace

using pane_messages::hasCharacters;

// ---- Asking for a page ----

bool VMChatViewController::scrollToShowMoreMessages()
{
    // Returns true when a page was asked for or taken from the session, and false when a request
    // is still outstanding, there is no session or nothing older exists. A non-empty
    // m_syncRequestID is what keeps requests to one at a time.
    auto session = getChatSession();
    if (hasCharacters(m_syncRequestID) || !session)
        return false;
    if (!session->contianMoreMessages()) {
        addTimedChatMessage();
        return false;
    }
    const auto oldest = m_textView ? m_textView->oldestMessageID() : std::nullopt;
    std::optional<std::string> requestID;
    if (oldest) {
        // The session may hand back messages and a request ID together. With an ID, the messages
        // are only held in m_dirtyMessages: a good answer replaces them, while a failed one or the
        // time-out shows them instead. Without an ID they are all there is and go in at once.
        m_dirtyMessages = session->getPrePageWithMessageID(oldest, requestID).value_or(MessageList());
        if (hasCharacters(requestID)) {
            m_syncRequestID = requestID;
            showNotificationWithType(kNoticeLoading, std::nullopt, false, 0);
        } else {
            updateMessagesAfterSync(m_dirtyMessages);
        }
    } else {
        // The list has no message to page back from, so the newest page is requested instead,
        // after the session's synced flag is cleared.
        session->clearSyncedFlag();
        session->getNewestMessagesPageWithRequestID(requestID);
        m_syncRequestID = requestID;
    }
    // The time-out is armed only when a request went out; pages taken directly from the session
    // have nothing to wait for.
    if (hasCharacters(m_syncRequestID))
        armSyncTimeOut();
    return true;
}

void VMChatViewController::armSyncTimeOut()
{
    performAfterDelay(kSyncTimeOutKey, kSyncTimeOut, &VMChatViewController::timeOutOfSyncMessage);
}

// ---- The loading notice ----

bool VMChatViewController::isNoticeShown(uint64_t type) const
{
    // The type is compared as well, because the same bar shows different notices, for example
    // loading and cannot-load.
    return m_sendFileNotifyView && !m_sendFileNotifyView->isHidden() && m_sendFileNotifyView->notifyInfo() == type;
}

// The load is over: the bar stops animating and the loading notice goes.
void VMChatViewController::endLoadingNotice()
{
    if (m_sendFileNotifyView)
        m_sendFileNotifyView->setIsAnimation(false);
    // Only the loading notice is closed; another notice that has taken over the bar stays visible.
    if (isNoticeShown(kNoticeLoading))
        closeNotifyView();
}

// ---- Time-out and answers ----

void VMChatViewController::timeOutOfSyncMessage()
{
    // Runs when no answer came within kSyncTimeOut. The request is cancelled while its ID is still
    // known, then the ID is cleared so that scrolling up can ask again.
    if (hasCharacters(m_syncRequestID)) {
        if (auto session = getChatSession())
            session->cancelMessagesRequest(m_syncRequestID);
    }
    m_syncRequestID.reset();
    endLoadingNotice();
    // Messages held since the request are shown now, so the user still gets the part that was at
    // hand. The separator goes first because it would otherwise stay below the older messages.
    if (!m_dirtyMessages.empty()) {
        removeTimedChatMessage();
        updateMessagesAfterSync(m_dirtyMessages);
        m_dirtyMessages.clear();
    }
}

VMChatViewController::MessageList VMChatViewController::messagesOfAnswer(const base::Notification& notification)
{
    // A missing user info or array gives an empty list, and entries that are not messages are left
    // out, so callers get no null messages from here.
    MessageList messages;
    const base::Value* array = notification.userInfo() ? notification.userInfo()->find("array") : nullptr;
    if (!array || !array->array())
        return messages;
    for (const base::Value& value : *array->array()) {
        if (auto message = value.objectAs<VMMessageAdapter>())
            messages.push_back(std::move(message));
    }
    return messages;
}

void VMChatViewController::onSyncMessagesBack(const base::Notification& notification)
{
    // The time-out is cancelled first; left running, it could fire after this answer and act on a
    // later request.
    cancelPerform(kSyncTimeOutKey);
    m_syncRequestID.reset();
    endLoadingNotice();

    const base::Dictionary* info = notification.userInfo() ? &*notification.userInfo() : nullptr;
    const base::Value* result = info ? info->find("result") : nullptr;
    const base::Value* first = info ? info->find("isFirst") : nullptr;
    // Any result other than 0 is a failure, while an answer without a result counts as a success.
    const bool failed = result && result->longLongValue() != 0;
    const bool isFirst = first && first->boolValue();
    MessageList page = messagesOfAnswer(notification);
    if (failed) {
        if (isFirst) {
            // offline() sets this flag. It is cleared before asking again, so a second failure
            // does not start an endless round of requests. A failed first page leaves the list as
            // it is.
            if (m_needRequestMoreWhenFailed) {
                m_needRequestMoreWhenFailed = false;
                reqestNewPageAfterOnlineAgain();
            }
            return;
        }
        // A failed older page falls back on the messages held when it was requested.
        if (!m_dirtyMessages.empty())
            page = m_dirtyMessages;
    }
    if (isFirst) {
        // An empty first page leads to one more request at most, because the flag is cleared
        // beforehand. The empty page is still passed on to reloadMessages.
        if (page.empty() && m_needRequestMore) {
            m_needRequestMore = false;
            reqestNewPageAfterOnlineAgain();
        }
        if (reloadMessages(page))
            refreshSessionList();
    } else if (!page.empty()) {
        removeTimedChatMessage();
        updateMessagesAfterSync(page);
    }
    m_dirtyMessages.clear();
    // Cleared only after reloadMessages, which reads it to choose a rebuild and the scroll
    // position.
    m_isFirstOpen = false;
    checkRemindInfoView();
}

// ---- An older page in front ----

void VMChatViewController::updateMessagesAfterSync(const MessageList& page)
{
    // Newest first, so that of two copies in one page the newer one stays.
    MessageList fresh;
    // With a page of a1, b, a2, where a1 and a2 share an ID, the backward walk takes a2 and b and
    // skips a1. Reversed below, the list receives b, a2. Messages without an ID or already listed
    // are dropped too.
    std::unordered_set<std::string> taken;
    for (auto it = page.rbegin(); it != page.rend(); ++it) {
        const MessageRef& message = *it;
        if (!message || !hasCharacters(message->m_msgID) || m_allMessageID.contains(*message->m_msgID)
            || !taken.insert(*message->m_msgID).second)
            continue;
        fresh.push_back(message);
    }
    if (fresh.empty() || !m_textView)
        return;
    std::reverse(fresh.begin(), fresh.end());
    resetListMouseState();

    // The visible area and the text length must be read before the insertion, since both are the
    // base for putting the view back afterwards.
    const ui::Rect visible = m_textView->visibleRect();
    const uint64_t oldLength = m_textView->textStorage()->length();
    removeUnusedLink2MSGItems();
    m_textView->insertMessages(fresh);
    std::vector<std::string> ids;
    ids.reserve(fresh.size());
    for (const MessageRef& message : fresh)
        ids.push_back(*message->m_msgID);
    // The IDs go in front in page order, matching the messages' place in the list, and keep the
    // same messages from being inserted again by a later page.
    m_allMessageID.prepend(ids);
    decodeAllMessages();
    resetEditView();
    m_syncRequestID.reset();

    // The growth in length is taken as the inserted text at the front: from 500 to 620 characters,
    // the first 120 are measured. Reading it after decoding and resetEditView includes text those
    // steps add.
    const double inserted = insertedTextHeight(m_textView->textStorage()->length() - oldLength);
    keepInPlace(visible, inserted);
}

// The height of the first characters of the list, laid out.
double VMChatViewController::insertedTextHeight(uint64_t characters)
{
    ui::LayoutManagerRef layout = m_textView->layoutManager();
    if (!layout || characters == 0)
        return 0;
    // The layout manager measures glyphs, and their number can differ from that of the characters,
    // so the range is converted first.
    const base::Range glyphs = layout->glyphRangeForCharacterRange({ 0, characters });
    return layout->boundingRectForGlyphRange(glyphs, m_textView->textContainer().get()).height();
}

// What the user looked at stays where it was: the view scrolls down by the
// inserted height, and pictures laid over the list move with their text.
void VMChatViewController::keepInPlace(const ui::Rect& visible, double inserted)
{
    if (auto scrollView = m_textView->enclosingScrollView()) {
        if (auto clip = scrollView->contentView())
            scrollView->reflectScrolledClipView(*clip);
    }
    ui::Rect moved = visible;
    // If the visible area began at 40 and the new text is 300 high, it must begin at 340 to show
    // the same messages.
    moved.origin.y += inserted;
    m_textView->scrollRectToVisible(moved);
    for (const ui::ViewRef& subview : m_textView->subviews()) {
        if (!std::dynamic_pointer_cast<ui::ImageView>(subview))
            continue;
        ui::Rect frame = subview->frame();
        frame.origin.y += inserted;
        subview->setFrame(frame);
    }
}

// Clears the pressed state in both the conversation and the history list, either of which may be
// absent. Callers do this before they change the text a press would refer to.
void VMChatViewController::resetListMouseState()
{
    for (VMChatMessagesTextView* list : { m_textView.get(), m_historyTextView.get() }) {
        if (list)
            list->setIsMouseDown(false);
    }
}

// Where messages go in the conversation list: appending, pages in front,
// one message at an index with its header decision, and date lines.
#include <cmath>
#include <mutex>

#include "VCommonUI/VMDateAdditions.h"
#include "VCommonUI/VMPTIMHeaderCell.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/list/RunKeys.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Color.h"
#include "ui/Font.h"

using namespace chat_runs;

namespace {

using MessageRef = VMChatMessagesTextView::MessageRef;

// Both messages have a time and the two fall on one calendar day.
bool onSameDay(const MessageRef& one, const MessageRef& other)
{
    return one && other && one->m_timeStamp && other->m_timeStamp
        && VMDateAdditions::isSameDayWithDate(*one->m_timeStamp, *other->m_timeStamp);
}

// A missing time counts as 0 seconds since 1970.
base::Date timeOf(const MessageRef& message)
{
    return message && message->m_timeStamp ? *message->m_timeStamp : base::Date(0);
}

// The same string is stored under kTime by addDateFromMessage and compared in insertMessages, so
// both have to get it from here.
std::string dayOf(const MessageRef& message) { return VMDateAdditions::stringWithPattern(timeOf(message), kDayPattern); }

// The time is counted from the header, not from the previous message. With a header at 10:00:00, a
// text at 10:04:59 (299 seconds) goes under it, and one at 10:05:00 (300 seconds) gets a header of
// its own.
constexpr double kHeaderMergeSeconds = 300;

} // namespace

void VMChatMessagesTextView::addMessage(const MessageRef& message)
{
    if (!message)
        return;
    // This must come before insertMessage, which replaces m_lastMessage with the new message. With
    // no last message, or a missing time on either side, the days count as different and a date
    // line is added.
    if (!onSameDay(m_lastMessage, message))
        addDateFromMessage(message, kEnd);
    insertMessage(message, kEnd);
}

void VMChatMessagesTextView::insertMessages(const std::vector<MessageRef>& messages)
{
    if (messages.empty())
        return;
    // The page is laid out in a list of its own, as it would be in front of
    // this one (every rule looks only at what comes before a run), and then
    // put in front in one edit: putting each run in front of a long text
    // would move all of it once per run.
    auto page = pageListLike();
    // pos is the length of the page so far and thus the place for the next run. It stays right
    // only if the add and insert methods return exactly the number of characters they put in.
    uint64_t pos = 0;
    for (size_t i = 0; i < messages.size(); ++i) {
        // The first message always gets a date line; after that only a change of day does. Days
        // Monday, Monday, Tuesday give lines before the first and the third message.
        if (i == 0 || !onSameDay(messages[i - 1], messages[i]))
            pos += page->addDateFromMessage(messages[i], int64_t(pos));
        pos += page->insertMessage(messages[i], int64_t(pos));
    }
    takePage(*page);
    // The old text now starts at pos. If hardly anything follows, the list was empty before and
    // there is no old date line to check.
    if (pos + 1 >= textStorage()->length())
        return;
    // The date line that stood first before the page: a duplicate when the
    // page's last day is the same day.
    base::Range range { base::kNotFound, 0 };
    // The attribute is read one character into the old text, and the search for its extent is
    // limited to 20 characters from pos. With a page of 500 characters it reads at 501 and looks
    // within 500 to 520, so a date line is covered whole only if it fits there.
    const base::Value time = textStorage()->valueOfAttribute(kTime, pos + 1, &range, { pos, 20 });
    if (!time.string())
        return;
    // The stored day is compared, not the visible text, because the line may read "Today".
    if (*time.string() == dayOf(messages.back())) {
        removeStringWithRange(range);
        return;
    }
    ui::TextAttributes attributes;
    // The date line stays, but its spacing was worked out when it stood at the top. It now follows
    // the page's last run, so its style is computed again.
    attributes.paragraphStyle = getParagraphStyleForCurrentMessageType(kDate, int64_t(pos));
    textStorage()->addAttributes(attributes, range);
}

std::shared_ptr<VMChatMessagesTextView> VMChatMessagesTextView::pageListLike()
{
    auto page = create(frame());
    page->setIsHistory(isHistory());
    // The page must share the settings that the run builders and header rules read, or its runs
    // would come out differently from those added directly to this list.
    page->setTextAttribute(textAttribute());
    page->m_isJumpToView = m_isJumpToView;
    page->m_isGroup = m_isGroup;
    page->m_sessionID = m_sessionID;
    page->m_myJID = m_myJID;
    // The page goes on counting from this list's hover index, and takePage brings the advanced
    // counter back, so the numbers do not repeat.
    page->m_hoverIndex = m_hoverIndex;
    page->m_listDelegate = m_listDelegate;
    lendLinkPreviewsTo(*page);
    return page;
}

void VMChatMessagesTextView::takePage(VMChatMessagesTextView& page)
{
    // Runs went to the end of an empty list only.
    if (textStorage()->length() == 0)
        setLastMessage(page.m_lastMessage);
    // The page started from this list's counter, so its value is already the continued one and can
    // simply be taken over.
    m_hoverIndex = page.m_hoverIndex;
    if (page.m_undecodedMessages) {
        if (!m_undecodedMessages)
            m_undecodedMessages.emplace();
        m_undecodedMessages->insert(m_undecodedMessages->end(), page.m_undecodedMessages->begin(),
                                    page.m_undecodedMessages->end());
    }
    {
        // The lock is held just for the edit that puts the page's text at the front.
        std::lock_guard lock(textStorage()->lock());
        textStorage()->insertAttributedString(page.textStorage()->attributedString(), 0);
    }
    takeLinkPreviewsFrom(page);
    // The page is emptied last, after its text, undecoded messages and link previews have been
    // taken.
    page.cleanUp();
}

uint64_t VMChatMessagesTextView::insertMessage(const MessageRef& message, int64_t index)
{
    const auto& storage = textStorage();
    // An index past the end inserts nothing. An index equal to the length is valid and counts as
    // appending.
    if (index > 0 && uint64_t(index) > storage->length())
        return 0;
    // The content is built before the header, so a message with nothing to show leaves no lone
    // header behind.
    Run content = contentStringFromMessage(message);
    if (content.empty())
        return 0;
    const uint64_t at = index == kEnd ? storage->length() : uint64_t(index);
    const uint64_t lengthBefore = storage->length();
    // The type is read from the run, not the message, because the builder may have chosen another
    // kind: an undecrypted picture, for example, comes back as text.
    const int32_t uiType = content.valueOfAttribute(kUIType, 0).intValue();

    uint64_t headerLength = 0;
    if (isHistoryMode() || shouldAddHeaderForType(uiType, message, at)) {
        Run header = contentStringFromHeaderMessage(message);
        updateParagraphStyleForContent(header, int64_t(at));
        insertRun(header, at);
        headerLength = header.length();
        // Content under its own header is flagged as the first message of its group; content
        // without one carries its hour as a hidden attribute instead.
        content.addAttribute(kIsFirstMessage, true, { 0, content.length() });
    } else if (message->m_timeStamp) {
        content.addAttribute(kHiddenDate, VMDateAdditions::stringWithPattern(*message->m_timeStamp, kHourPattern),
                             { 0, content.length() });
    }
    // UINT64_MAX means no number has been given yet, so counting starts at 1; adding one to it
    // would wrap around to 0.
    m_hoverIndex = m_hoverIndex == UINT64_MAX ? 1 : m_hoverIndex + 1;
    content.addAttribute(kHoverIndex, m_hoverIndex, { 0, content.length() });
    const uint64_t contentAt = at + headerLength;
    // The header has to be in the text by now, since the style depends on the run just before
    // contentAt.
    updateParagraphStyleForContent(content, int64_t(contentAt));
    insertRun(content, contentAt);

    // lengthBefore was taken before any insertion, so this is true only for a message added at the
    // end. Inserting further up must not change which message is last.
    if (at == lengthBefore)
        setLastMessage(message);
    if (message->isNeedTriggerUpdate)
        if (auto messenger = ptmanagers::messengerAdapter())
            messenger->searchUnSupportMessageWithSessionID(m_sessionID, std::to_string(message->svrSideTime));
    // States 4 and 6 get a resend run right after the content. File messages are left out, and
    // this return also means that such a message gets no link preview.
    if (!isHistory() && uiType != kFile && (message->m_msgState == 4 || message->m_msgState == 6))
        return headerLength + addFailedMessage(message) + content.length();

    uint64_t previewLength = 0;
    uint64_t extraHeaderLength = 0;
    if (uiType == kText && isEnableLinkPreviewWithMessage(message)) {
        previewLength = getLinkPreviewWithMessageID(message->m_XMPPGuid.value_or(""), content.string());
        // The header is updated only when a preview was really added; the length this adds goes
        // into the sum so that the caller's position stays right.
        if (previewLength > 0)
            extraHeaderLength = updateHeadForMessage(message, true);
    }
    return headerLength + previewLength + extraHeaderLength + content.length();
}

void VMChatMessagesTextView::insertMessage(const MessageRef& message, const std::string& afterMessageID)
{
    const base::Range range = findMessageRangeWithMessageID(afterMessageID);
    if (!range.found())
        return;
    insertMessage(message, int64_t(range.max()));
    // The run behind the new message used to follow another one, so its spacing is worked out
    // again from its new neighbour.
    if (message && message->m_msgID)
        updateContentParagraphStyleAfterMessage(*message->m_msgID);
}

void VMChatMessagesTextView::insertMessageAtRightPlace(const MessageRef& /*message*/)
{
    // Does nothing: the list places messages only by where they are added.
}

bool VMChatMessagesTextView::canAddMessage(const MessageRef& message) const
{
    // Only offline messages can be refused, and only when their server time is earlier than that
    // of the last message; an equal time is accepted.
    if (!m_lastMessage || !message || !message->m_isOffline)
        return true;
    return message->svrSideTime >= m_lastMessage->svrSideTime;
}

bool VMChatMessagesTextView::shouldAddHeaderForType(int32_t uiType, const MessageRef& message, uint64_t index)
{
    if (isHistoryMode())
        return true;
    // These messages always stand under a header of their own, even right after a text by the same
    // sender.
    if (!message->m_isSupportedMessage || message->editTime
        || (message->isE2EMessage && !message->isE2EMessageDecoded()))
        return true;
    auto session = getChatSession();
    if (session && session->isMessageMarkUnread(message->m_msgID))
        return true;
    // Only text can share a header. For any other kind the type alone decides, without a look at
    // the runs before it.
    if (uiType != kText)
        return isNormalMessageType(uiType);
    if (index == 0)
        return true;
    auto header = findPreHeadCellFromIndex(index);
    // A text cannot join a header that shows an edit time, since that belongs to the edited
    // message.
    if (!header || header->editTime())
        return true;
    if (message->m_senderID != header->JID())
        return true;
    // index - 1 is the last character of the run before. Anything but text there, such as a date
    // line or a picture, calls for a new header even if the sender is the same.
    if (uiTypeAtIndex(index - 1) != kText)
        return true;
    if (!message->m_timeStamp || !header->time())
        return true;
    const double interval = message->m_timeStamp->timeIntervalSinceDate(*header->time());
    return std::isnan(interval) || interval >= kHeaderMergeSeconds;
}

uint64_t VMChatMessagesTextView::addDateFromMessage(const MessageRef& message, int64_t index)
{
    const std::string day = dayOf(message);
    const bool today = VMDateAdditions::isSameDayWithDate(timeOf(message), base::Date::now());
    Run run(today ? VPBundleHelper::localizedString("Today") : day);
    run.append(kParagraphEnd);
    const base::Range whole { 0, run.length() };
    // setAttributes replaces everything on the run, so it has to come before the look, the day and
    // the type are added.
    run.setAttributes(textAttribute(), whole);
    ui::TextAttributes look;
    look.paragraphStyle = getParagraphStyleForCurrentMessageType(kDate, index);
    look.foregroundColor = ui::Color::colorWithCalibratedRed(145 / 255.0, 145 / 255.0, 145 / 255.0, 1);
    look.font = ui::Font::systemFontOfSize(11);
    run.addAttributes(look, whole);
    // The day is kept in its fixed pattern even when the line reads "Today"; insertMessages relies
    // on it to find a duplicate line.
    run.addAttribute(kTime, day, whole);
    run.addAttribute(kUIType, int32_t(kDate), whole);
    insertRun(run, index == kEnd ? textStorage()->length() : uint64_t(index));
    return run.length();
}

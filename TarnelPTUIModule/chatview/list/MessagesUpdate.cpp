// Re-rendering a message's run, giving a message a header of its own, and
// deleting a message with its header and an emptied date line.
#include "VCommonUI/VMPTIMHeaderCell.h"
#include "base/Log.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/list/RunKeys.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "ui/LayoutManager.h"
#include "ui/ScrollView.h"

using namespace chat_runs;

// Looks the message up by ID in the current session and re-renders it without touching its header.
// A missing session or an ID the session does not know leaves the text unchanged.
void VMChatMessagesTextView::updateMessageWithMessageID(const std::string& messageID)
{
    base::Log::info("chat", "-[VMChatMessagesTextView updateMessageWithMessageID:] ------ " + messageID);
    auto session = getChatSession();
    auto message = session ? session->getMessageByID(messageID) : nullptr;
    if (message)
        updateMessage(message, false);
}

// Replaces the message's run in place: the old run is deleted and a new one, built from the
// message as it is now, goes in at the same location. A message that has no run yet is ignored, so
// this never adds one to the list.
void VMChatMessagesTextView::updateMessage(const MessageRef& message, bool shouldUpdateHead)
{
    if (!message || !message->m_msgID)
        return;
    const base::Range range = findMessageRangeWithMessageID(*message->m_msgID);
    if (!range.found())
        return;
    hideLinkPreviewWithID(previewGuidAfterMessage(*message->m_msgID), true);
    deleteRange(range);
    // The old run is already gone here, so a message that yields no content simply disappears from
    // the list.
    Run content = contentStringFromMessage(message);
    if (content.empty())
        return;
    // The style is worked out for the index the run is about to take, so this comes before the
    // insertion.
    updateParagraphStyleForContent(content, int64_t(range.location));
    insertRun(content, range.location);
    layoutManager()->invalidateLayoutForCharacterRange({ range.location, content.length() });
    if (shouldUpdateHead)
        updateHeadForMessage(message, false);
    // The new run may differ in height from the old one; this brings the scrollers back in line
    // with the document.
    if (auto scroll = enclosingScrollView())
        scroll->reflectScrolledClipView(*scroll->contentView());
    if (!isHistory() && shouldAutoScroll())
        scrollToEndOfDocument();
    if (content.valueOfAttribute(kUIType, 0).intValue() == kText && isEnableLinkPreviewWithMessage(message))
        getLinkPreviewWithMessageID(message->m_XMPPGuid.value_or(""), content.string());
}

// Refreshes the header directly above the message, or inserts one, and returns how many UTF-16
// units were inserted, so that a caller holding later indexes can shift them. Zero means that no
// text moved, though an existing header may still have been changed and redrawn.
uint64_t VMChatMessagesTextView::updateHeadForMessage(const MessageRef& message, bool isLinkPreview)
{
    if (isHistoryMode() || !message || !message->m_msgID)
        return 0;
    const base::Range range = findMessageRangeWithMessageID(*message->m_msgID);
    if (!range.found() || range.location < 2 || range.length == 0)
        return 0;
    const auto& storage = textStorage();
    // A header run is two units, the attachment character and its U+2029, so the header's
    // attachment sits at location - 2. Any other kind of cell there fails the cast and counts as
    // no header.
    const auto attachment = storage->attributesAtIndex(range.location - 2).attachment;
    auto header = attachment ? std::dynamic_pointer_cast<VMPTNewIMHeaderCell>(attachment->cell) : nullptr;
    auto session = getChatSession();
    const bool unread = session && session->isMessageMarkUnread(message->m_XMPPGuid);
    if (header) {
        header->setIsMarkUnread(unread);
        if (message->editTime) {
            header->setEditTime(message->editTime);
            if (const std::string tip = header->tooltip(); !tip.empty()) {
                ui::TextAttributes tooltip;
                tooltip.toolTip = tip;
                storage->addAttributes(tooltip, { range.location - 2, 2 });
            }
        }
        redrawVisibleRect();
    }
    // The text message merged below this one, if any (past a link preview).
    std::optional<std::string> next;
    // With a message at {10, 6}, end is 16. A text there has no header in between, so it is merged
    // below this one; if a link preview takes 16 and 17, the text is looked for at 18.
    const uint64_t end = range.max();
    if (uiTypeAtIndex(end) == kText)
        next = messageIDAtIndex(end);
    else if (uiTypeAtIndex(end) == kLinkPreview && uiTypeAtIndex(end + 2) == kText)
        next = messageIDAtIndex(end + 2);
    // A message needs a header of its own only for a link preview, an unread mark or an edit time;
    // otherwise the merged block stays as it is.
    if (!isLinkPreview && !unread && !message->editTime)
        return 0;
    uint64_t inserted = 0;
    if (!header)
        inserted += insertHeaderAndUpdateStyleForMessage(message, findMessageRangeWithMessageID(*message->m_msgID));
    // The following text is found again by its ID, because a header inserted above has moved it.
    // It gets its own header since it no longer continues the block above.
    if (next) {
        const base::Range nextRange = findMessageRangeWithMessageID(*next);
        auto nextMessage = session ? session->getMessageByID(*next) : nullptr;
        if (nextRange.found() && nextMessage)
            inserted += insertHeaderAndUpdateStyleForMessage(nextMessage, nextRange);
    }
    return inserted;
}

// Puts a header before the run at range and turns that message into the first of its block. The
// range must be current, as the insertion goes exactly to its start.
uint64_t VMChatMessagesTextView::insertHeaderAndUpdateStyleForMessage(const MessageRef& message, base::Range range)
{
    Run header = contentStringFromHeaderMessage(message);
    updateParagraphStyleForContent(header, int64_t(range.location));
    insertRun(header, range.location);
    // The inserted header pushes the message down: {10, 6} with a header of 2 units becomes {12,
    // 6}.
    const base::Range content { range.location + header.length(), range.length };
    updateParagraphStyleAtRange(content);
    textStorage()->addAttribute(kIsFirstMessage, true, content);
    textStorage()->removeAttribute(kHiddenDate, content);
    return header.length();
}

// Deletes the run, then repairs what its going leaves behind, in this order: the header above, a
// date line without messages, and the styles of what follows. The link preview is hidden even when
// no run is found for the ID.
void VMChatMessagesTextView::deleteMessageWithID(const std::string& messageID)
{
    hideLinkPreviewWithID(previewGuidAfterMessage(messageID), true);
    const base::Range range = findMessageRangeWithMessageID(messageID);
    if (!range.found())
        return;
    // A message that goes has nothing left to edit: the edit ends (its mark
    // goes with the run, the panel is hidden, a card item's frame is no
    // longer followed) rather than leaving an edit of a message not shown.
    if (m_editingMessageID && *m_editingMessageID == messageID)
        endEditMessage();
    const auto& storage = textStorage();
    // After the deletion p is the index of whatever followed the message, and it is moved back
    // whenever something before it is deleted too.
    uint64_t p = range.location;
    deleteRange(range);
    // Headers and date lines are two units long, so p - 2 is where such a run directly above would
    // start.
    const auto prevType = p >= 2 ? uiTypeAtIndex(p - 2) : std::nullopt;
    bool stop = false;
    if (prevType == kHeader) {
        if (p >= storage->length()) {
            deleteRange({ p - 2, 2 });
            stop = true;
        } else if (uiTypeAtIndex(p) == kText) {
            // A text merged under this header keeps it and now leads the block.
            storage->addAttribute(kIsFirstMessage, true, rangeOfMessageRunAt(p));
        } else {
            // Something other than a text follows, so the header has no message left under it.
            // With p at 12 the header at 10 goes and p becomes 10.
            deleteRange({ p - 2, 2 });
            p -= 2;
        }
    } else if (prevType && p >= storage->length()) {
        stop = true;
    }
    // Two date lines in a row mean that the first day has lost its last message; its line goes and
    // the second one moves up to p.
    if (!stop && p >= 2 && uiTypeAtIndex(p - 2) == kDate && uiTypeAtIndex(p) == kDate) {
        const base::Range emptyDay = storage->paragraphRangeForRange({ p - 2, 0 });
        deleteRange(emptyDay);
        p = emptyDay.location;
    }
    if (!stop && p < storage->length())
        updateContentParagraphStyleFromIndex(p);
    if (auto scroll = enclosingScrollView())
        scroll->reflectScrolledClipView(*scroll->contentView());
}

// Deletes the range and restyles from the text that moved up into its place. Nothing is restyled
// when the range started at the very top or when nothing follows it.
void VMChatMessagesTextView::removeStringWithRange(base::Range range)
{
    deleteRange(range);
    if (range.location >= 2 && range.location < textStorage()->length())
        updateContentParagraphStyleFromIndex(range.location);
}

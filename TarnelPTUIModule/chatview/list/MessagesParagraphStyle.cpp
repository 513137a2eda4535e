// The paragraph style of each run kind, from the run it follows.
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/list/RunKeys.h"
#include "ui/TextStorage.h"

using namespace chat_runs;

namespace {

using Style = ui::ParagraphStyle;

// The first line and the wrapped lines get the same indent, so the whole block lines up on its
// leading side.
void setIndents(Style& style, double head, double tail)
{
    style.setHeadIndent(head);
    style.setFirstLineHeadIndent(head);
    style.setTailIndent(tail);
}

// The run's own type picks the branch, and prev, the type of the run above, only adjusts the space
// between the two. A system message, for example, gets 20 after a date, 10 after another system
// message, 24 after text and 14 otherwise.
void styleLiveRun(Style& style, int32_t type, int32_t prev)
{
    switch (type) {
    case VMChatMessagesTextView::kText:
        setIndents(style, 58, -80);
        style.setParagraphSpacingBefore(prev == VMChatMessagesTextView::kText ? 22 : 11);
        break;
    case VMChatMessagesTextView::kDate:
        style.setAlignment(ui::TextAlignment::Center);
        style.setParagraphSpacingBefore(prev == VMChatMessagesTextView::kText ? 34 : 24);
        break;
    case VMChatMessagesTextView::kSystem:
        style.setAlignment(ui::TextAlignment::Center);
        style.setParagraphSpacingBefore(prev == VMChatMessagesTextView::kDate     ? 20
                                            : prev == VMChatMessagesTextView::kSystem ? 10
                                            : prev == VMChatMessagesTextView::kText   ? 24
                                                                                      : 14);
        break;
    case VMChatMessagesTextView::kFailed:
        style.setParagraphSpacingBefore(prev == VMChatMessagesTextView::kText ? 12 : 1);
        break;
    case VMChatMessagesTextView::kHeader:
        // Only the first line is indented here; the indent for wrapped lines keeps its default,
        // unlike for text and cells.
        style.setFirstLineHeadIndent(44);
        style.setParagraphSpacingBefore(prev == VMChatMessagesTextView::kDate   ? 20
                                            : prev == VMChatMessagesTextView::kText ? 24
                                                                                    : 14);
        break;
    default: // the cells: files, pictures, voice, cards, calls, previews, GIFs, snippets
        // This relies on the order of the type numbers: a kind numbered above kCodeSnippet keeps
        // the default indents and spacing. A new kind of cell needs a number below that limit or a
        // case of its own.
        if (type > VMChatMessagesTextView::kCodeSnippet)
            break;
        setIndents(style, 44, -30);
        style.setParagraphSpacingBefore(type == VMChatMessagesTextView::kLinkPreview ? 10 : 1);
        break;
    }
}

// History mode sets no indents and uses tighter spacing; text has no case of its own here and
// falls under the default branch.
void styleHistoryRun(Style& style, int32_t type, int32_t prev)
{
    switch (type) {
    case VMChatMessagesTextView::kDate:
        style.setAlignment(ui::TextAlignment::Center);
        style.setParagraphSpacingBefore(12);
        break;
    case VMChatMessagesTextView::kSystem:
        style.setAlignment(ui::TextAlignment::Center);
        style.setParagraphSpacingBefore(prev == VMChatMessagesTextView::kSystem ? 3 : 8);
        break;
    case VMChatMessagesTextView::kHeader:
        style.setParagraphSpacingBefore(prev == VMChatMessagesTextView::kDate ? 12 : 8);
        break;
    case VMChatMessagesTextView::kLinkPreview:
        style.setParagraphSpacingBefore(0);
        break;
    default:
        // The same limit on type numbers as in the live style applies here.
        if (type <= VMChatMessagesTextView::kCodeSnippet)
            style.setParagraphSpacingBefore(2);
        break;
    }
}

} // namespace

ui::ParagraphStyle VMChatMessagesTextView::getParagraphStyleForCurrentMessageType(int32_t uiType, int64_t index)
{
    Style style = Style::defaultParagraphStyle();
    style.setLineSpacing(1);
    style.setParagraphSpacing(0);
    const uint64_t at = index == kEnd ? textStorage()->length() : uint64_t(index);
    // Each run ends with a paragraph end, so at - 1 is that character and at - 2 is still inside
    // the run above. With at = 10, the type is read from character 8.
    const auto prev = at < 2 ? std::nullopt : uiTypeAtIndex(at - 2);
    // At the top of the list, or after text without a type, there is no neighbour to go by. Such a
    // run gets a space of 12 and none of the indents of its kind.
    if (at < 2 || !prev) {
        if (at < 2 && uiType == kDate)
            style.setAlignment(ui::TextAlignment::Center);
        style.setParagraphSpacingBefore(12);
        return style;
    }
    if (isHistoryMode())
        styleHistoryRun(style, uiType, *prev);
    else
        styleLiveRun(style, uiType, *prev);
    return style;
}

void VMChatMessagesTextView::updateParagraphStyleForContent(Run& content, int64_t location)
{
    if (content.empty())
        return;
    ui::TextAttributes attributes;
    // The type is read from the run itself, so it must be marked before this call. The location is
    // where the run will go, and the call belongs before the insertion, while the text ahead of
    // that place is already final.
    attributes.paragraphStyle =
        getParagraphStyleForCurrentMessageType(content.valueOfAttribute(kUIType, 0).intValue(), location);
    content.addAttributes(attributes, { 0, content.length() });
}

void VMChatMessagesTextView::updateParagraphStyleAtRange(base::Range range)
{
    const auto& storage = textStorage();
    if (range.location >= storage->length())
        return;
    ui::ParagraphStyle style =
        getParagraphStyleForCurrentMessageType(uiTypeAtIndex(range.location).value_or(0), int64_t(range.location));
    const auto current = storage->attributesAtIndex(range.location).paragraphStyle;
    // The new style replaces the whole paragraph style, so text blocks already set on the
    // paragraph are carried over; without this they would be lost.
    if (current && !current->textBlocks().empty())
        style.setTextBlocks(current->textBlocks());
    ui::TextAttributes attributes;
    attributes.paragraphStyle = style;
    storage->addAttributes(attributes, range);
}

void VMChatMessagesTextView::updateContentParagraphStyleFromIndex(uint64_t index)
{
    const auto type = uiTypeAtIndex(index);
    if (!type)
        return;
    // Only the paragraph at the index is restyled, not the rest of the list, because a run's style
    // depends on nothing but its own type and the run directly above it.
    const base::Range paragraph = textStorage()->paragraphRangeForRange({ index, 0 });
    if (paragraph.length == 0)
        return;
    ui::TextAttributes attributes;
    attributes.paragraphStyle = getParagraphStyleForCurrentMessageType(*type, int64_t(index));
    textStorage()->addAttributes(attributes, paragraph);
}

void VMChatMessagesTextView::updateContentParagraphStyleAfterMessage(const std::string& messageID)
{
    const base::Range range = findMessageRangeWithMessageID(messageID);
    // When the message is the last thing in the list, nothing follows it and nothing is restyled.
    if (range.found() && range.max() < textStorage()->length())
        updateContentParagraphStyleFromIndex(range.max());
}

/*
 * Paints the highlight behind text in the conversation list. A range holding just one selectable
 * block marks that block as selected and fills nothing; other ranges are filled, but only within
 * the width that the message's text uses.
 */
#include "chatview/drawing/VMChatLayoutManager.h"

#include <algorithm>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "chatview/drawing/ParagraphGeometry.h"
#include "chatview/drawing/SelectableBlocks.h"
#include "ui/TextStorage.h"
#include "ui/TextView.h"

std::shared_ptr<VMChatLayoutManager> VMChatLayoutManager::create()
{
    return std::shared_ptr<VMChatLayoutManager>(new VMChatLayoutManager());
}

void VMChatLayoutManager::fillBackgroundRectArray(const std::vector<ui::Rect>& rects, base::Range characterRange,
                                                  const ui::ColorRef& color)
{
    auto storage = textStorage();
    if (!storage)
        return;
    if (characterRange.location != base::kNotFound && characterRange.location >= storage->length())
        return;
    if (characterRange.length == 1) {
        if (auto block = chat_drawing::selectableBlockAt(*storage, characterRange.location)) {
            // The mark outlasts this drawing pass; the list's clearSelectedBlocks takes it off
            // when the selection changes.
            block->setIsSelected(true);
            return;
        }
    }
    ui::LayoutManager::fillBackgroundRectArray(clippedToTextColumn(rects, characterRange.location), characterRange,
                                               color);
}

std::vector<ui::Rect> VMChatLayoutManager::clippedToTextColumn(const std::vector<ui::Rect>& rects,
                                                               uint64_t characterIndex)
{
    // The column comes from the paragraph of the first character alone, which suits a selection
    // already cut into pieces of one message.
    const ui::Rect used = chat_drawing::usedRectOfParagraphAtIndex(*this, characterIndex);
    auto view = firstTextView();
    const double left = used.origin.x + (view ? view->textContainerInset().width : 0);
    const double right = chat_drawing::singlePrecision(used.size.width + left);
    std::vector<ui::Rect> clipped;
    clipped.reserve(rects.size());
    for (ui::Rect rect : rects) {
        // With a column from 20 to 120, a rect at 0 with width 200 first becomes 20 with width
        // 180, then its width is cut to 100.
        if (rect.origin.x < left) {
            rect.size.width -= left - rect.origin.x;
            rect.origin.x = left;
        }
        rect.size.width = std::min(rect.size.width, right - rect.origin.x);
        // A rect wholly outside the column is dropped: a negative width would
        // be filled leftwards from its origin, outside the column.
        if (rect.size.width > 0)
            clipped.push_back(rect);
    }
    return clipped;
}

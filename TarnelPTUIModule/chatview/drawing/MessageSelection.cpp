// The conversation list selects within one message at a time.
#include <algorithm>
#include <vector>

#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/drawing/SelectableBlocks.h"
#include "ui/TextStorage.h"

void VMChatMessagesTextView::setSelectedRanges(std::vector<base::Range> ranges, ui::SelectionAffinity affinity,
                                               bool stillSelecting)
{
    // Must come before the base class call below, because it reads the old selection from
    // selectedRanges().
    clearSelectedBlocks();
    std::vector<base::Range> pieces;
    for (const base::Range& requested : ranges)
        appendSelectionPieces(requested, pieces);
    // When no piece is left, for example if only a separator was requested, the ranges go on
    // unchanged rather than as an empty list.
    VMChatTextView::setSelectedRanges(pieces.empty() ? std::move(ranges) : std::move(pieces), affinity,
                                      stillSelecting);
}

// A block selected alone showed its own selected look; the new selection decides again.
void VMChatMessagesTextView::clearSelectedBlocks()
{
    const auto& storage = *textStorage();
    for (const base::Range& range : selectedRanges()) {
        // Only a range of one character can be a block selected alone, the same test the layout
        // manager makes before it sets the look.
        if (range.length != 1)
            continue;
        if (auto block = chat_drawing::selectableBlockAt(storage, range.location))
            block->setIsSelected(false);
    }
}

void VMChatMessagesTextView::appendSelectionPieces(base::Range requested, std::vector<base::Range>& pieces) const
{
    const auto& storage = *textStorage();
    const std::u16string& text = storage.characters();
    if (requested.location == base::kNotFound || requested.max() > storage.length())
        return;
    // An empty range is a caret position and is kept as it is.
    if (requested.length == 0) {
        pieces.push_back(requested);
        return;
    }
    const uint64_t end = requested.max();
    // In "abc\ndef\n" a request for {1, 5} becomes {1, 2} and {4, 2}: the first piece stops before
    // the separator at 3, the second at the requested end, 6.
    for (uint64_t start = requested.location; start < end;) {
        const base::Range paragraph = storage.paragraphRangeForRange({ start, 0 });
        uint64_t pieceEnd = std::min(end, paragraph.max());
        // The paragraph's own separator stays out of the selection.
        if (pieceEnd == paragraph.max() && ui::TextStorage::isParagraphSeparator(text[pieceEnd - 1]))
            --pieceEnd;
        if (pieceEnd > start)
            pieces.push_back({ start, pieceEnd - start });
        // Ends the walk if a paragraph does not reach past its start, which would otherwise loop
        // forever.
        if (paragraph.max() <= start)
            break;
        start = paragraph.max();
    }
}

#include "chatview/VMChatMessagesTextView.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

ui::Rect VMChatMessagesTextView::usedRectOfParagraphAtIndex(uint64_t index)
{
    const auto& storage = textStorage();
    if (index >= storage->length())
        return {};
    return usedRectOfParagraph(storage->paragraphRangeForRange({ index, 0 }));
}

ui::Rect VMChatMessagesTextView::usedRectOfParagraph(base::Range paragraph)
{
    auto layout = layoutManager();
    const base::Range glyphs = layout->glyphRangeForCharacterRange(paragraph);
    ui::Rect used;
    for (uint64_t glyph = glyphs.location; glyph < glyphs.max();) {
        base::Range line;
        used = ui::rectUnion(used, layout->lineFragmentUsedRectForGlyphAtIndex(glyph, &line));
        if (line.max() <= glyph)
            break;
        glyph = line.max();
    }
    return used;
}

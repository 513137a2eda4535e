/*
 * Measures the text of a message by walking its laid-out lines and uniting their used rects.
 * Bubble drawing and the clipping of selection fills both rest on this measure, so a change here
 * moves both.
 */
#include "chatview/drawing/ParagraphGeometry.h"

#include "chatview/VMChatMessagesTextView.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

namespace chat_drawing {

ui::Rect usedRectOfParagraph(ui::LayoutManager& layout, base::Range paragraph)
{
    const base::Range glyphs = layout.glyphRangeForCharacterRange(paragraph);
    ui::Rect used;
    for (uint64_t glyph = glyphs.location; glyph < glyphs.max();) {
        base::Range line;
        // The call also reports the line's glyph range, which takes the loop to the next line; a
        // range that does not advance ends it.
        used = ui::rectUnion(used, layout.lineFragmentUsedRectForGlyphAtIndex(glyph, &line));
        if (line.max() <= glyph)
            break;
        glyph = line.max();
    }
    return used;
}

ui::Rect usedRectOfParagraphAtIndex(ui::LayoutManager& layout, uint64_t index)
{
    auto storage = layout.textStorage();
    if (!storage || index >= storage->length())
        return {};
    return usedRectOfParagraph(layout, storage->paragraphRangeForRange({ index, 0 }));
}

} // namespace chat_drawing

ui::Rect VMChatMessagesTextView::usedRectOfParagraphAtIndex(uint64_t index)
{
    return chat_drawing::usedRectOfParagraphAtIndex(*layoutManager(), index);
}

ui::Rect VMChatMessagesTextView::usedRectOfParagraph(base::Range paragraph)
{
    return chat_drawing::usedRectOfParagraph(*layoutManager(), paragraph);
}

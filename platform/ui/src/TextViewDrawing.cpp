/*
 * Paints the visible part of a text view, and offers the glyph drawing as a free function that
 * works with any layout manager and origin. drawRect turns the dirty rectangle into a glyph range,
 * then paints background, selection, table borders and glyphs, each over the one before. Selection
 * and glyphs are both split by line fragment through forEachLinePiece. Glyph positions also index
 * the storage's characters here, so the drawing relies on the two matching one to one.
 */
#include <algorithm>

#include "ui/GlyphDrawing.h"
#include "ui/GraphicsContext.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"
#include "ui/TextAttachmentCell.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextView.h"

namespace ui {

namespace {

// Calls `visit` with the part of `glyphs` on each line fragment, in order.
template <class Visit>
void forEachLinePiece(LayoutManager& layout, base::Range glyphs, Visit visit)
{
    uint64_t glyph = glyphs.location;
    while (glyph < glyphs.max()) {
        base::Range line;
        layout.lineFragmentRectForGlyphAtIndex(glyph, &line);
        // A fragment that does not end past the current glyph would keep the loop in place
        // forever, so the walk stops.
        if (line.max() <= glyph)
            return;
        // Glyphs {5, 10} on a line {0, 8} give the piece {5, 3}, and the walk goes on at glyph 8.
        visit(base::intersectionRange(glyphs, line));
        glyph = line.max();
    }
}

base::Dictionary textDrawingAttributes(const TextAttributes& attributes)
{
    // A text view lays its lines out itself: each piece is drawn on one line.
    TextDrawingAttributes drawing { .font = attributes.font, .wraps = false,
                                    .underlineStyle = attributes.underlineStyle.value_or(0) };
    base::Dictionary dictionary = drawing.toDictionary();
    if (attributes.link)
        dictionary.set("link", base::Value(*attributes.link));
    return dictionary;
}

} // namespace

void TextView::drawRect(const Rect& dirtyRect)
{
    if (!GraphicsContext::current())
        return;
    drawViewBackgroundInRect(dirtyRect);
    if (m_storage->length() == 0)
        return;
    // Layout works in container coordinates, so the inset is taken off here and added back as the
    // origin when drawing.
    Rect inContainer = rectOffset(dirtyRect, -m_inset.width, -m_inset.height);
    base::Range glyphs = layoutManager()->glyphRangeForBoundingRect(inContainer, m_container.get());
    drawSelection(glyphs);
    layoutManager()->drawTableBordersForGlyphRange(glyphs, { m_inset.width, m_inset.height });
    drawGlyphs(glyphs);
}

void TextView::drawViewBackgroundInRect(const Rect& rect)
{
    auto* context = GraphicsContext::current();
    if (!context || !m_drawsBackground || !m_backgroundColor)
        return;
    context->setFillColor(m_backgroundColor);
    context->fillRect(rect);
}

// Each selected range's highlight goes through the layout manager, one rect per line.
void TextView::drawSelection(base::Range glyphs)
{
    const ColorRef& color = m_selectedTextAttributes.backgroundColor;
    if (!color)
        return;
    auto layout = layoutManager();
    for (const auto& range : m_selection) {
        // Clipping to the glyphs being redrawn keeps a long selection from costing work on lines
        // outside the dirty area.
        base::Range selected = base::intersectionRange(layout->glyphRangeForCharacterRange(range), glyphs);
        if (selected.length == 0)
            continue;
        std::vector<Rect> rects;
        forEachLinePiece(*layout, selected, [&](base::Range piece) { rects.push_back(rectForGlyphs(piece)); });
        layout->fillBackgroundRectArray(rects, layout->characterRangeForGlyphRange(selected), color);
    }
}

// One text drawing per stretch of equal attributes on a line (line ends left
// out); each attachment through its cell.
void TextView::drawGlyphs(base::Range glyphs)
{
    drawGlyphsForGlyphRange(*layoutManager(), glyphs, { m_inset.width, m_inset.height }, this);
}

Rect attachmentFrameForGlyphAtIndex(LayoutManager& layout, uint64_t glyph)
{
    Size size = layout.attachmentSizeForGlyphAtIndex(glyph);
    // A negative width stands for no size; the frame then becomes empty instead of reaching
    // backwards.
    if (size.width < 0)
        size = {};
    Rect line = layout.lineFragmentRectForGlyphAtIndex(glyph);
    // The frame hangs from the top of the line fragment and is in container coordinates; callers
    // add their own inset or origin.
    return { layout.locationOfGlyphInLine(glyph), line.minY(), size.width, size.height };
}

void drawGlyphsForGlyphRange(LayoutManager& layout, base::Range glyphs, Point origin, View* controlView)
{
    auto* context = GraphicsContext::current();
    auto storage = layout.textStorage();
    if (!context || !storage)
        return;
    const std::u16string& text = storage->characters();
    forEachLinePiece(layout, glyphs, [&](base::Range line) {
        for (uint64_t index = line.location; index < line.max();) {
            base::Range run;
            TextAttributes attributes = storage->attributesAtIndex(index, &run);
            // A run of attributes may start before this index and reach past the line. Run {0, 20}
            // at index 8 on a line ending at 12 gives {8, 4}.
            base::Range piece = base::intersectionRange(run, { index, line.max() - index });
            // The index moves on before the piece is trimmed or skipped below, and by at least
            // one, so an empty piece cannot stall the loop.
            index = std::max(piece.max(), index + 1);
            if (attributes.attachment) {
                // One attachment run can hold several attachment characters, and each gets its own
                // frame. Other characters in the run, and attachments without a cell, draw
                // nothing.
                for (uint64_t at = piece.location; at < piece.max(); ++at)
                    if (text[at] == kAttachmentCharacter && attributes.attachment->cell)
                        attributes.attachment->cell->drawWithFrame(
                            rectOffset(attachmentFrameForGlyphAtIndex(layout, at), origin.x, origin.y), controlView);
                continue;
            }
            // Trimming comes before measuring, so neither the background nor the text includes the
            // break; a piece made up of breaks alone is skipped.
            while (piece.length > 0 && TextStorage::isLineBreak(text[piece.max() - 1]))
                --piece.length;
            if (piece.length == 0)
                continue;
            Rect rect = rectOffset(layout.boundingRectForGlyphRange(piece, layout.textContainerForGlyphAtIndex(piece.location)),
                                   origin.x, origin.y);
            // The fill has to come before the text, which it would otherwise cover.
            if (attributes.backgroundColor) {
                context->setFillColor(attributes.backgroundColor);
                context->fillRect(rect);
            }
            context->setFillColor(attributes.foregroundColor ? attributes.foregroundColor : Color::textColor());
            // The layout holds UTF-16 and drawText is given UTF-8, so the piece is cut out by
            // UTF-16 positions first and converted afterwards.
            context->drawText(base::utf16ToUtf8(std::u16string_view(text).substr(piece.location, piece.length)), rect,
                              textDrawingAttributes(attributes));
        }
    });
}

} // namespace ui

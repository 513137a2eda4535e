/*
 * Keeps the text view's selection and scrolls the view to ranges of text. The setters all end in
 * the three-argument setSelectedRanges, which tidies the ranges, lets the delegate adjust a single
 * one, stores the result and reports the change. Ranges are clamped to the text and the list holds
 * at least one, so callers may read its front. The scrolling half sizes the view first, then turns
 * characters into glyphs and glyphs into a rect in the view.
 */
#include <algorithm>

#include "ui/TextView.h"

namespace ui {

namespace {

base::Range clampedTo(base::Range range, uint64_t length)
{
    uint64_t location = std::min(range.location, length);
    // The length is compared with the room left because location plus length could overflow. In a
    // text of 10, {8, 5} becomes {8, 2} and {15, 3} becomes {10, 0}.
    uint64_t end = range.length > length - location ? length : location + range.length;
    return { location, end - location };
}

// In text order, overlapping or touching ranges joined; an insertion point
// stands alone only when nothing is selected.
std::vector<base::Range> normalized(std::vector<base::Range> ranges, uint64_t length)
{
    for (auto& range : ranges)
        range = clampedTo(range, length);
    std::vector<base::Range> selected;
    std::copy_if(ranges.begin(), ranges.end(), std::back_inserter(selected), [](base::Range r) { return r.length > 0; });
    // Of several empty ranges the first is kept, and an empty list puts the insertion point at the
    // end of the text, so the result is never empty.
    if (selected.empty())
        return { ranges.empty() ? base::Range { length, 0 } : ranges.front() };
    std::sort(selected.begin(), selected.end(), [](base::Range a, base::Range b) { return a.location < b.location; });
    std::vector<base::Range> joined { selected.front() };
    for (size_t i = 1; i < selected.size(); ++i) {
        base::Range& last = joined.back();
        // {2, 3} ends at 5, so {5, 4} touches it and the two become {2, 7}. Taking the larger end
        // keeps {0, 10} whole when {3, 2} lies inside it.
        if (selected[i].location <= last.max())
            last.length = std::max(last.max(), selected[i].max()) - last.location;
        else
            joined.push_back(selected[i]);
    }
    return joined;
}

} // namespace

void TextView::setSelectedRange(base::Range range) { setSelectedRanges({ range }, m_affinity, false); }

void TextView::setSelectedRange(base::Range range, SelectionAffinity affinity, bool stillSelecting)
{
    setSelectedRanges({ range }, affinity, stillSelecting);
}

void TextView::setSelectedRanges(std::vector<base::Range> ranges) { setSelectedRanges(std::move(ranges), m_affinity, false); }

void TextView::setSelectedRanges(std::vector<base::Range> ranges, SelectionAffinity affinity, bool stillSelecting)
{
    uint64_t length = m_storage->length();
    ranges = normalized(std::move(ranges), length);
    // The delegate is asked only about a single range, and its answer is clamped again since it
    // may reach past the text.
    if (auto d = ranges.size() == 1 ? delegate() : nullptr)
        ranges.front() = clampedTo(d->willChangeSelection(*this, m_selection.front(), ranges.front()), length);
    // The goal survives only changes made while m_movingVertically is set; any other selection
    // call drops it, even one that selects the same range.
    if (!m_movingVertically)
        m_goalX.reset();
    m_affinity = affinity;
    // While the user is still selecting, the delegate hears nothing; at the
    // end it hears of the whole change, from where the selection began.
    std::vector<base::Range> before = m_selectionBeforeDrag.value_or(m_selection);
    // Setting the selection it already has keeps the typing attributes and causes no redraw.
    if (ranges != m_selection) {
        m_typingAttributes.reset();
        m_selection = std::move(ranges);
        setNeedsDisplay(true);
    }
    if (stillSelecting) {
        // Only the first call of a drag stores the start; later calls find it set and leave it
        // alone.
        if (!m_selectionBeforeDrag)
            m_selectionBeforeDrag = std::move(before);
        return;
    }
    m_selectionBeforeDrag.reset();
    // The comparison is with the start of the drag, so a drag that ends where it began is not
    // reported.
    if (auto d = m_selection != before ? delegate() : nullptr)
        d->textViewDidChangeSelection(*this, before.front());
}

void TextView::selectAll() { setSelectedRange({ 0, m_storage->length() }); }

// The rect of glyphs in the view; an empty range gives the insertion point's (one wide, a line high).
Rect TextView::rectForGlyphs(base::Range glyphs)
{
    auto layout = layoutManager();
    Rect rect;
    if (glyphs.length > 0) {
        rect = layout->boundingRectForGlyphRange(glyphs, m_container.get());
    } else if (glyphs.location < layout->numberOfGlyphs()) {
        // Before an existing glyph, the x comes from the glyph while top and height come from its
        // whole line.
        Rect line = layout->lineFragmentRectForGlyphAtIndex(glyphs.location);
        rect = { layout->locationOfGlyphInLine(glyphs.location), line.minY(), 1, line.height() };
    } else if (glyphs.location > 0) {
        // At the end: after the last character, or at the start of the empty line after a final break.
        Rect last = layout->lineFragmentUsedRectForGlyphAtIndex(glyphs.location - 1);
        rect = { last.maxX(), last.minY(), 1, last.height() };
        if (TextStorage::isLineBreak(m_storage->characters()[glyphs.location - 1])) {
            Rect used = layout->usedRectForTextContainer(m_container.get());
            rect = { m_container->lineFragmentPadding(), used.maxY() - last.height(), 1, last.height() };
        }
    } else {
        rect = { m_container->lineFragmentPadding(), 0, 1, 1 };
    }
    // The layout's rects are relative to the text container, so the inset is added to bring them
    // into the view.
    return rectOffset(rect, m_inset.width, m_inset.height);
}

void TextView::scrollRangeToVisible(base::Range range)
{
    sizeToFit();
    range = clampedTo(range, m_storage->length());
    scrollRectToVisible(rectForGlyphs(layoutManager()->glyphRangeForCharacterRange(range)));
}

void TextView::scrollToEndOfDocument()
{
    sizeToFit();
    // The height is read after sizeToFit, so it fits the present text; the max keeps the strip at
    // 0 when the view has no height.
    scrollRectToVisible({ 0, std::max(0.0, bounds().height() - 1), 1, 1 });
}

void TextView::scrollToBeginningOfDocument()
{
    sizeToFit();
    scrollRectToVisible({ 0, 0, 1, 1 });
}

} // namespace ui

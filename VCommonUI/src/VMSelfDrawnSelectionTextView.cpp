/*
 * A text view that paints its own selection. Selected characters either take a token style or get
 * an entry in a map from character index to background colour, which the background drawing then
 * fills in. Selection changes and the window's key notifications clear that state and build it
 * again, so the colours follow the focus.
 */
#include "VCommonUI/VMSelfDrawnSelectionTextView.h"

#include "ui/GraphicsContext.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

// Only adds to the map, so callers run removeTemporaryInfoAtState first; otherwise old highlights
// would remain.
void VMSelfDrawnSelectionTextView::updateSelectedRanges(const std::vector<base::Range>& ranges, bool isKeyWindow,
                                                        bool isFirstResponder)
{
    const bool active = isKeyWindow && isFirstResponder;
    // Key window with focus gives kStyleSelected, key window without focus kStyleNormal, and a
    // window that isn't key kStyleWindowNotKey.
    const uint64_t tokenStyle = active ? kStyleSelected : (isKeyWindow ? kStyleNormal : kStyleWindowNotKey);
    const ui::ColorRef painted = selectionBackground(active);
    const uint64_t length = textStorage()->length();
    // Ranges are cut at the end of the text: from 5 to 15 in a text of 8 characters touches 5, 6
    // and 7. An index whose token style was set, or that holds an attachment, gets no background.
    for (const base::Range& range : ranges)
        for (uint64_t index = range.location; index < range.max() && index < length; ++index)
            if (!setTokenStyleAtIndex(index, tokenStyle) && textStorage()->characters()[index] != ui::kAttachmentCharacter)
                m_temporaryBackgrounds[index] = painted;
    setNeedsDisplay(true);
}

// Drops the painted backgrounds and offers the given style to each index, not just the selected
// ones.
void VMSelfDrawnSelectionTextView::removeTemporaryInfoAtState(uint64_t style)
{
    m_temporaryBackgrounds.clear();
    for (uint64_t index = 0; index < textStorage()->length(); ++index)
        setTokenStyleAtIndex(index, style);
    setNeedsDisplay(true);
}

ui::ColorRef VMSelfDrawnSelectionTextView::temporaryBackgroundAtIndex(uint64_t index) const
{
    const auto found = m_temporaryBackgrounds.find(index);
    return found == m_temporaryBackgrounds.end() ? nullptr : found->second;
}

ui::ColorRef VMSelfDrawnSelectionTextView::selectionBackground(bool active) const
{
    return active ? ui::Color::colorWithCalibratedRed(175 / 255.0, 215 / 255.0, 1, 1)
                  : ui::Color::colorWithCalibratedWhite(0.85, 1);
}

void VMSelfDrawnSelectionTextView::setSelectedRanges(std::vector<base::Range> ranges, ui::SelectionAffinity affinity,
                                                     bool stillSelecting)
{
    removeTemporaryInfoAtState(kStyleNormal);
    // Paints with the active colours, whatever the window's state. It must come before the base
    // call, which moves the ranges away.
    updateSelectedRanges(ranges, true, true);
    ui::TextView::setSelectedRanges(std::move(ranges), affinity, stillSelecting);
}

bool VMSelfDrawnSelectionTextView::resignFirstResponder()
{
    removeTemporaryInfoAtState(kStyleNormal);
    return ui::TextView::resignFirstResponder();
}

void VMSelfDrawnSelectionTextView::viewDidMoveToWindow()
{
    ui::TextView::viewDidMoveToWindow();
    setSelectedTextAttributes({});
    // Ends the subscriptions to the previous window, so that its key changes no longer reach this
    // view. A view taken out of its window stops here with none.
    m_windowSubscriptions.cancelAll();
    const ui::Window* shown = window().get();
    if (!shown)
        return;
    m_windowSubscriptions.observe(ui::WindowNotification::DidBecomeKey, shown,
                                  [this](const base::Notification&) { windowBecomeKey(); });
    m_windowSubscriptions.observe(ui::WindowNotification::DidResignKey, shown,
                                  [this](const base::Notification&) { windowResignKey(); });
}

void VMSelfDrawnSelectionTextView::windowBecomeKey()
{
    auto shown = window();
    if (isHidden() || !shown)
        return;
    removeTemporaryInfoAtState(kStyleNormal);
    // The window may have become key while another view has the focus; the selection is then
    // painted grey.
    updateSelectedRanges(selectedRanges(), true, shown->firstResponder().get() == this);
}

void VMSelfDrawnSelectionTextView::windowResignKey()
{
    if (isHidden() || !window())
        return;
    removeTemporaryInfoAtState(kStyleWindowNotKey);
    updateSelectedRanges(selectedRanges(), false, false);
}

void VMSelfDrawnSelectionTextView::drawViewBackgroundInRect(const ui::Rect& rect)
{
    ui::TextView::drawViewBackgroundInRect(rect);
    auto* context = ui::GraphicsContext::current();
    auto layout = layoutManager();
    if (!context || !layout)
        return;
    const uint64_t length = textStorage()->length();
    for (const auto& [index, color] : m_temporaryBackgrounds) {
        // Entries can outlast a shortening of the text, so indexes past the end are skipped.
        if (index >= length)
            continue;
        const ui::Rect glyph = layout->boundingRectForGlyphRange({ index, 1 }, textContainer().get());
        context->setFillColor(color);
        // The layout's rectangle is relative to the text container and is shifted into the view's
        // coordinates.
        context->fillRect(ui::rectOffset(glyph, textContainerOrigin().x, textContainerOrigin().y));
    }
}

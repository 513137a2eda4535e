// An app card's size for the list's width and its drawing.
#include <algorithm>

#include "VCommonUI/VMBezierPath.h"
#include "chatview/cards/CardLook.h"
#include "chatview/cards/VMPTCommonAppCell.h"
#include "ui/GlyphDrawing.h"
#include "ui/GraphicsContext.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"

namespace {

constexpr double kCardCornerRadius = 12;
// The lowest height the in-place edit panel gets, however short the edited text is.
constexpr double kMinEditHeight = 70;

ui::ColorRef selectedBorderColor() { return ui::Color::colorWithDeviceRed(55 / 255.0, 135 / 255.0, 235 / 255.0, 0.8); }

} // namespace

// Measuring also sets state: it resizes the container and stores the glyph range that
// drawWithFrame paints, so a card has to be measured before its text shows.
double VMPTCommonAppCell::stringHeightForFixedWidth(double width)
{
    auto layout = layoutManager();
    if (!m_textStorage || !layout)
        return 16;
    // The text is 20 narrower than the card, 10 on each side: a card 500 wide lays its text out in
    // 480. The height of 5000 is just room to lay out in, and is cut back to the used height
    // below.
    m_textContainer->setContainerSize({ width - 20, 5000 });
    m_glyphRange = layout->glyphRangeForTextContainer(m_textContainer.get());
    const double height = layout->usedRectForTextContainer(m_textContainer.get()).size.height;
    m_textContainer->setContainerSize({ width - 20, height });
    return height;
}

ui::Rect VMPTCommonAppCell::cellFrameForTextContainer(const ui::TextContainer* container, const ui::Rect& /*proposed*/,
                                                      ui::Point /*glyphPosition*/, uint64_t /*charIndex*/)
{
    const double listWidth = container ? container->containerSize().width : 0;
    // A list 700 wide would allow 620 and is capped at 500; one 400 wide gives a card of 320.
    const double width = std::min(listWidth - 80, kMaxWidth);
    const ui::Rect frame(0, 0, width, std::max(stringHeightForFixedWidth(width), 0.0) + 4);
    setCellSize(frame.size);
    // This comes after the measuring above, because the edit rectangle is read from the layout at
    // this same width.
    updateEditRectForCellWith(width);
    return frame;
}

void VMPTCommonAppCell::updateEditRectForCellWith(double width)
{
    auto layout = layoutManager();
    if (!layout)
        return;
    const base::Range glyphs = layout->glyphRangeForCharacterRange(m_editRange);
    // With an empty text or a range past its end there is no glyph to anchor to, and m_editRect
    // keeps its previous value.
    if (glyphs.location >= layout->numberOfGlyphs())
        return;
    const ui::Rect bounds = layout->boundingRectForGlyphRange(glyphs, m_textContainer.get());
    const ui::Rect anchor = layout->boundingRectForGlyphRange({ m_editRange.location, 1 }, m_textContainer.get());
    // In a card 500 wide, an anchor at x 100 gives a panel from 103, 380 wide, so it ends at 483,
    // inside the card's right edge.
    m_editRect = ui::Rect(anchor.origin.x + 3, anchor.origin.y + 3, width - anchor.origin.x - 20,
                          std::max(bounds.size.height, kMinEditHeight));
}

// A grey band behind the head, square at the top left and at its bottom edge.
void VMPTCommonAppCell::drawHeadBand(const ui::Rect& frame)
{
    auto layout = layoutManager();
    const double x = frame.origin.x, y = frame.origin.y, w = frame.size.width;
    const double height = 17 + (layout ? layout->boundingRectForGlyphRange(m_headRange, m_textContainer.get()).size.height : 0);
    auto band = ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(x, y, w, height), kCardCornerRadius, kCardCornerRadius);
    // The path above rounds all four corners. This strip squares the top left one and the next
    // strip both bottom ones, which leaves the top right corner round.
    band->appendBezierPath(*ui::BezierPath::bezierPathWithRect(ui::Rect(x, y, kCardCornerRadius, 31)));
    band->appendBezierPath(*ui::BezierPath::bezierPathWithRect(ui::Rect(x, y + height - kCardCornerRadius, w, kCardCornerRadius)));
    auto* context = ui::GraphicsContext::current();
    context->setFillColor(chat_cards::colorOf(chat_cards::kBandColor));
    context->fillPath(*band);
}

void VMPTCommonAppCell::drawWithFrame(const ui::Rect& cellFrame, ui::View* controlView)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (m_textStorage && m_textStorage->length() > 0) {
        if (m_headRange.length > 0 && m_headRange.found())
            drawHeadBand(cellFrame);
        if (auto layout = layoutManager(); layout && m_glyphRange.found())
            ui::drawGlyphsForGlyphRange(*layout, m_glyphRange,
                                        { cellFrame.origin.x + kTextInset.x, cellFrame.origin.y + kTextInset.y },
                                        controlView);
    }
    // The border is stroked after the band, which would otherwise cover it.
    context->setStrokeColor(isSelected() ? selectedBorderColor() : chat_cards::colorOf(chat_cards::kBandColor));
    context->strokePath(*VMBezierPath::bezierPathWithThreeCornorsRoundedRect(ui::rectInset(cellFrame, 1, 1), kCardCornerRadius));
}

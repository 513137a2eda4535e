/*
 * Shows a wrapping warning text over an optional background and an optional line along the lower
 * edge. The width is given by the caller; sizeToFit derives just the height from it, so it has to
 * be called again after the text or width changes.
 */
#include "VCommonUI/VMBOWarningView.h"

#include <algorithm>
#include <cmath>

#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

VMBOWarningView::VMBOWarningView(const ui::Rect& frame)
    : VMTitleOffsetView(frame)
{
    titleLabel()->setWraps(true);
}

VMBOWarningViewRef VMBOWarningView::create(const ui::Rect& frame)
{
    VMBOWarningViewRef view(new VMBOWarningView(frame));
    view->installTitleLabel();
    return view;
}

void VMBOWarningView::sizeToFit()
{
    // The offset is taken off both sides: a width of 300 with an offset of 10 leaves 280 for the
    // text. The clamp covers frames narrower than the two offsets.
    const double width = std::max(0.0, frame().size.width - 2 * leftOffset());
    const ui::Size text = titleLabel()->cellSizeForBounds(ui::Rect(0, 0, width, ui::TextMeasurer::kUnbounded));
    // Rounded up so that a fractional text height does not cut off the last line.
    setFrameSize(ui::Size(frame().size.width, std::ceil(text.height)));
}

void VMBOWarningView::setBackgroundColor(ui::ColorRef color)
{
    m_backgroundColor = std::move(color);
    setNeedsDisplay(true);
}

void VMBOWarningView::setUnderLineColor(ui::ColorRef color)
{
    m_underLineColor = std::move(color);
    setNeedsDisplay(true);
}

void VMBOWarningView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (context && m_backgroundColor) {
        context->setFillColor(m_backgroundColor);
        context->fillRect(bounds());
    }
    if (context && m_underLineColor) {
        const ui::Rect box = bounds();
        // The lower edge is y 0 unless the view is flipped.
        const double y = isFlipped() ? box.size.height - 1 : 0;
        context->setFillColor(m_underLineColor);
        context->fillRect(ui::Rect(0, y, box.size.width, 1));
    }
    VMTitleOffsetView::drawRect(dirtyRect);
}

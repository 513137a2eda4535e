/*
 * Adds lines to the plain background view: top, bottom, an outline, or several at once, as
 * m_linePosition is a set of bit flags. All of them share one colour, and without a colour or flag
 * just the inherited background appears.
 */
#include "VCommonUI/VMBackgroundWithLineView.h"

#include "RoundedShapes.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

VMBackgroundWithLineViewRef VMBackgroundWithLineView::create(const ui::Rect& frame)
{
    return VMBackgroundWithLineViewRef(new VMBackgroundWithLineView(frame));
}

void VMBackgroundWithLineView::setLineColor(ui::ColorRef color)
{
    m_lineColor = std::move(color);
    setNeedsDisplay(true);
}

void VMBackgroundWithLineView::setLinePosition(int position)
{
    m_linePosition = position;
    setNeedsDisplay(true);
}

// The view is not flipped: the top edge lies at the bounds' largest y.
void VMBackgroundWithLineView::drawRect(const ui::Rect& dirtyRect)
{
    // The base class has to draw first, or its fill would cover the lines.
    VMBackgroundView::drawRect(dirtyRect);
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_lineColor || m_linePosition == 0)
        return;
    const ui::Rect b = bounds();
    context->setFillColor(m_lineColor);
    if (m_linePosition & kLineTop)
        context->fillRect(ui::Rect(b.origin.x, b.maxY() - 1, b.size.width, 1));
    if (m_linePosition & kLineBottom)
        context->fillRect(ui::Rect(b.origin.x, b.origin.y, b.size.width, 1));
    if (m_linePosition & kLineOutline) {
        // Follows the inherited corner type and radius, so the outline matches the background's
        // shape; the inset keeps the stroke inside the bounds.
        auto outline = vm_shapes::cornerShapedRect(cornerType(), ui::rectInset(b, 0.5, 0.5), cornerRadius());
        outline->setLineWidth(1);
        context->setStrokeColor(m_lineColor);
        context->strokePath(*outline);
    }
}

/*
 * Fills its whole bounds with one colour, a light grey by default, so the frame alone decides the
 * line's thickness and direction.
 */
#include "VCommonUI/VMLine.h"

#include "ui/GraphicsContext.h"
#include "VCommonUI/VMColor.h"

VMLine::VMLine(const ui::Rect& frame)
    : ui::View(frame)
    , m_lineColor(NSColorRGB(222, 222, 227))
{
}

VMLineRef VMLine::create(const ui::Rect& frame) { return VMLineRef(new VMLine(frame)); }

void VMLine::setLineColor(ui::ColorRef color)
{
    m_lineColor = std::move(color);
    setNeedsDisplay(true);
}

void VMLine::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    // A null colour, which setLineColor accepts, leaves the line undrawn.
    if (!context || !m_lineColor)
        return;
    context->setFillColor(m_lineColor);
    context->fillRect(bounds());
}

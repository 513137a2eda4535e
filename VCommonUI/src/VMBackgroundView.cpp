/*
 * Paints a view's background and border from four stored properties: two colours, a corner radius
 * and a corner type. Each setter requests a redraw, and a null colour leaves out its part.
 */
#include "VCommonUI/VMBackgroundView.h"

#include "RoundedShapes.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

VMBackgroundView::VMBackgroundView(const ui::Rect& frame)
    : ui::View(frame)
{
}

VMBackgroundViewRef VMBackgroundView::create(const ui::Rect& frame)
{
    return VMBackgroundViewRef(new VMBackgroundView(frame));
}

void VMBackgroundView::setBackgroundColor(ui::ColorRef color)
{
    m_backgroundColor = std::move(color);
    setNeedsDisplay(true);
}

void VMBackgroundView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    setNeedsDisplay(true);
}

void VMBackgroundView::setCornerType(int type)
{
    m_cornerType = type;
    setNeedsDisplay(true);
}

void VMBackgroundView::setBorderColor(ui::ColorRef color)
{
    m_borderColor = std::move(color);
    setNeedsDisplay(true);
}

// The border is one point wide, inside the bounds.
void VMBackgroundView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (m_backgroundColor) {
        context->setFillColor(m_backgroundColor);
        // With no radius a plain rectangle is filled and the corner type has no influence.
        if (m_cornerRadius > 0)
            context->fillPath(*vm_shapes::cornerShapedRect(m_cornerType, bounds(), m_cornerRadius));
        else
            context->fillRect(bounds());
    }
    if (m_borderColor) {
        // A stroke lies half on each side of its path. Inset by 0.5, a path at x 0.5 paints from 0
        // to 1; on the bounds themselves, half the line would fall outside.
        auto border = vm_shapes::cornerShapedRect(m_cornerType, ui::rectInset(bounds(), 0.5, 0.5), m_cornerRadius);
        border->setLineWidth(1);
        context->setStrokeColor(m_borderColor);
        context->strokePath(*border);
    }
}

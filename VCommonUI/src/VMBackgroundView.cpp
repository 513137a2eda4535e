#include "VCommonUI/VMBackgroundView.h"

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

void VMBackgroundView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_backgroundColor)
        return;
    context->setFillColor(m_backgroundColor);
    if (m_cornerRadius > 0)
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), m_cornerRadius, m_cornerRadius));
    else
        context->fillRect(bounds());
}

/*
 * Draws a plain filled rectangle with an optional rounded border. Each setter stores its value and
 * requests a redraw, and drawRect reads them all afresh.
 */
#include "emoji/BackgroundView.h"

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<BackgroundView> BackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<BackgroundView>(new BackgroundView(frame));
}

void BackgroundView::setBackGroundColor(ui::ColorRef color)
{
    m_backGroundColor = std::move(color);
    setNeedsDisplay(true);
}

void BackgroundView::setBorderColor(ui::ColorRef color)
{
    m_borderColor = std::move(color);
    setNeedsDisplay(true);
}

void BackgroundView::setRadius(float radius)
{
    m_radius = radius;
    setNeedsDisplay(true);
}

void BackgroundView::setBorderWidth(double width)
{
    m_borderWidth = width;
    setNeedsDisplay(true);
}

void BackgroundView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (m_backGroundColor) {
        context->setFillColor(m_backGroundColor);
        // The fill covers the full bounds; the radius shapes only the border.
        context->fillRect(bounds());
    }
    if (!m_borderColor)
        return;
    // A stroke is centred on its path, so the inset keeps it inside the view: with width 2 in 100
    // by 40 bounds, the path is 96 by 36 at (2, 2) and the line covers 1 to 3.
    const ui::Rect inset(m_borderWidth, m_borderWidth, bounds().size.width - 2 * m_borderWidth,
                         bounds().size.height - 2 * m_borderWidth);
    auto path = ui::BezierPath::bezierPathWithRoundedRect(inset, m_radius, m_radius);
    path->setLineWidth(m_borderWidth);
    context->setStrokeColor(m_borderColor);
    context->strokePath(*path);
}

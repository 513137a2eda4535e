/*
 * Fills the whole view with one stored colour; setting a colour asks for a redraw, and without a
 * colour nothing is painted.
 */
#include "video/render/VMVideoStatusView.h"

#include "ui/GraphicsContext.h"

void VMVideoStatusView::setBackgroundColor(ui::ColorRef color)
{
    m_backgroundColor = std::move(color);
    setNeedsDisplay(true);
}

void VMVideoStatusView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_backgroundColor)
        return;
    context->setFillColor(m_backgroundColor);
    context->fillRect(bounds());
}

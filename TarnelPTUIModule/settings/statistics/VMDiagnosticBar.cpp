/*
 * Paints a usage bar in two passes, the whole bounds first and then the used share over its left
 * end, with stock colours standing in for unset ones.
 */
#include "settings/statistics/VMDiagnosticBar.h"

#include "ui/GraphicsContext.h"

std::shared_ptr<VMDiagnosticBar> VMDiagnosticBar::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMDiagnosticBar>(new VMDiagnosticBar(frame));
}

void VMDiagnosticBar::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    context->setFillColor(m_backgroundColor ? m_backgroundColor : ui::Color::lightGrayColor());
    context->fillRect(b);
    context->setFillColor(m_foregroundColor ? m_foregroundColor : ui::Color::redColor());
    // The usage is a fraction of 1: 0.25 covers the left quarter.
    context->fillRect(ui::Rect(b.origin.x, b.origin.y, b.size.width * m_usage, b.size.height));
}

#include "ui/Gradient.h"

#include "ui/GraphicsContext.h"

namespace ui {

Gradient::Gradient(ColorRef start, ColorRef end)
    : m_colors { std::move(start), std::move(end) }
{
}

GradientRef Gradient::create(ColorRef start, ColorRef end)
{
    return GradientRef(new Gradient(std::move(start), std::move(end)));
}

void Gradient::drawInRect(const Rect& rect, double angle) const
{
    if (auto* context = GraphicsContext::current())
        context->drawLinearGradient(m_colors, { 0.0, 1.0 }, rect, angle);
}

void Gradient::drawInBezierPath(const BezierPath& path, double angle) const
{
    auto* context = GraphicsContext::current();
    if (!context)
        return;
    context->save();
    context->clipToPath(path);
    drawInRect(path.bounds(), angle);
    context->restore();
}

} // namespace ui

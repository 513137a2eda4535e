/*
 * Keeps two colours with their locations and hands them to the current graphics context as a
 * linear gradient. Without a current context, drawing does nothing.
 */
#include "ui/Gradient.h"

#include "ui/GraphicsContext.h"

namespace ui {

Gradient::Gradient(ColorRef start, double startLocation, ColorRef end, double endLocation)
    : m_colors { std::move(start), std::move(end) }
    , m_locations { startLocation, endLocation }
{
}

GradientRef Gradient::create(ColorRef start, ColorRef end)
{
    return create(std::move(start), 0.0, std::move(end), 1.0);
}

GradientRef Gradient::create(ColorRef start, double startLocation, ColorRef end, double endLocation)
{
    return GradientRef(new Gradient(std::move(start), startLocation, std::move(end), endLocation));
}

void Gradient::drawInRect(const Rect& rect, double angle) const
{
    if (auto* context = GraphicsContext::current())
        context->drawLinearGradient(m_colors, m_locations, rect, angle);
}

void Gradient::drawInBezierPath(const BezierPath& path, double angle) const
{
    auto* context = GraphicsContext::current();
    if (!context)
        return;
    context->save();
    // The clip confines the gradient to the path's shape, while its extent comes from the bounds;
    // restore() then lifts the clip for later drawing.
    context->clipToPath(path);
    drawInRect(path.bounds(), angle);
    context->restore();
}

} // namespace ui

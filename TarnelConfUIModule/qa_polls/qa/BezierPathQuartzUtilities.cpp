/*
 * Copies a path element by element and uses such a copy to draw the shadowed box around the Q&A
 * inputs. The box path comes from VMBezierPath, passes through quartzPath, and is then filled on
 * request and stroked.
 */
#include "qa_polls/qa/BezierPathQuartzUtilities.h"

#include "VCommonUI/VMBezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

ui::BezierPathRef quartzPath(const ui::BezierPath& path)
{
    if (path.isEmpty())
        return nullptr;
    auto built = ui::BezierPath::bezierPath();
    // Tracks whether a line or curve was added since the last close, so that a path already closed
    // is not closed twice.
    bool closed = true;
    for (const auto& element : path.elements()) {
        switch (element.type) {
        case ui::BezierPath::ElementType::MoveTo:
            built->moveToPoint(element.points[0]);
            break;
        case ui::BezierPath::ElementType::LineTo:
            built->lineToPoint(element.points[0]);
            closed = false;
            break;
        case ui::BezierPath::ElementType::CurveTo:
            // The element stores both control points first and the end point last, while
            // curveToPoint takes the end point first.
            built->curveToPoint(element.points[2], element.points[0], element.points[1]);
            closed = false;
            break;
        case ui::BezierPath::ElementType::ClosePath:
            built->closePath();
            closed = true;
            break;
        }
    }
    if (!closed)
        built->closePath();
    return built;
}

void drawQAInputOutline(const ui::Rect& bounds, bool filled)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // A 200 by 40 bounds gives a 196 by 36 box, leaving 2 points around it.
    const ui::Rect box(bounds.origin.x + 2, bounds.origin.y + 2, bounds.size.width - 4, bounds.size.height - 4);
    auto rounded = VMBezierPath::getBezierPath(box, 2, 8, false);
    auto path = rounded ? quartzPath(*rounded) : nullptr;
    // Saving and restoring keeps the shadow and colours from affecting whatever is drawn next.
    context->save();
    context->setShadow(ui::Shadow { ui::Size(0, -1), 5, ui::Color::colorWithCalibratedRed(57 / 255.0, 57 / 255.0, 77 / 255.0, 0.15) });
    if (path && filled) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillPath(*path);
    }
    if (path) {
        context->setStrokeColor(ui::Color::colorWithSRGBRed(0.92, 0.93, 0.96, 1));
        context->strokePath(*path);
    }
    context->restore();
}

/*
 * Draws a borderless triangle whose direction follows a single flag. Changing the flag asks for a
 * repaint, and each paint builds the path afresh from the current bounds, so no shape has to be
 * kept in step with the size.
 */
#include "chatview/hover/VMChatExpandableButton.h"

#include <cmath>

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

VMChatExpandableButton::VMChatExpandableButton(const ui::Rect& frame)
    : ui::Button(frame)
{
    setTitle({});
    setBordered(false);
}

VMChatExpandableButtonRef VMChatExpandableButton::create(const ui::Rect& frame)
{
    return VMChatExpandableButtonRef(new VMChatExpandableButton(frame));
}

void VMChatExpandableButton::setIsExpanded(bool expanded)
{
    // Hovering sets this again and again, so an unchanged value must not cause a repaint.
    if (expanded == m_isExpanded)
        return;
    m_isExpanded = expanded;
    setNeedsDisplay(true);
}

namespace {

// An 8 x 4 triangle with its tip at the larger y (expanded), or a 4 x 8 one
// with its tip to the right (collapsed), centred in a box of that size.
ui::BezierPathRef trianglePath(const ui::Size& size, bool expanded)
{
    const double w = size.width;
    const double h = size.height;
    // In a 24 x 20 box x0 is 8. Expanded gives (8, 8), (16, 8), (12, 12); collapsed gives (10,
    // 14), (10, 6), (14, 10). Rounding down keeps the corners on whole coordinates.
    const double x0 = std::floor((w - 8) / 2);
    auto path = ui::BezierPath::bezierPath();
    if (expanded) {
        path->moveToPoint({ x0, std::floor(h / 2 - 2) });
        path->lineToPoint({ x0 + 8, std::floor(h / 2 - 2) });
        path->lineToPoint({ x0 + 4, std::floor(h / 2 + 2) });
    } else {
        path->moveToPoint({ x0 + 2, std::floor((h + 8) / 2) });
        path->lineToPoint({ x0 + 2, std::floor((h - 8) / 2) });
        path->lineToPoint({ x0 + 6, std::floor(h / 2) });
    }
    path->closePath();
    return path;
}

} // namespace

void VMChatExpandableButton::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setCompositingOperation(ui::CompositingOperation::SourceOver);
    context->setFillColor(ui::Color::clearColor());
    context->fillRect(dirtyRect);
    context->setFillColor(ui::Color::colorWithCalibratedRed(0.2, 0.2, 0.2, 1));
    context->fillPath(*trianglePath(bounds().size, m_isExpanded));
}

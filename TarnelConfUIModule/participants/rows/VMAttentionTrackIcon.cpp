/*
 * Draws a small clock face from the view's current bounds, so it scales with the view although it
 * is created at a fixed size. Circle and hands are joined in one path and stroked once.
 */
#include "participants/rows/VMAttentionTrackIcon.h"

#include <algorithm>

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMAttentionTrackIcon> VMAttentionTrackIcon::create()
{
    return std::shared_ptr<VMAttentionTrackIcon>(new VMAttentionTrackIcon());
}

VMAttentionTrackIcon::VMAttentionTrackIcon()
    : ui::Control(ui::Rect(0, 0, kSize, kSize))
{
}

// A circle and two hands, stroked one point wide in a light slate grey.
void VMAttentionTrackIcon::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // For s = 10 the radius is 4.5 and the oval spans 0.5 to 9.5, so the one-point stroke just
    // stays within the bounds.
    const double s = std::min(bounds().size.width, bounds().size.height);
    // The full circle of radius (s - 1) / 2 around the centre.
    const double radius = (s - 1) / 2;
    auto path = ui::BezierPath::bezierPathWithOvalInRect(ui::Rect(s / 2 - radius, s / 2 - radius, 2 * radius, 2 * radius));
    path->setLineWidth(1);
    auto hands = ui::BezierPath::bezierPath();
    // One bent line makes both hands: (5, 8) to (5, 4.5) to (8, 4.5) for s = 10.
    hands->moveToPoint(ui::Point(s / 2, s - 2));
    hands->lineToPoint(ui::Point(s / 2, s / 2 - 0.5));
    hands->lineToPoint(ui::Point(s - 2, s / 2 - 0.5));
    path->appendBezierPath(*hands);
    context->setStrokeColor(ui::Color::colorWithCalibratedRed(159 / 255.0, 176 / 255.0, 193 / 255.0, 1));
    context->strokePath(*path);
}

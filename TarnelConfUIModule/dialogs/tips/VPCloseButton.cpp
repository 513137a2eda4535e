/*
 * Paints a close cross in the top-right corner of a button, reading the hover state from its
 * tracking base class at each draw to pick the colour.
 */
#include "dialogs/tips/VPCloseButton.h"

#include "VCommonUI/VMColor.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPCloseButton> VPCloseButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPCloseButton>(new VPCloseButton(frame));
}

void VPCloseButton::drawRect(const ui::Rect&) { drawCross(); }

void VPCloseButton::drawCross()
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    auto colour = VMColor::colorWithRGBString(hovered() ? "888888" : "dddddd");
    // The dark grey stands in when the colour string yields no colour.
    context->setStrokeColor(colour ? colour : ui::Color::colorWithCalibratedWhite(0.24, 1));
    const ui::Rect box = bounds();
    const double maxX = box.origin.x + box.size.width;
    const double maxY = box.origin.y + box.size.height;
    auto cross = ui::BezierPath::bezierPath();
    cross->setLineWidth(1.5);
    // Measured from the top-right corner, so the cross keeps its size in a larger button: in 20 x
    // 20 the strokes run (8,20) to (20,8) and (8,8) to (20,20).
    cross->moveToPoint(ui::Point(maxX - 12, maxY));
    cross->lineToPoint(ui::Point(maxX, maxY - 12));
    cross->moveToPoint(ui::Point(maxX - 12, maxY - 12));
    cross->lineToPoint(ui::Point(maxX, maxY));
    context->strokePath(*cross);
}

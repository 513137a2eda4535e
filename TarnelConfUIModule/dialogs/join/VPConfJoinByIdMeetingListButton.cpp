/*
 * Draws a grey separator over the standard button background; the base class has to draw first, or
 * its background could cover the line.
 */
#include "dialogs/join/VPConfJoinByIdMeetingListButton.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPConfJoinByIdMeetingListButton> VPConfJoinByIdMeetingListButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPConfJoinByIdMeetingListButton>(new VPConfJoinByIdMeetingListButton(frame));
}

VPConfJoinByIdMeetingListButton::VPConfJoinByIdMeetingListButton(const ui::Rect& frame)
    : VMButton(frame)
{
}

void VPConfJoinByIdMeetingListButton::drawBackground()
{
    VMButton::drawBackground();
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double grey = 169.0 / 255;
    context->setStrokeColor(ui::Color::colorWithSRGBRed(grey, grey, grey, 1));
    auto line = ui::BezierPath::bezierPath();
    // The stroke is centred on x = 0, so only one of its 2 points of width lies inside the
    // button's bounds.
    line->setLineWidth(2);
    line->moveToPoint(ui::Point(0, 0));
    line->lineToPoint(ui::Point(0, bounds().size.height));
    context->strokePath(*line);
}

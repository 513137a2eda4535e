/*
 * Draws a round check mark centred in the view, its look chosen from a status that setStatus
 * stores, redraws and reports to the delegate.
 */
#include "chatlists/VMIMCheckButton.h"

#include "chatlists/rows/ChatListColors.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

// The points are offsets inside the 18-point box whose corner is (x0, y0), so the tick moves with
// the circle.
ui::BezierPathRef checkTick(double x0, double y0)
{
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint({ x0 + 4, y0 + 7 });
    path->lineToPoint({ x0 + 8, y0 + 3 });
    path->lineToPoint({ x0 + 15, y0 + 13 });
    path->lineToPoint({ x0 + 12, y0 + 13.3 });
    path->lineToPoint({ x0 + 7.2, y0 + 6 });
    path->lineToPoint({ x0 + 4.6, y0 + 8.2 });
    path->closePath();
    return path;
}

} // namespace

std::shared_ptr<VMIMCheckButton> VMIMCheckButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMIMCheckButton>(new VMIMCheckButton(frame));
}

void VMIMCheckButton::setStatus(uint64_t status)
{
    // Setting the same value again stops here, so a delegate that sets the same status back is not
    // called in a loop.
    if (status == m_status)
        return;
    m_status = status;
    setNeedsDisplay(true);
    if (auto told = delegate())
        told->checkButtonStatusDidChange(status);
}

void VMIMCheckButton::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // Half of 18 is 9: in a view 30 points wide x0 is 6 and the circle ends at 24.
    const double x0 = bounds().size.width / 2 - 9;
    const double y0 = bounds().size.height / 2 - 9;
    auto circle = ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(x0, y0, 18, 18), 9, 9);
    if (m_status == kUnchecked) {
        circle->setLineWidth(2);
        context->setStrokeColor(chatlists::calibratedRGB(45, 165, 254));
        context->strokePath(*circle);
        return;
    }
    // A status that is neither unchecked nor checked also gets the tick, on grey.
    context->setFillColor(m_status == kChecked ? chatlists::calibratedRGB(45, 165, 254) : chatlists::calibratedRGB(148, 150, 152));
    context->fillPath(*circle);
    context->setFillColor(ui::Color::whiteColor());
    context->fillPath(*checkTick(x0, y0));
}

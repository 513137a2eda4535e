/*
 * Draws a popover's white panel and optional arrow, leaving a strip for the arrow on the side that
 * faces the rectangle. frameContent has to run first, as it sizes the view and stores the edge and
 * flag that the drawing reads. Frame size, content offset, panel and arrow points each derive from
 * the edge separately and must agree.
 */
#include "VCommonUI/VMPopControllerFrameView.h"

#include <array>

#include "VCommonUI/VMPopController.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kVMPopControllerFrameRadius = 6;

// The arrow's three points: its base on the panel's side that faces the
// rectangle, its tip on the frame's edge.
std::array<ui::Point, 3> vmPopControllerArrowPoints(const ui::Rect& bounds, ui::RectEdge edge)
{
    const double half = VMPopController::kArrowWidth / 2;
    const double depth = VMPopController::kArrowHeight;
    const double midX = bounds.origin.x + bounds.size.width / 2;
    const double midY = bounds.origin.y + bounds.size.height / 2;
    const double top = bounds.origin.y + bounds.size.height;
    const double right = bounds.origin.x + bounds.size.width;
    switch (edge) {
    case ui::RectEdge::MaxY: // above the rectangle: the arrow points down
        // For an arrow 20 wide and 10 deep on a frame 100 wide, the points are (40, 10), (50, 0)
        // and (60, 10).
        return { ui::Point { midX - half, depth }, ui::Point { midX, 0 }, ui::Point { midX + half, depth } };
    // Below the rectangle: the arrow points up, its tip on the top edge.
    case ui::RectEdge::MinY:
        return { ui::Point { midX + half, top - depth }, ui::Point { midX, top }, ui::Point { midX - half, top - depth } };
    case ui::RectEdge::MaxX: // right of the rectangle: the arrow points left
        return { ui::Point { depth, midY + half }, ui::Point { 0, midY }, ui::Point { depth, midY - half } };
    case ui::RectEdge::MinX:
        break;
    }
    // Left of the rectangle: the arrow points right. Standing after the switch, this gives the
    // function a result on every path.
    return { ui::Point { right - depth, midY - half }, ui::Point { right, midY }, ui::Point { right - depth, midY + half } };
}

} // namespace

std::shared_ptr<VMPopControllerFrameView> VMPopControllerFrameView::create()
{
    return std::shared_ptr<VMPopControllerFrameView>(new VMPopControllerFrameView(ui::Rect()));
}

// The content must not be null, and its frame must already have the size to be shown.
void VMPopControllerFrameView::frameContent(const ui::ViewRef& content, bool arrow, ui::RectEdge edge)
{
    m_arrow = arrow;
    m_edge = edge;
    const ui::Size size = content->frame().size;
    const double extra = arrow ? VMPopController::kArrowHeight : 0;
    const bool vertical = edge == ui::RectEdge::MinY || edge == ui::RectEdge::MaxY;
    // The strip is added on one axis only: content of 200 by 100 with a depth of 10 needs 200 by
    // 110 for MaxY and 210 by 100 for MinX.
    setFrame(ui::Rect(0, 0, size.width + (vertical ? 0 : extra), size.height + (vertical ? extra : 0)));
    // MaxX and MaxY have the arrow at the low end of their axis, so only they push the content
    // away from zero.
    const double x = edge == ui::RectEdge::MaxX ? extra : 0;
    const double y = edge == ui::RectEdge::MaxY ? extra : 0;
    // When shown again, content that is already inside is only moved.
    if (content->superview().get() != this)
        addSubview(content);
    content->setFrameOrigin(ui::Point { x, y });
}

ui::Rect VMPopControllerFrameView::panelRect() const
{
    ui::Rect panel = bounds();
    if (!m_arrow)
        return panel;
    const double depth = VMPopController::kArrowHeight;
    // Takes the arrow's strip off the bounds, leaving the area where frameContent put the content.
    // An arrow at the low end moves the origin as well as shrinking the panel; one at the high end
    // only shrinks it.
    switch (m_edge) {
    case ui::RectEdge::MaxY:
        panel.origin.y += depth;
        panel.size.height -= depth;
        break;
    case ui::RectEdge::MinY:
        panel.size.height -= depth;
        break;
    case ui::RectEdge::MaxX:
        panel.origin.x += depth;
        panel.size.width -= depth;
        break;
    case ui::RectEdge::MinX:
        panel.size.width -= depth;
        break;
    }
    return panel;
}

void VMPopControllerFrameView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    auto panel = ui::BezierPath::bezierPathWithRoundedRect(panelRect(), kVMPopControllerFrameRadius, kVMPopControllerFrameRadius);
    context->setFillColor(ui::Color::whiteColor());
    context->fillPath(*panel);
    context->setStrokeColor(ui::Color::colorWithSRGBRed(0.82, 0.82, 0.86, 1));
    context->strokePath(*panel);
    if (!m_arrow)
        return;
    auto points = vmPopControllerArrowPoints(bounds(), m_edge);
    auto arrow = ui::BezierPath::bezierPath();
    arrow->moveToPoint(points[0]);
    arrow->lineToPoint(points[1]);
    arrow->lineToPoint(points[2]);
    arrow->closePath();
    // The fill colour is still the panel's white. Coming after the stroke, the arrow covers the
    // border line along its base and joins the panel.
    context->fillPath(*arrow);
}

/*
 * Draws a breakout dialog's arrow as one stroked path: a shaft, then a separate two-segment head.
 * The direction flag picks between two fixed point sets, and the stroke takes the view's colour.
 * The points are in view coordinates and do not scale with the frame.
 */
#include "mainwindow/breakout/VMBOArrowView.h"

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kBOArrowLineWidth = 3;

struct ArrowShape {
    ui::Point shaftFrom;
    ui::Point shaftTo;
    ui::Point head[3];
};

constexpr ArrowShape kRightArrow { { 2, 13 }, { 25, 13 }, { { 17, 2 }, { 27, 13 }, { 17, 24 } } };
// The right arrow mirrored in a 30 point width, each x becoming 30 - x: the tip at 27 moves to 3,
// the shaft's 2 to 25 becomes 28 to 5. Change both shapes together.
constexpr ArrowShape kLeftArrow { { 5, 13 }, { 28, 13 }, { { 13, 2 }, { 3, 13 }, { 13, 24 } } };

} // namespace

std::shared_ptr<VMBOArrowView> VMBOArrowView::create(const ui::Rect& frame, ui::ColorRef color, bool isRight)
{
    std::shared_ptr<VMBOArrowView> arrow(new VMBOArrowView(frame));
    arrow->m_color = std::move(color);
    arrow->m_isRight = isRight;
    return arrow;
}

void VMBOArrowView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    // Without a colour nothing is drawn.
    if (!context || !m_color)
        return;
    const ArrowShape& shape = m_isRight ? kRightArrow : kLeftArrow;
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint(shape.shaftFrom);
    path->lineToPoint(shape.shaftTo);
    path->moveToPoint(shape.head[0]);
    path->lineToPoint(shape.head[1]);
    path->lineToPoint(shape.head[2]);
    // The head's corner is a miter join, the paths' only join.
    path->setLineWidth(kBOArrowLineWidth);
    path->setLineCapStyle(ui::BezierPath::LineCapStyle::Round);
    context->setStrokeColor(m_color);
    context->strokePath(*path);
}

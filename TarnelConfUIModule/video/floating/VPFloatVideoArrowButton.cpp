/*
 * Paints an arrow button entirely from code, with no pictures: a background over the whole bounds,
 * then a stroked chevron. The end of the strip is fixed at creation, while switchVideosLayout
 * changes the direction and asks for a redraw, since both the gradient's angle and the chevron's
 * points are worked out from these two values at each drawRect.
 */
#include "video/floating/VPFloatVideoArrowButton.h"

#include "ui/GraphicsContext.h"

VPFloatVideoArrowButton::VPFloatVideoArrowButton(const ui::Rect& frame, bool showInLeftOrTop)
    : VPTrackingButton(frame)
    , m_showInLeftOrTop(showInLeftOrTop)
    , m_gradient(ui::Gradient::create(ui::Color::colorWithCalibratedRed(0.1, 0.1, 0.1, 0.88),
                                      ui::Color::colorWithCalibratedRed(0, 0, 0, 0.88)))
{
}

std::shared_ptr<VPFloatVideoArrowButton> VPFloatVideoArrowButton::create(const ui::Rect& frame, bool showInLeftOrTop)
{
    std::shared_ptr<VPFloatVideoArrowButton> button(new VPFloatVideoArrowButton(frame, showInLeftOrTop));
    button->setBezelStyle(ui::BezelStyle::TexturedSquare);
    return button;
}

void VPFloatVideoArrowButton::switchVideosLayout(bool vertical)
{
    m_isVerticalVideoLayout = vertical;
    setNeedsDisplay(true);
}

// The two ends get opposite angles, so one gradient serves both, mirrored.
double VPFloatVideoArrowButton::gradientAngle() const
{
    if (m_isVerticalVideoLayout)
        return m_showInLeftOrTop ? 90 : -90;
    return m_showInLeftOrTop ? 0 : 180;
}

ui::BezierPathRef VPFloatVideoArrowButton::chevron() const
{
    // The shape is built around the centre: the tip lies 2.5 to one side of it and the ends 2.5 to
    // the other. With the centre at (10, 40), the left arrow runs from (12.5, 48) through (7.5,
    // 40) to (12.5, 32). A vertical list swaps the roles of x and y.
    const double cx = bounds().midX();
    const double cy = bounds().midY();
    // The middle point is the tip; the ends lie 8 along the strip and 2.5
    // behind the tip.
    const double back = m_showInLeftOrTop ? 2.5 : -2.5;
    ui::Point from, tip, to;
    if (m_isVerticalVideoLayout) {
        from = { cx - 8, cy + back };
        tip = { cx, cy - back };
        to = { cx + 8, cy + back };
    } else {
        from = { cx + back, cy + 8 };
        tip = { cx - back, cy };
        to = { cx + back, cy - 8 };
    }
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint(from);
    path->lineToPoint(tip);
    path->lineToPoint(to);
    path->setLineWidth(1.5);
    path->setLineCapStyle(ui::BezierPath::LineCapStyle::Round);
    return path;
}

void VPFloatVideoArrowButton::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    auto background = ui::BezierPath::bezierPathWithRect(bounds());
    const bool pressed = isHighlighted();
    // A pressed button gets a flat fill in the gradient's darker colour, and a blue chevron in
    // place of the grey one.
    if (pressed) {
        context->setFillColor(ui::Color::colorWithCalibratedRed(0, 0, 0, 0.88));
        context->fillPath(*background);
    } else {
        m_gradient->drawInBezierPath(*background, gradientAngle());
    }
    context->setStrokeColor(pressed ? ui::Color::colorWithCalibratedRed(0.22, 0.75, 0.99, 1)
                                    : ui::Color::colorWithCalibratedRed(0.86, 0.86, 0.86, 1));
    context->strokePath(*chevron());
}

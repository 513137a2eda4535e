/*
 * Draws progress as a filled bar or a ring of spokes, from a value kept between a minimum and a
 * maximum. Setters store their value and request a redraw, and changing either limit passes the
 * current value through the clamp again. Starting and stopping only switch a flag, which decides
 * visibility when the indicator is hidden while stopped.
 */
#include "ui/ProgressIndicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/BezierPath.h"
#include "ui/Color.h"

namespace ui {

namespace {
constexpr double kBarHeight = 20;
constexpr double kSpinnerSize = 32;
constexpr double kSmallBarHeight = 12;
constexpr double kSmallSpinnerSize = 16;
constexpr int kSpinnerSpokes = 12;

// The spinner is a ring of spokes on a clear ground, grey fading round the
// ring from the leading spoke at the top, the way the desktop draws it.
void drawSpinner(GraphicsContext& context, const Rect& bounds)
{
    const double side = std::min(bounds.size.width, bounds.size.height);
    if (side <= 0)
        return;
    const Point centre { bounds.origin.x + bounds.size.width / 2, bounds.origin.y + bounds.size.height / 2 };
    // The margin leaves room for the round caps. At side 32 the spokes run from radius 7 to 14 and
    // are about 2.9 wide, so a cap ends near 15.5, inside the half side of 16.
    const double outer = side / 2 - side / 16;
    const double inner = outer / 2;
    for (int spoke = 0; spoke < kSpinnerSpokes; ++spoke) {
        // Each spoke turns 30 degrees further from the top; spoke 3 has angle 0 and points along
        // positive x.
        const double angle = std::numbers::pi / 2 - spoke * 2 * std::numbers::pi / kSpinnerSpokes;
        const double dx = std::cos(angle);
        const double dy = std::sin(angle);
        auto path = BezierPath::bezierPath();
        path->moveToPoint({ centre.x + inner * dx, centre.y + inner * dy });
        path->lineToPoint({ centre.x + outer * dx, centre.y + outer * dy });
        path->setLineWidth(side / 11);
        path->setLineCapStyle(BezierPath::LineCapStyle::Round);
        // Opacity falls evenly from 1 at spoke 0 to 0.25 at spoke 11. Multiplying by 0.75 first
        // keeps the division in floating point.
        const double alpha = 1.0 - 0.75 * spoke / (kSpinnerSpokes - 1);
        context.setStrokeColor(Color::colorWithCalibratedWhite(0.35, alpha));
        context.strokePath(*path);
    }
}

} // namespace

ProgressIndicatorRef ProgressIndicator::create(const Rect& frame) { return ProgressIndicatorRef(new ProgressIndicator(frame)); }

ProgressIndicator::ProgressIndicator(const Rect& frame)
    : View(frame)
{
}

void ProgressIndicator::setStyle(ProgressIndicatorStyle style)
{
    m_style = style;
    setNeedsDisplay(true);
}

void ProgressIndicator::setIndeterminate(bool indeterminate)
{
    m_indeterminate = indeterminate;
    setNeedsDisplay(true);
}

void ProgressIndicator::setMinValue(double value)
{
    m_minValue = value;
    // The stored value may now lie outside the range, so it is clamped anew.
    setDoubleValue(m_value);
}

void ProgressIndicator::setMaxValue(double value)
{
    m_maxValue = value;
    setDoubleValue(m_value);
}

void ProgressIndicator::setDoubleValue(double value)
{
    // With limits 0 and 100, 150 becomes 100. The outer max lets the minimum win if the limits are
    // crossed, a case std::clamp does not allow.
    m_value = std::max(m_minValue, std::min(value, m_maxValue));
    setNeedsDisplay(true);
}

double ProgressIndicator::fractionCompleted() const
{
    // An empty or crossed range would divide by zero or turn negative, so it reports no progress,
    // as does an indeterminate indicator.
    if (m_indeterminate || m_maxValue <= m_minValue)
        return 0;
    return (m_value - m_minValue) / (m_maxValue - m_minValue);
}

void ProgressIndicator::startAnimation()
{
    m_animating = true;
    setNeedsDisplay(true);
}

void ProgressIndicator::stopAnimation()
{
    m_animating = false;
    setNeedsDisplay(true);
}

void ProgressIndicator::setDisplayedWhenStopped(bool flag)
{
    m_displayedWhenStopped = flag;
    setNeedsDisplay(true);
}

void ProgressIndicator::sizeToFit()
{
    const bool small = m_controlSize == ProgressIndicatorSize::Small;
    if (m_style == ProgressIndicatorStyle::Spinning) {
        const double side = small ? kSmallSpinnerSize : kSpinnerSize;
        setFrameSize({ side, side });
    } else {
        // A bar has a fixed height only; its width stays as the owner set it.
        setFrameSize({ frame().size.width, small ? kSmallBarHeight : kBarHeight });
    }
}

void ProgressIndicator::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context || (!m_animating && !m_displayedWhenStopped))
        return;
    if (m_style == ProgressIndicatorStyle::Spinning) {
        drawSpinner(*context, bounds());
        return;
    }
    context->setFillColor(Color::controlColor());
    context->fillRect(bounds());
    // An indeterminate bar shows just the track. Otherwise a value of 50 between 0 and 200 fills a
    // quarter of the width.
    if (m_style == ProgressIndicatorStyle::Bar && !m_indeterminate) {
        Rect filled = bounds();
        filled.size.width *= fractionCompleted();
        context->setFillColor(Color::systemBlueColor());
        context->fillRect(filled);
    }
}

} // namespace ui

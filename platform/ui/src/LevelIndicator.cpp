/*
 * Draws a bar filled from the left in proportion to where a value lies between two limits, in a
 * colour picked by two thresholds, while the setters keep the value inside the limits.
 */
#include "ui/LevelIndicator.h"

#include <algorithm>

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace ui {

LevelIndicatorRef LevelIndicator::create(const Rect& frame) { return LevelIndicatorRef(new LevelIndicator(frame)); }

LevelIndicator::LevelIndicator(const Rect& frame)
    : View(frame)
{
}

void LevelIndicator::setMinValue(double value)
{
    m_minValue = value;
    // Raising the minimum past the maximum drags the maximum along, because std::clamp needs
    // ordered limits: with 0 to 10, a minimum of 20 gives 20 to 20.
    m_maxValue = std::max(m_maxValue, value);
    setDoubleValue(m_value);
}

void LevelIndicator::setMaxValue(double value)
{
    m_maxValue = value;
    m_minValue = std::min(m_minValue, value);
    setDoubleValue(m_value);
}

void LevelIndicator::setDoubleValue(double value)
{
    const double held = std::clamp(value, m_minValue, m_maxValue);
    if (held == m_value)
        return;
    m_value = held;
    setNeedsDisplay(true);
}

void LevelIndicator::setWarningValue(double value)
{
    m_warningValue = value;
    setNeedsDisplay(true);
}

void LevelIndicator::setCriticalValue(double value)
{
    m_criticalValue = value;
    setNeedsDisplay(true);
}

double LevelIndicator::fraction() const
{
    const double range = m_maxValue - m_minValue;
    // Equal limits give an empty bar instead of a division by zero.
    return range > 0 ? (m_value - m_minValue) / range : 0;
}

ColorRef LevelIndicator::fillColor() const
{
    // Zero means no threshold. Critical is tested first: with warning 6 and critical 8, a value of
    // 8 is red and 7 yellow.
    if (m_criticalValue != 0 && m_value >= m_criticalValue)
        return Color::redColor();
    if (m_warningValue != 0 && m_value >= m_warningValue)
        return Color::yellowColor();
    return Color::greenColor();
}

void LevelIndicator::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(Color::controlBackgroundColor());
    context->fillRect(bounds());
    Rect filled = bounds();
    filled.size.width *= fraction();
    if (filled.size.width <= 0)
        return;
    context->setFillColor(fillColor());
    context->fillRect(filled);
}

} // namespace ui

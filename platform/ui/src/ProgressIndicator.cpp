#include "ui/ProgressIndicator.h"

#include <algorithm>

#include "ui/Color.h"

namespace ui {

namespace {
constexpr double kBarHeight = 20;
constexpr double kSpinnerSize = 32;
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
    setDoubleValue(m_value);
}

void ProgressIndicator::setMaxValue(double value)
{
    m_maxValue = value;
    setDoubleValue(m_value);
}

void ProgressIndicator::setDoubleValue(double value)
{
    m_value = std::max(m_minValue, std::min(value, m_maxValue));
    setNeedsDisplay(true);
}

double ProgressIndicator::fractionCompleted() const
{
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
    if (m_style == ProgressIndicatorStyle::Spinning)
        setFrameSize({ kSpinnerSize, kSpinnerSize });
    else
        setFrameSize({ frame().size.width, kBarHeight });
}

void ProgressIndicator::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context || (!m_animating && !m_displayedWhenStopped))
        return;
    context->setFillColor(Color::controlColor());
    context->fillRect(bounds());
    if (m_style == ProgressIndicatorStyle::Bar && !m_indeterminate) {
        Rect filled = bounds();
        filled.size.width *= fractionCompleted();
        context->setFillColor(Color::systemBlueColor());
        context->fillRect(filled);
    }
}

} // namespace ui

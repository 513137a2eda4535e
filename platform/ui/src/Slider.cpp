/*
 * A control that holds a number between two limits and lets the mouse change it. Each method here
 * that writes m_value passes it through constrained, which clamps it and, when asked, moves it to
 * the nearest tick mark; changing a limit or the ticks therefore corrects the value as well. A
 * drag runs from mouseDown to mouseUp, with trackTo turning each pointer position into a value. A
 * continuous slider sends its action whenever that value changes, others once at the release.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "ui/Color.h"
#include "ui/Event.h"

namespace ui {

SliderRef Slider::create(const Rect& frame) { return SliderRef(new Slider(frame)); }

SliderRef Slider::sliderWithValue(double value, double minValue, double maxValue, Action::Handler action,
                                  std::string selector)
{
    auto slider = create({ 0, 0, 96, 21 });
    // The limits come first, since a value set before them would be clamped to the limits the
    // slider starts with.
    slider->setMinValue(minValue);
    slider->setMaxValue(maxValue);
    slider->setDoubleValue(value);
    slider->setAction(std::move(action), std::move(selector));
    return slider;
}

Slider::Slider(const Rect& frame)
    : Control(frame)
{
    setContinuous(true);
}

void Slider::setMinValue(double value)
{
    m_minValue = value;
    // With a value of 5 and a maximum of 10, a new minimum of 8 moves the value to 8. No action is
    // sent, and lowering the minimum again does not bring 5 back.
    m_value = constrained(m_value);
    setNeedsDisplay(true);
}

void Slider::setMaxValue(double value)
{
    m_maxValue = value;
    m_value = constrained(m_value);
    setNeedsDisplay(true);
}

void Slider::setNumberOfTickMarks(long count)
{
    m_tickMarks = std::max(0L, count);
    m_value = constrained(m_value);
    setNeedsDisplay(true);
}

void Slider::setAllowsTickMarkValuesOnly(bool flag)
{
    m_tickValuesOnly = flag;
    m_value = constrained(m_value);
}

double Slider::tickMarkValueAtIndex(long index) const
{
    if (index < 0 || index >= m_tickMarks)
        return m_minValue;
    if (m_tickMarks == 1)
        return (m_minValue + m_maxValue) / 2; // a single tick sits in the middle
    // From 0 to 100 with 5 ticks, index 2 gives 0 + 2 * 100 / 4 = 50. One tick has its own case
    // above because the divisor would be 0.
    return m_minValue + index * (m_maxValue - m_minValue) / static_cast<double>(m_tickMarks - 1);
}

double Slider::closestTickMarkValueToValue(double value) const
{
    if (m_tickMarks <= 0)
        return value;
    if (m_tickMarks == 1)
        return tickMarkValueAtIndex(0);
    double step = (m_maxValue - m_minValue) / static_cast<double>(m_tickMarks - 1);
    // Equal limits would divide by zero below.
    if (step == 0)
        return m_minValue;
    // From 0 to 100 with 5 ticks the step is 25, so 60 gives 2.4, rounded to 2, and the value 50.
    // Reversed limits work too, as the step is then negative as well.
    long index = std::lround((value - m_minValue) / step);
    return tickMarkValueAtIndex(std::clamp(index, 0L, m_tickMarks - 1));
}

double Slider::constrained(double value) const
{
    // NaN would pass through the clamp unchanged.
    if (std::isnan(value))
        value = m_minValue;
    // The limits may be set in either order, but std::clamp needs the lower one first.
    double low = std::min(m_minValue, m_maxValue);
    double high = std::max(m_minValue, m_maxValue);
    value = std::clamp(value, low, high);
    return m_tickValuesOnly ? closestTickMarkValueToValue(value) : value;
}

void Slider::setObjectValue(base::Value value)
{
    m_value = constrained(value.doubleValue());
    setNeedsDisplay(true);
}

bool Slider::isVertical() const
{
    // Without an explicit choice the shape decides; a square slider is horizontal.
    return m_vertical.value_or(frame().size.height > frame().size.width);
}

double Slider::valueForPoint(Point point) const
{
    // The knob's centre travels between half a knob from either end.
    double length = isVertical() ? bounds().height() : bounds().width();
    double along = isVertical() ? point.y - bounds().minY() : point.x - bounds().minX();
    double travel = length - kKnobThickness;
    // A knob 16 thick in a length of 116 has 100 to travel, so a point at 33 gives (33 - 8) / 100
    // = 0.25. With no room to travel the result is the minimum.
    double fraction = travel > 0 ? (along - kKnobThickness / 2) / travel : 0;
    fraction = std::clamp(fraction, 0.0, 1.0);
    return constrained(m_minValue + fraction * (m_maxValue - m_minValue));
}

void Slider::trackTo(const Event& event)
{
    double value = valueForPoint(convertPointFromView(event.locationInWindow(), nullptr));
    // Compared before the value is set. When only tick values are allowed, small moves give the
    // same value and send nothing.
    bool changed = value != m_value;
    setDoubleValue(value);
    if (changed && isContinuous())
        sendAction();
}

void Slider::mouseDown(const Event& event)
{
    if (!isEnabled())
        return Control::mouseDown(event);
    m_dragging = true;
    setHighlighted(true);
    trackTo(event);
}

void Slider::mouseDragged(const Event& event)
{
    if (m_dragging)
        trackTo(event);
}

void Slider::mouseUp(const Event& event)
{
    if (!m_dragging)
        return Control::mouseUp(event);
    m_dragging = false;
    setHighlighted(false);
    trackTo(event);
    // Sent even when the drag ended on the value it began with.
    if (!isContinuous())
        sendAction();
}

void Slider::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context)
        return;
    double span = m_maxValue - m_minValue;
    // The reverse of valueForPoint; equal limits put the knob at the start.
    double fraction = span != 0 ? (m_value - m_minValue) / span : 0;
    Rect track = bounds();
    Rect knob;
    if (isVertical()) {
        double y = track.minY() + fraction * (track.height() - kKnobThickness);
        knob = { track.minX(), y, track.width(), kKnobThickness };
    } else {
        double x = track.minX() + fraction * (track.width() - kKnobThickness);
        knob = { x, track.minY(), kKnobThickness, track.height() };
    }
    context->setFillColor(Color::controlColor());
    context->fillRect(track);
    context->setFillColor(Color::controlBackgroundColor());
    context->fillRect(knob);
}

} // namespace ui

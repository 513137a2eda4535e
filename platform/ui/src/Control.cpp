/*
 * Holds what controls share: a value, its text style, the enabled and highlighted states, and the
 * tracking of a mouse press. Value changes go through storeValue, and changes of look ask for a
 * redraw. A press sets m_tracking, drags move the highlight, and a release inside calls
 * mouseUpInside; performClick goes through a click without the mouse.
 */
#include "ui/Control.h"

#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/ValueObservation.h"

namespace ui {

ControlRef Control::create(const Rect& frame) { return ControlRef(new Control(frame)); }

Control::Control(const Rect& frame)
    : View(frame)
{
}

void Control::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    setNeedsDisplay(true);
}

bool Control::sendAction()
{
    return m_action.send(*this);
}

void Control::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    setNeedsDisplay(true);
}

std::shared_ptr<Font> Control::font() const
{
    // No font of its own means the system font, so setFont with null brings the default back.
    return m_font ? m_font : Font::systemFontOfSize(Font::kSystemFontSize);
}

void Control::setFont(std::shared_ptr<Font> font)
{
    m_font = std::move(font);
    setNeedsDisplay(true);
}

void Control::setAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    setNeedsDisplay(true);
}

void Control::setLineBreakMode(LineBreakMode mode)
{
    m_lineBreakMode = mode;
    setNeedsDisplay(true);
}

void Control::setObjectValue(base::Value value)
{
    storeValue(std::move(value));
}

void Control::storeValue(base::Value value)
{
    m_value = std::move(value);
    // Attributed text belongs to the previous value and would otherwise hide the new one in
    // attributedStringValue.
    m_attributedValue.reset();
    setNeedsDisplay(true);
    detail::controlStoredValue(*this, m_value);
}

TextAttributes Control::textAttributes() const
{
    TextAttributes attributes;
    attributes.font = font();
    ParagraphStyle style;
    style.setAlignment(m_alignment);
    style.setLineBreakMode(m_lineBreakMode);
    attributes.paragraphStyle = style;
    return attributes;
}

AttributedString Control::attributedStringValue() const
{
    if (m_attributedValue)
        return *m_attributedValue;
    return AttributedString(stringValue(), textAttributes());
}

void Control::setAttributedStringValue(const AttributedString& value)
{
    // This must come first: storing the value resets m_attributedValue, so the opposite order
    // would lose the attributes just set.
    setObjectValue(base::Value(value.string()));
    m_attributedValue = value;
}

void Control::performClick()
{
    if (!m_enabled)
        return;
    setHighlighted(true);
    setHighlighted(false);
    clickWillSendAction();
    sendAction();
}

void Control::sizeToFit()
{
    setFrameSize(fittingSize());
}

bool Control::isEventInside(const Event& event) const
{
    // A null view stands for window coordinates, which are brought into the control's own before
    // the test against its bounds.
    Point point = convertPointFromView(event.locationInWindow(), nullptr);
    return rectContainsPoint(bounds(), point);
}

void Control::mouseDown(const Event& event)
{
    if (!m_enabled)
        return View::mouseDown(event);
    m_tracking = true;
    setHighlighted(true);
}

void Control::mouseDragged(const Event& event)
{
    // The highlight goes off when the pointer leaves and returns when it comes back, while the
    // press stays tracked.
    if (m_tracking)
        setHighlighted(isEventInside(event));
}

void Control::mouseUp(const Event& event)
{
    if (!m_tracking)
        return View::mouseUp(event);
    // The press is over before mouseUpInside runs, so code called from there finds neither
    // tracking nor highlight left on. A release outside only ends the press.
    m_tracking = false;
    setHighlighted(false);
    if (isEventInside(event))
        mouseUpInside(convertPointFromView(event.locationInWindow(), nullptr));
}

} // namespace ui

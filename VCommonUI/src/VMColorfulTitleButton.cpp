/*
 * A VMButton with an extra background and border colour for while the pointer is over it. The base
 * class hears of each enter and exit, but m_entered follows only while m_mouseTracking is set. The
 * two colour getters check m_entered first and leave the choice to the base class when it is off
 * or the extra colour is empty.
 */
#include "VCommonUI/VMColorfulTitleButton.h"

VMColorfulTitleButtonRef VMColorfulTitleButton::create(const ui::Rect& frame)
{
    return VMColorfulTitleButtonRef(new VMColorfulTitleButton(frame));
}

VMColorfulTitleButton::VMColorfulTitleButton(const ui::Rect& frame)
    : VMButton(frame)
{
    setBordered(false);
}

void VMColorfulTitleButton::setStrokeColor(ui::ColorRef color)
{
    m_strokeColor = std::move(color);
    setNeedsDisplay(true);
}

void VMColorfulTitleButton::setHighlightBackgroundColor(ui::ColorRef color)
{
    m_highlightBackgroundColor = std::move(color);
    setNeedsDisplay(true);
}

void VMColorfulTitleButton::setEntered(bool entered)
{
    if (m_entered == entered)
        return;
    m_entered = entered;
    setNeedsDisplay(true);
}

void VMColorfulTitleButton::mouseEntered(const ui::Event& event)
{
    VMButton::mouseEntered(event);
    if (m_mouseTracking)
        setEntered(true);
}

void VMColorfulTitleButton::mouseExited(const ui::Event& event)
{
    VMButton::mouseExited(event);
    if (m_mouseTracking)
        setEntered(false);
}

ui::ColorRef VMColorfulTitleButton::getDisplayBgColor() const
{
    // The highlight comes before the base class's choice, so it also replaces the disabled and
    // pressed colours.
    return m_entered && m_highlightBackgroundColor ? m_highlightBackgroundColor : VMButton::getDisplayBgColor();
}

ui::ColorRef VMColorfulTitleButton::getDisplayBorderColor() const
{
    return m_entered && m_strokeColor ? m_strokeColor : VMButton::getDisplayBorderColor();
}

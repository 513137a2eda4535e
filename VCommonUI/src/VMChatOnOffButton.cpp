/*
 * A button that stays on or off and shows the on state by its title colour and a bar along the
 * bottom. setOn stores the state in the base control, and the title colour and the bar both read
 * it when drawing. An empty on colour switches both effects off.
 */
#include "VCommonUI/VMChatOnOffButton.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMChatOnOffButton> VMChatOnOffButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatOnOffButton>(new VMChatOnOffButton(frame));
}

VMChatOnOffButton::VMChatOnOffButton(const ui::Rect& frame)
    : VMButton(frame)
    , m_onTitleColor(ui::Color::colorWithCalibratedRed(45.0 / 255, 140.0 / 255, 1, 1))
{
    setBordered(false);
    setButtonType(ui::ButtonType::OnOff);
    setNormalTitleColor(ui::Color::colorWithCalibratedRed(147.0 / 255, 147.0 / 255, 167.0 / 255, 1));
}

void VMChatOnOffButton::setOn(bool on)
{
    setState(on ? ui::ControlState::On : ui::ControlState::Off);
    setNeedsDisplay(true);
}

void VMChatOnOffButton::setOnTitleColor(ui::ColorRef color)
{
    m_onTitleColor = std::move(color);
    setNeedsDisplay(true);
}

ui::ColorRef VMChatOnOffButton::getDisplayTitleColor() const
{
    // A disabled button falls back to the base class's title colour even while on.
    if (isOn() && m_onTitleColor && isEnabled())
        return m_onTitleColor;
    return VMButton::getDisplayTitleColor();
}

void VMChatOnOffButton::drawRect(const ui::Rect& dirtyRect)
{
    // The base class goes first, since its background would otherwise cover the bar.
    VMButton::drawRect(dirtyRect);
    auto* context = ui::GraphicsContext::current();
    if (!context || !isOn() || !m_onTitleColor)
        return;
    // The view is flipped: the bar lies along the bottom edge.
    const ui::Rect box = bounds();
    context->setFillColor(m_onTitleColor);
    context->fillRect(ui::Rect(0, box.size.height - kBarHeight, box.size.width, kBarHeight));
}

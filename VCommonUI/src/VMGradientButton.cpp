/*
 * Button that fills its background with a gradient, and with a second one while pressed if that is
 * set. shownGradient decides whether a ramp shows at all; the background colour and the drawing
 * both ask it, so they agree.
 */
#include "VCommonUI/VMGradientButton.h"

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMGradientButton> VMGradientButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMGradientButton>(new VMGradientButton(frame));
}

void VMGradientButton::setNormalGradient(ui::GradientRef gradient)
{
    m_normalGradient = std::move(gradient);
    setNeedsDisplay(true);
}

void VMGradientButton::setPressedGradient(ui::GradientRef gradient)
{
    m_pressedGradient = std::move(gradient);
    setNeedsDisplay(true);
}

void VMGradientButton::setGradientAngle(double angle)
{
    m_gradientAngle = angle;
    setNeedsDisplay(true);
}

// A pressed button without a gradient of its own keeps the normal one.
ui::GradientRef VMGradientButton::displayGradient() const
{
    if (isPressed() && m_pressedGradient)
        return m_pressedGradient;
    return m_normalGradient;
}

// Half-rounded styles get no ramp, since it would fill all four corners rounded. A disabled button
// falls back to the plain background too.
ui::GradientRef VMGradientButton::shownGradient() const
{
    const bool halfRounded = buttonStyle() == kStyleRoundedLeft || buttonStyle() == kStyleRoundedRight;
    return halfRounded || !isEnabled() ? nullptr : displayGradient();
}

// No colour while a ramp shows, or VMButton would paint over it.
ui::ColorRef VMGradientButton::getDisplayBgColor() const { return shownGradient() ? nullptr : VMButton::getDisplayBgColor(); }

// The ramp fills the button rounded at every corner; VMButton then draws the
// border over it (and the plain background where no ramp shows).
void VMGradientButton::drawBackground()
{
    if (auto gradient = shownGradient(); gradient && ui::GraphicsContext::current())
        gradient->drawInBezierPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), cornerRadius(), cornerRadius()), m_gradientAngle);
    VMButton::drawBackground();
}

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

ui::GradientRef VMGradientButton::displayGradient() const
{
    if (isPressed() && m_pressedGradient)
        return m_pressedGradient;
    return m_normalGradient;
}

// The ramp fills the button rounded at every corner; the half-rounded styles
// keep the plain background of VMButton.
void VMGradientButton::drawBackground()
{
    auto gradient = displayGradient();
    const bool halfRounded = buttonStyle() == kStyleRoundedLeft || buttonStyle() == kStyleRoundedRight;
    if (!gradient || halfRounded || !isEnabled()) {
        VMButton::drawBackground();
        return;
    }
    if (!ui::GraphicsContext::current())
        return;
    gradient->drawInBezierPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), cornerRadius(), cornerRadius()), m_gradientAngle);
}

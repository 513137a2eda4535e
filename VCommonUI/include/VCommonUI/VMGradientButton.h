#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"
#include "ui/Gradient.h"

// A button whose background is a colour ramp: one for the normal (and
// hovered) state and one while it is pressed, drawn at the gradient angle
// (90: from bottom to top) in the shape its button style and corner radius
// give, with the border of VMButton over it. A state without its ramp, a
// disabled button and the half-rounded styles draw the plain background of
// VMButton.
class VMGradientButton : public VMButton {
public:
    static std::shared_ptr<VMGradientButton> create(const ui::Rect& frame = {});

    ui::GradientRef normalGradient() const { return m_normalGradient; }
    void setNormalGradient(ui::GradientRef gradient);
    ui::GradientRef pressedGradient() const { return m_pressedGradient; }
    void setPressedGradient(ui::GradientRef gradient);
    double gradientAngle() const { return m_gradientAngle; }
    void setGradientAngle(double angle);

    // The ramp the current state shows; null when it has none.
    ui::GradientRef displayGradient() const;
    // No background colour while a ramp shows.
    ui::ColorRef getDisplayBgColor() const override;

    void drawBackground() override;

protected:
    explicit VMGradientButton(const ui::Rect& frame) : VMButton(frame) { }

private:
    // The ramp drawn now: the state's, unless the button is disabled or
    // half-rounded.
    ui::GradientRef shownGradient() const;

    ui::GradientRef m_normalGradient;
    ui::GradientRef m_pressedGradient;
    double m_gradientAngle { 90 };
};

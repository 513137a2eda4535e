#pragma once

#include "VCommonUI/VMButton.h"

class VMPTLoginStyleButton;
using VMPTLoginStyleButtonRef = std::shared_ptr<VMPTLoginStyleButton>;

// The sign-in window's web sign-in button ("Login with Google"): a coloured
// strip on the left holding the provider's icon, then the title centred in
// the rest, on the button's own background and border.
class VMPTLoginStyleButton : public VMButton {
public:
    // Room on each side of the title, right of the icon strip.
    static constexpr double kTitleMargin = 12;

    static VMPTLoginStyleButtonRef create(const ui::Rect& frame = {});

    double iconBackgroundWidth() const { return m_iconBackgroundWidth; }
    void setIconBackgroundWidth(double width);
    ui::ColorRef iconBackgroundColor() const { return m_iconBackgroundColor; }
    void setIconBackgroundColor(ui::ColorRef color);

    // The width the strip, the title and its margins need (not rounded).
    double preferedWidth() const;

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMPTLoginStyleButton(const ui::Rect& frame);

private:
    double m_iconBackgroundWidth { 0 };
    ui::ColorRef m_iconBackgroundColor;
};

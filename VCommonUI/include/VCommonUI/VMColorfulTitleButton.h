#pragma once

#include "VCommonUI/VMButton.h"

class VMColorfulTitleButton;
using VMColorfulTitleButtonRef = std::shared_ptr<VMColorfulTitleButton>;

// A borderless button with a coloured title (the sign-in window's "Back"):
// while the pointer is over it (when it tracks the mouse) it draws a
// highlight background with a stroke around it.
class VMColorfulTitleButton : public VMButton {
public:
    static VMColorfulTitleButtonRef create(const ui::Rect& frame = {});

    ui::ColorRef titleColor() const { return normalTitleColor(); }
    void setTitleColor(ui::ColorRef color) { setNormalTitleColor(std::move(color)); }
    ui::ColorRef strokeColor() const { return m_strokeColor; }
    void setStrokeColor(ui::ColorRef color);
    ui::ColorRef highlightBackgroundColor() const { return m_highlightBackgroundColor; }
    void setHighlightBackgroundColor(ui::ColorRef color);

    // Whether entering and leaving the button changes its look.
    bool mouseTracking() const { return m_mouseTracking; }
    void setMouseTracking(bool tracking) { m_mouseTracking = tracking; }
    // Whether the pointer is taken to be over the button.
    bool entered() const { return m_entered; }
    void setEntered(bool entered);

    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    ui::ColorRef getDisplayBgColor() const override;
    ui::ColorRef getDisplayBorderColor() const override;

protected:
    explicit VMColorfulTitleButton(const ui::Rect& frame);

private:
    ui::ColorRef m_strokeColor;
    ui::ColorRef m_highlightBackgroundColor;
    bool m_mouseTracking { false };
    bool m_entered { false };
};

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Gradient.h"

// A button of the caption options window: a rounded rectangle filled with a
// vertical gradient (the highlight gradient while pressed) and the title in
// its colour, centred.
class VPCCOptionButton : public ui::Button {
public:
    // Black title; white to RGB (240, 240, 240), pressed RGB (204, 204, 204) to (192, 192, 192).
    static std::shared_ptr<VPCCOptionButton> optionButtonWithTitle(const std::string& title);

    const ui::GradientRef& gradient() const { return m_gradient; }
    void setGradient(ui::GradientRef gradient) { m_gradient = std::move(gradient); }
    const ui::GradientRef& highlightGradient() const { return m_highlightGradient; }
    void setHighlightGradient(ui::GradientRef gradient) { m_highlightGradient = std::move(gradient); }
    const ui::ColorRef& titleColor() const { return m_titleColor; }
    void setTitleColor(ui::ColorRef color) { m_titleColor = std::move(color); }

    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp();

protected:
    explicit VPCCOptionButton(const ui::Rect& frame) : ui::Button(frame) { }

private:
    ui::GradientRef m_gradient;
    ui::GradientRef m_highlightGradient;
    ui::ColorRef m_titleColor;
};

#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/View.h"

// The close, minimise and zoom buttons that a borderless panel shows in
// place of a title bar: a strip of three round buttons, left to right. Close
// asks the window to close as its title-bar button does; minimise
// miniaturizes it; zoom zooms it. Each button shows only its image
// ("widges_close", "widges_miniaturize", "widges_zoom").
class VMWindowWidges : public ui::View {
public:
    static constexpr double kButtonSize = 12;
    static constexpr double kButtonSpacing = 8;

    // The strip at `origin` (its size follows from the three buttons).
    static std::shared_ptr<VMWindowWidges> create(ui::Point origin = {});

    const ui::ButtonRef& closeButton() const { return m_closeButton; }
    const ui::ButtonRef& miniaturizeButton() const { return m_miniaturizeButton; }
    const ui::ButtonRef& zoomButton() const { return m_zoomButton; }

protected:
    explicit VMWindowWidges(const ui::Rect& frame) : ui::View(frame) { }

private:
    void initButtons();
    void onClose();
    void onMiniaturize();
    void onZoom();

    ui::ButtonRef m_closeButton;
    ui::ButtonRef m_miniaturizeButton;
    ui::ButtonRef m_zoomButton;
};

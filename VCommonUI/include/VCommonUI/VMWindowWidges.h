#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/View.h"

// The title-bar buttons of the client's borderless panels: close, minimise
// and zoom, side by side from the left. By default each does to its window
// what the standard button does (close asks the window's delegate first);
// a window may give a button another target and action like any control's.
class VMWindowWidges : public ui::View {
public:
    static constexpr double kButtonSize = 14;
    static constexpr double kButtonSpacing = 6;

    static std::shared_ptr<VMWindowWidges> create(const ui::Rect& frame = ui::Rect(0, 0, 60, 16));

    const ui::ButtonRef& closeButton() const { return m_closeButton; }
    const ui::ButtonRef& miniaturizeButton() const { return m_miniaturizeButton; }
    const ui::ButtonRef& zoomButton() const { return m_zoomButton; }

protected:
    explicit VMWindowWidges(const ui::Rect& frame) : ui::View(frame) { }
    void init();

private:
    ui::ButtonRef makeButton(int place, const char* identifier, void (*act)(ui::Window&));

    ui::ButtonRef m_closeButton;
    ui::ButtonRef m_miniaturizeButton;
    ui::ButtonRef m_zoomButton;
};

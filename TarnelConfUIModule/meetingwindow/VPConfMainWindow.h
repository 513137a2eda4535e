#pragma once

#include <optional>
#include <string>

#include "ui/Geometry.h"
#include "ui/Window.h"

// The meeting window.
//
// Not built yet: its base content size, which the fixed-size layout is built
// from, and the frame changes of the own full-screen mode are there; nothing
// creates the window.
class VPConfMainWindow : public ui::Window {
public:
    // The size of the layout manager's first-run main view for the meeting
    // window; the zero size without a layout manager.
    static ui::Size getBaseContentSize();

    // The own full-screen mode: the window covers its screen's frame.
    void updateWindow2Fullscreen();
    // Back from it: the title and the frame given.
    void updateWindow2NormalWithTitle(const std::optional<std::string>& title, const ui::Rect& frame);

protected:
    using ui::Window::Window;
};

#pragma once

#include "ui/Geometry.h"
#include "ui/Window.h"

// The meeting window.
//
// Not built yet: only its base content size, which the fixed-size layout is
// built from, is declared; nothing creates the window.
class VPConfMainWindow : public ui::Window {
public:
    // The size of the layout manager's first-run main view for the meeting
    // window; the zero size without a layout manager.
    static ui::Size getBaseContentSize();

protected:
    using ui::Window::Window;
};

#pragma once

#include <string>

#include "ui/Forward.h"

namespace host {

// The application's windows on screen, as the scenario names them: by title.
class ScreenWindows {
public:
    // The frontmost window on screen with the title; null when none.
    static ui::WindowRef titled(const std::string& title);
    // "'Vela Meeting', 'Leave Meeting'", or "none".
    static std::string titles();
    // "'Vela Meeting' 1280 x 720".
    static std::string describe(const ui::Window& window);
    // "1280 x 720".
    static std::string sizeOf(const ui::Window& window);
};

} // namespace host

#pragma once

#include <optional>
#include <string>

#include "ui/Forward.h"

namespace host {

// The application's windows on screen, as the scenario names them: by title.
class ScreenWindows {
public:
    // The frontmost window on screen of that name; null when none.
    static ui::WindowRef titled(const std::string& name);
    // How the scenario and the transcript name a window: its title, or the
    // class of an untitled one (a status bar, a floating toolbar, a menu
    // window): "VMFitStatusWindow".
    static std::string nameOf(const ui::Window& window);
    // "'Vela Meeting', 'Leave Meeting'", or "none".
    static std::string titles();
    // "'Vela Meeting' 1280 x 720".
    static std::string describe(const ui::Window& window);
    // "1280 x 720".
    static std::string sizeOf(const ui::Window& window);
    // What a dialog (a window with a default button, such as an alert)
    // says, as a person reads it: its texts from the top down, its check
    // boxes and its buttons: "\"Leave Meeting\", \"Do you want to leave this
    // meeting?\"; check boxes \"I'd like to give feedback\" (off); buttons
    // \"Cancel\", \"Leave Meeting\" (default)". Nothing for another window.
    static std::optional<std::string> dialogText(const ui::Window& window);
    // The texts a window shows (its labels that are not hidden, from the top
    // down): "\"Sign In\", \"Username or Password is incorrect\"", or
    // nothing when it shows none.
    static std::string shownTexts(const ui::Window& window);
    // The windows on screen, each with the texts it shows:
    // "'Vela' showing \"Sign In\", \"Email\"; 'Settings'", or "none".
    static std::string titlesWithTexts();
};

} // namespace host

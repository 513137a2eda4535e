#pragma once

#include <optional>

namespace ui {

// Whether a person can answer the application's alerts, sheets and modal
// panels. Without a display nobody sees them, so a process is attended only
// when something plays the user, which says so: the environment variable
// VELA_INTERACTIVE=1, a program that put its windows on a display
// (useWindowSystemFromEnvironment), or the test fixtures (whose scripts and
// clicks answer). Unattended, a window that asks is described on standard
// error and answered with the button it names for that (see
// Window::unattendedAnswerButton).
class UserPresence {
public:
    static constexpr const char* kInteractiveVariable = "VELA_INTERACTIVE";

    static bool isInteractive();
    // Overrides the environment for this process; nullopt goes back to it.
    // Each test starts from the environment.
    static void setInteractive(std::optional<bool> interactive);
};

} // namespace ui

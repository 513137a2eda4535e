#pragma once

#include <optional>

namespace ui {

// Whether a person can answer the application's alerts, sheets and modal
// panels. The window system draws on no screen, so nobody sees them, whatever
// display the process was started on: a process is attended only when
// something plays the user, which says so: the environment variable
// VELA_INTERACTIVE=1, or the test fixtures (whose scripts and clicks answer).
// Unattended, a window that asks is described on standard error and answered
// with the button it names for that (see Window::unattendedAnswerButton).
class UserPresence {
public:
    static constexpr const char* kInteractiveVariable = "VELA_INTERACTIVE";

    static bool isInteractive();
    // Overrides the environment for this process; nullopt goes back to it.
    // Each test starts from the environment.
    static void setInteractive(std::optional<bool> interactive);
};

} // namespace ui

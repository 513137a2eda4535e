#pragma once

#include <memory>
#include <optional>

namespace ui {

class Window;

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
    // A plain window that waits for an answer (alerts, sheets and modal
    // panels are answered by themselves): unattended, it is answered like
    // them when the main run loop is next idle, if it is still visible then.
    static void answerWhenUnattended(const std::shared_ptr<Window>& window);
};

} // namespace ui

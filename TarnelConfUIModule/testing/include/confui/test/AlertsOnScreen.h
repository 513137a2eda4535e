#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace confui::test {

// One in-meeting alert on screen, as the user reads it: its message, and the
// participant (by id, or by messaging id) and type the alert manager gave it,
// and the titles of the buttons it offers (OK, Cancel, third), left to right.
struct AlertOnScreen {
    std::string message;
    int32_t userId { 0 };
    std::string jid;
    int32_t type { 0 };
    std::vector<std::string> buttons;
};

// The alerts the meeting's real alert manager shows now (visible alert
// windows), in the application's window order. Tests observe the real alert
// manager through these instead of standing in for it.
std::vector<AlertOnScreen> alertsOnScreen();

// Takes the alerts on screen away, as the user's closing them does, so that a
// test's next step sees only the alerts that step shows.
void dismissAlertsOnScreen();

} // namespace confui::test

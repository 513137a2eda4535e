#pragma once

#include <string>

#include "host/ScenarioStep.h"
#include "ui/Forward.h"
#include "ui/ViewSearch.h"

// What the user actions share: how a failed action reads and how the view
// an action is taken on is found and reached.
namespace host::user_actions {

StepOutcome failedAction(std::string text);
// " in window 'Vela'".
std::string inWindow(const std::string& title);
// No window of the title on screen, with the titles that are.
StepOutcome missingWindow(const std::string& title);
// The first shown view that matches; a hidden one only when none shows.
ui::ViewRef findShownFirst(const ui::WindowRef& window, const ui::ViewQuery& query);
// Why a click at the view's centre would not reach it; empty when it would.
std::string whyUnreachable(const ui::View& view);

} // namespace host::user_actions

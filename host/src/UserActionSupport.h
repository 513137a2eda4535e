#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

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
// A click into a window behind others brings it to the front with the
// keyboard before it acts, as the window server does for a person.
void bringToFront(ui::Window& window);
// The first view under `root` (itself included) that matches and shows.
ui::ViewRef shownViewIn(const ui::ViewRef& root, const ui::ViewQuery& query);
// Chooses the item of a shown grid (a collection view) that shows the
// action's text, as a person picks a screen or a picture: a click on the
// item (or on the action's view inside it), then the grid must select it.
// Nothing when no grid has such an item; `seen` then lists the items shown.
std::optional<StepOutcome> chooseGridItem(const ui::WindowRef& window, const UserAction& action, std::string& seen);

} // namespace host::user_actions

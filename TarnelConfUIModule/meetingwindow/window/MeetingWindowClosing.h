#pragma once

#include <functional>
#include <string>

#include "ui/Control.h"

namespace ui {
class Window;
}

// What the meeting's windows share about their close and minimise buttons.
namespace meetingWindowButtons {

// YES when the meeting can be left now; otherwise asks the user (the
// breakout-room leave alert inside a breakout room, else the leave
// confirmation) and answers NO, so that the window stays.
bool shouldCloseMeetingWindow();

// Points the window's minimise button at `onClick` under `selector`, keeping
// the button's former target and action in `saved`; nothing when the button
// already sends `selector` (the first saved action is kept).
void redirectMinimizeButton(ui::Window& window, ui::Control::Action& saved, const std::string& selector,
                            const std::shared_ptr<base::Object>& target, std::function<void()> onClick);

// Performs the saved action of the minimise button (the window minimises as
// usual); NO when there is none.
bool performSavedMinimize(ui::Window& window, const ui::Control::Action& saved);

} // namespace meetingWindowButtons

#pragma once

#include <functional>
#include <string>

#include "ui/Window.h"

// How a window that asks a question is answered when no one is there (see
// UserPresence): it is described on standard error (title, texts, buttons) and
// the button it names for that is pressed, which is said too.
namespace ui::unattended {

// The description written for the window, one line per item.
std::string describe(Window& window);
// Describes the window and presses its button; false when it names none.
bool answer(Window& window);
// Answers the window when the main run loop next waits for input, unless
// `stillAsks` says by then that it has been answered.
void answerWhenIdle(const WindowRef& window, std::function<bool()> stillAsks);

} // namespace ui::unattended

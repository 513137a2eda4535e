#pragma once

#include <functional>

#include "ui/Window.h"

// How the window system's own dialogs (alerts, open and save panels) run:
// modally through the application, or as a sheet on a window, ended by their
// buttons; and how a scripted answer reaches a sheet's completion.
namespace ui::modalrun {

using Completion = std::function<void(ModalResponse)>;

// Runs the window in a modal session of the application; its answer.
ModalResponse runModal(const WindowRef& window);
// Attaches the sheet to the parent; the completion runs once with the answer.
// A parent that already shows a sheet answers Abort.
void beginSheet(const WindowRef& parent, const WindowRef& sheet, Completion completion);
// Ends the session the window runs in (as a sheet or modally) with the code.
void end(const WindowRef& window, ModalResponse code);
// Ends the sheet with the code on the next pass of the main run loop, as a
// user's click would come later.
void endSheetLater(const WindowRef& sheet, ModalResponse code);

} // namespace ui::modalrun

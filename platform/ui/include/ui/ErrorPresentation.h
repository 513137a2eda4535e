#pragma once

#include "base/Error.h"
#include "ui/Window.h"

namespace ui {

// Shows an error to the user as the application does: an alert whose message
// is the error's description and whose informative text is its recovery
// suggestion, with one "OK" button, run modally. Answers the button's code.
ModalResponse presentError(const base::Error& error);

} // namespace ui

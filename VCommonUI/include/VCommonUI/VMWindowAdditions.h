#pragma once

#include "ui/Forward.h"

// Whether the user is typing in the window: its first responder is an
// editable text field or text view. NO for a null window.
bool inTyping(const ui::Window* window);

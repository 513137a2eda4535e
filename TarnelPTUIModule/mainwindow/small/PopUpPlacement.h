#pragma once

#include "ui/Forward.h"

namespace popup_placement {

// The pop-up level of the module's windows, and the window's origin where it
// stands centred on the main screen's full frame (the menu bar and the dock
// count as screen).
void placeOnMainScreen(const ui::WindowRef& window);

} // namespace popup_placement

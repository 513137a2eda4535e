#pragma once

#include "ui/Forward.h"

// A double click (click count exactly 2) on a screen of the meeting window
// toggles the window's full screen and, on a meeting control window, records
// the user's choice as the opposite of the state before the click. Other
// clicks do nothing. The waiting-room and quick-start screens share it.
void toggleMeetingFullScreenOnDoubleClick(const ui::Event& event, const ui::WindowRef& window);

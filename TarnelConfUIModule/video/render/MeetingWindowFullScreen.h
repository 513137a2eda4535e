#pragma once

#include "ui/Forward.h"

// Full screen for a video view's window by the meeting's own rules: the
// meeting window through its own toggle (the meeting window manager's, which
// keeps its full-screen mode and records), the second-monitor window through
// its manager's; any other window through the platform's toggle.
void toggleMeetingWindowFullScreen(const ui::WindowRef& window);

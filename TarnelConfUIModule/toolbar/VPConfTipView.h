#pragma once

// The content view of the meeting's text tips, for the tip bubbles that
// other subsystems show (the sharing status bar's tips).
#include "toolbar/tips/VPConfTipView.h"

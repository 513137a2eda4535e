#pragma once

// The tab control with the poll title bar, for the poll windows outside this
// folder.
#include "meetingwindow/sidepanel/VMTabControl.h"

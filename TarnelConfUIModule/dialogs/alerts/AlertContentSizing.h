#pragma once

#include "ui/Forward.h"

// The sizing the in-meeting alert windows share: the window is as high as
// its message needs (100 points more than the text, the text at least 50
// points), at least 400 wide, and the message keeps its top edge.
void fitAlertWindowToMessage(ui::Window& window, ui::TextField& message);

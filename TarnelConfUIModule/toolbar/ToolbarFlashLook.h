#pragma once

class VMButton;

// The orange look a toolbar button flashes with to draw the eye (unread
// chat, people waiting), or its normal look; the meeting toolbar and the
// floating sharing toolbar flash alike.
void applyToolbarFlashColours(VMButton& button, bool flash);

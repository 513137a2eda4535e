#pragma once

#include <cstdint>

namespace ui {

// The system's alert sound, played when the user asks for something that
// cannot be done (typing past a limit). This system has no sound output:
// each beep is counted, so that a program or a test can tell it sounded.
void beep();
// The beeps since the process began (or since resetBeepCount).
uint64_t beepCount();
void resetBeepCount();

} // namespace ui

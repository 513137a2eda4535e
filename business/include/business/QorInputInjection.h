#pragma once

#include <cstdint>

// The value the conference module puts in the event-source user-data field of
// every input event it injects on this computer for a remote controller, so
// that the modules tell that input from the local user's.
constexpr int64_t kQorInjectedInputMarker = 0x51524d43;

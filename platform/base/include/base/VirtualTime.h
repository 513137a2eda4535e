#pragma once

namespace base {

// Puts the program's main run loop on virtual time: a fresh main run loop on
// the calling thread whose clock jumps to each due time instead of waiting
// for it, so timed work that nobody watches as it happens (a scripted run
// without a display) is done at once and in its order. An idle stretch of
// more than kIdleStretchSeconds before the next one-shot timer is skipped in
// one jump (RunLoop::setIdleSkip), so an idle day costs no more than an idle
// minute. Call it first, before anything holds on to the main run loop.
inline constexpr double kIdleStretchSeconds = 60;
void useVirtualTimeOnMainRunLoop();

} // namespace base

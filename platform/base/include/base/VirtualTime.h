#pragma once

namespace base {

// Puts the program's main run loop on virtual time: a fresh main run loop on
// the calling thread whose clock jumps to each due time instead of waiting
// for it, so timed work that nobody watches as it happens (a scripted run
// without a display) is done at once and in its order. Call it first, before
// anything holds on to the main run loop.
void useVirtualTimeOnMainRunLoop();

} // namespace base

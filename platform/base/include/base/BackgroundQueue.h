#pragma once

#include <functional>

// The process's global background queue, as the platform's dispatch library
// offers it: work handed to it runs on a worker thread of its own, never on
// the main thread, one piece after another in the order given. Work that
// must touch objects of the main thread hands its result back with
// dispatch::mainAsync.
namespace base::dispatch {

// Thread-safe: runs `work` on the background queue's thread.
void globalAsync(std::function<void()> work);

// Blocks until every piece of work handed to the background queue before the
// call has run. Called from the queue's own work it returns at once (waiting
// there could never end). Tests call it before they turn the main run loop,
// so that the hand-back is there to be served, without sleeping.
void waitForBackgroundWork();

// Whether the calling thread is the background queue's.
bool isBackgroundThread();

} // namespace base::dispatch

#pragma once

#include <functional>
#include <string>

namespace base::test {

// The run-loop mode the wait runs in. No timer is ever added for it, so the
// wait serves work posted from other threads without moving the manual
// clock: time-outs and other timers stay where the test put them.
inline constexpr const char* kWaitRunLoopMode = "TestWaitRunLoopMode";

// Runs the main run loop in `mode` until `done` answers true, serving work
// that other threads post to it, for at most `realSeconds` of real time (a
// watchdog). Blocks while nothing is posted, never sleeps. On time-out it
// records a test failure and answers false, so a broken test fails instead of
// hanging.
//
// In the default, private mode no timer fires and the manual clock stays
// where it is. A test whose awaited work is driven by timers of another mode
// (a heartbeat in the default mode) passes that mode: the manual clock then
// jumps to each due timer of it while the loop waits for the other threads.
bool runUntil(const std::function<bool()>& done, double realSeconds = 20.0, const std::string& mode = kWaitRunLoopMode);

} // namespace base::test
